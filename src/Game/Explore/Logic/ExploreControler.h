#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Game/Explore/View/ExploreView.h"

namespace annals {

/// The exploration map's logic: asks for the map, turns the server's pushes into changes of the screen, keeps the
/// teams whose dig counts down and every delayed call of the module, which all end when the module closes.
class ExploreControler final : public ModuleControler<ExploreView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::EXPLORE;
    static constexpr std::size_t cortListLimit = 10000;

    /// Teams whose dig countdown the screen advances every frame.
    std::vector<std::int64_t> updatePlayerList;
    std::vector<Pending> cortList;

    void OnCreate(const Ref<Node>& obj, ModuleName name) override;
    void OnDestroy() override;

    void callBaseData();
    void initViewData(const ArcTeamData& entrance);
    void initViewData(const ArcMapMainData& map, int type);
    void destroyOldMap();
    void resetMap() { updatePlayerList.clear(); }

    ExploreSquare getMyPos() const;
    /// Mode 0 adds the ids, mode 1 takes them off and redraws the squares of the other teams among them.
    void synUpdatePlayerList(const std::vector<std::int64_t>& ids, int mode = 0);
    /// Pushed moves and digs.
    void setPostionData(const ArcTeamMapData& entry, int mode = 0);
    void showEasyGuide();

    void addToCortList(Pending handle);
    void cleanCortList();
    /// A delayed call that ends with the module.
    void invoke(double seconds, std::function<void()> action);

protected:
    void listNotificationInterests() override;
    void initListener() override { callBaseData(); }

private:
    bool isOnMap(std::int64_t teamId) const;
};

} // namespace annals

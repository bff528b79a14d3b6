#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Explore/Logic/ExploreMapDataProxy.h"

namespace annals {

class ExploreView;
class MapUnitPanel;

/// A team's tent. Its record is the map's own entry for that team, so what the screen changes there shows here.
class ExplorePlayerRow final : public Script {
public:
    ExplorePlayerRow(Client& client, Ref<Node> gameObject, ExploreView& view, std::int64_t teamId);

    const std::int64_t teamId;
    Ref<MapUnitPanel> muPane;
    std::string playerAnmtName;
    bool isMoving = false;
    bool isDiging = false;
    bool isGeting = false;
    bool isShow = true;

    /// Null once the team has left the map.
    ArcTeamMapData* heroInfoData() const;
    bool isMine() const;

    void drawRow(MapUnitPanel& panel, ExploreSquare unit);
    void SetGOActive(bool show = true);
    void removeFromMap();
    void showLuoYangchan();
    void showTime();
    void removeQiYiAnmt();

private:
    void addPlayerAnmt();
    void addQiyiAnmt();
    void claim();
    void getRwdHandle(const ArcMapPoinData& reply);
    /// The relic on the team's square is gone.
    void takeRelicOff();
    void setMySquShow();

    ExploreView& view_;
    Ref<Node> bg_ = child("BG");
    Ref<Node> playerAnmt_;
    Ref<Node> luoYangchan_;
    Ref<Node> timeBar_;
    Ref<Label> timeLeft_;
    Ref<Node> qiyiAnmt_;
};

} // namespace annals

#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueFight.pb.h"

#include <array>
#include <map>
#include <optional>

namespace annals {

/// Before a battle of the war: the guild's teams on three fields of ten slots, and the time left. Each member places
/// his own team; the leader also moves and swaps the others'.
class LeaguePVPReadyFightView final : public BaseView {
public:
    static constexpr int fieldCount = 3;
    static constexpr int slotCount = 10;

    struct Selection {
        std::int64_t teamId = 0;
        int key = 0;
        std::string name;
    };

    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueFightBattleMainData& data);
    void Update() override;
    void ChooseUpdate(const LeagueFightBattleTeamDataPush& data);

    /// A click of the leader on a team's marker.
    void chooseMarker(const Selection& marker);
    static int ConvertToIndex(int field, int slot) { return field * slotCount + slot; }

private:
    struct Marker {
        Ref<Node> node;
        Selection team;
    };

    void clearMarkers();
    void placeMarker(int key, std::int64_t teamId, const std::string& name);
    void removeMarker(int key);
    void showCount(int field);
    void placeSelf(const std::vector<int>& freeKeys);
    void clickSlot(int key);
    void move(std::int64_t teamId, int key, bool own);
    void ExchangeSlot(std::int64_t teamId, int key);
    void clearSelection();
    void showTime();
    /// A field's controls, found once as the screen is made: pushes fill them for as long as it is open.
    struct Field {
        Ref<Node> status;
        Ref<Label> count;
        std::array<Ref<Node>, slotCount> slots;
    };

    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid");
    Ref<Node> choose_ = grid_->child("Choose");
    Ref<Label> tip_ = label("Mode/Top/Panel/Tip");
    Ref<Label> leagueA_ = label("Mode/Top/Panel/BoardBG/LeagueA");
    Ref<Label> leagueB_ = label("Mode/Top/Panel/BoardBG/LeagueB");
    std::array<Field, fieldCount> fields_;
    std::map<int, Marker> markers_;
    std::array<int, fieldCount> counts_{};
    std::optional<Selection> first_;
    std::optional<Selection> second_;
    double time_ = 0;
    bool canUpdate_ = false;
    std::optional<double> preTime_;
};

} // namespace annals

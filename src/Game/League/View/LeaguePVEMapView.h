#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueHunt.pb.h"

#include <array>
#include <map>
#include <optional>

namespace annals {

class Label;
class ProgressBar;
class Sprite;

/// The hunt's three bosses, the players waiting at the one joined, and the player's own damage and attempts.
class LeaguePVEMapView final : public BaseView {
public:
    static constexpr int bossCount = 3;
    static constexpr int slotCount = 30;

    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueHuntMainData& data);

    void UpdateLife(const PushLeagueHuntBossBloodData& life);
    void AddTeam(const LeagueHuntNPCTeamData& team);
    void RmvTeam(const LeagueHuntNPCTeamData& team);
    /// From 1; 0 when no boss has the id.
    int FindBossIdxById(std::int64_t npcId) const;

private:
    /// A boss and its controls, found once as the screen is made: pushes fill them for as long as it is open.
    struct Boss {
        Ref<Node> node;
        Ref<Label> lifeLabel;
        Ref<ProgressBar> lifeBar;
        Ref<Label> tip;
        Ref<Label> killed;
        Ref<Sprite> name;
        Ref<Node> slots;
        std::array<Ref<Node>, slotCount> slot;
        Vec2 home;
        std::optional<std::int64_t> npcId;
        std::int64_t life = 0;
        int players = 0;
    };

    Boss& boss(int number) { return bosses_[static_cast<std::size_t>(number - 1)]; }
    /// Slots count from 1.
    const Ref<Node>& slotOf(int number, int slot) { return boss(number).slot[static_cast<std::size_t>(slot - 1)]; }
    void enable(int number, bool enabled);
    void showLife(int number, std::int64_t life);
    void showCount(int number);
    void EnterSlot(int number);
    void ShowSlot(const LeagueHuntNPCData& reply, int number);
    void ClearSlotWhenQuit(int number);
    void AnmtRotate(int number);
    void fill(int slot, const std::string& teamName, std::int64_t heroId);
    void hunt(int number);
    void showAttempts();
    void CreateAddCountPane();
    void QuitMap();
    int positionOf(int number) const;

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> info_ = child("Mode/Bottom/Panel/InfoBG");
    Ref<Node> huntButton_ = panel_->child("BtnHunt");
    Ref<Label> damage_ = label("Mode/Bottom/Panel/InfoBG/Damage");
    Ref<Label> rank_ = label("Mode/Bottom/Panel/InfoBG/Rank");
    Ref<Label> attempts_ = label("Mode/Bottom/Panel/InfoBG/Count");
    std::array<Boss, bossCount> bosses_;
    int joined_ = 0;
    int startedFrom_ = 0;
    Ref<Node> slotsShown_;
    std::map<int, std::string> occupants_;
    int attemptsLeft_ = 0;
};

} // namespace annals

#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueFight.pb.h"

#include <array>
#include <optional>
#include <vector>

namespace annals {

/// A battle of the war, on seven columns and nineteen rows: the player's team moves a square at a time, opens the
/// chests of the middle column and challenges the enemies next to it.
class LeaguePVPFightingView final : public BaseView {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 19;
    static constexpr int chestCount = 5;

    struct Square {
        int x = 0;
        int y = 0;
        bool operator==(const Square&) const = default;
    };

    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueFightBattlePKMainData& data);
    void PositionUpdate(const LeagueFightBattleTeamPositionData& data);
    void SetChestFalse(int chest);

private:
    struct Token {
        Ref<Node> node;
        std::int64_t teamId = 0;
        Square square; // as shown
    };

    Ref<Node> row(int y) const;
    Ref<Node> makeToken(const LeagueFightBattlePKTeamData& entry, std::string_view prefix);
    void place(const Ref<Node>& token, Square square) const;
    void SetPlayerPosition(const LeagueFightBattlePKTeamData& entry);
    void clickSqu(Square square);
    void clickFight(std::size_t enemy);
    void openChest(int chest);
    bool nextToPlayer(Square square) const;

    Ref<Node> map_ = child("Mode/Center/Panel/MapContainer");
    Ref<Node> holder_ = map_->child("Panel/UIExtWrapContent");
    Ref<Node> own_;
    std::optional<Square> playerPosition_;
    std::vector<Token> allies_;
    std::vector<Token> enemies_;
    bool canClickMove_ = true;
    std::array<bool, chestCount> canClickChest_{true, true, true, true, true};
};

} // namespace annals

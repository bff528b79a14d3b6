#pragma once

#include "Game/Common/Data/ConfigRows.h"

namespace annals {

class Client;

/// The game's named constants and drop lists, and the text of the broadcast line.
class GameCfgDataProxy {
public:
    explicit GameCfgDataProxy(Client& client);

    /// Empty when there is no such constant.
    std::string getGameCfgDataByKey(std::string_view key) const;
    /// What is shown while the constant's next step is locked.
    std::string getGameCfgUnlockByKey(std::string_view key) const;
    /// A constant as a whole number.
    std::int64_t integer(std::string_view key, std::int64_t fallback) const;

    /// The most heroes that a player may own.
    int getMaxHeroNumPerTeam() const;
    /// The price of one recruit: kind 1 in gold, kind 2 in diamonds.
    std::int64_t getLuckyPickupCostByType(int kind) const;
    /// The hour at which the altar refreshes.
    int getHeroCallRefreshTime() const;
    std::int64_t getPieceNumByFireHero(std::int64_t heroId) const;
    /// The drop list that a constant names.
    std::vector<DropConfig> getDropValueByName(std::string_view key) const;

    static std::string getCfgVal(Row row, std::string_view column) { return row.text(column); }

    void SetBroadcast(std::string text) { broadcast_ = std::move(text); }
    const std::string& GetBroadcast() const { return broadcast_; }

private:
    Row constant(std::string_view key) const;

    Client& client_;
    std::string broadcast_;
};

} // namespace annals

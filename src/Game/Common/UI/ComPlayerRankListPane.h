#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

struct RankEntry {
    int rank = 0;
    std::int64_t logo = 0; ///< the hero who is the player's avatar
    std::string name;
    std::int64_t power = 0;
};

/// The leaderboard, on "UI/ComPlayerRankListPane". Closing it calls back and then destroys it.
class ComPlayerRankListPane final : public Script {
public:
    static constexpr std::size_t const_maxRankNum = 50;

    ComPlayerRankListPane(Client& client, Ref<Node> pane, std::vector<RankEntry> rankData, Action onClose);

private:
    void addHeroBars(const std::vector<RankEntry>& rankData);
};

} // namespace annals

#pragma once

#include "Game/Common/UI/ComPlayerRankListPane.h"

namespace annals {

/// One player on the leaderboard; the first three get a medal in place of their number.
class ComPlayerRankRow final : public Script {
public:
    ComPlayerRankRow(Client& client, Ref<Node> row, const RankEntry& entry);
};

} // namespace annals

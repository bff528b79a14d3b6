#pragma once

#include "StandIn/Core/Player.h"
#include "StandIn/Pvp/PvpState.pb.h"

namespace annals::standin {

inline constexpr int arenaChallengesADay = 10;
inline constexpr int brawlChallengesADay = 10;

/// The player's place on the ladder; a newcomer joins at its foot.
int arenaRankOf(Player player);
/// Its count starts again each day.
ArenaState& arenaDayOf(Player player);
/// Deals new opponents when the period is over, and starts a new count each day.
BrawlState& brawlOf(Player player);

} // namespace annals::standin

#pragma once

#include "Records/Battle.pb.h"
#include "StandIn/Core/Army.h"

namespace annals::standin {

/// A battle that has been decided, as the home army saw it.
struct Battle {
    bool won = false;
    std::int64_t damageDealt = 0;
    std::int64_t damageTaken = 0;
    BattleData record;
};

/// The player's current page fights a rival and the player is shown it. The prize is granted only for a victory.
Battle fight(Player player, const Army& rival, const GoodsList& prize = {});

/// The first half of `fight`: it rolls the world's dice and changes nothing else.
Battle decideBattle(World& world, const Army& home, const Army& away);
/// Whether a battle goes out before the reply to the request that started it, or after.
enum class BattleTiming { BeforeReply, AfterReply };

/// The second half: pushes the battle, and grants the awards whoever won. The client lists them after a victory.
void showBattle(
    Player player, const Battle& battle, const GoodsList& awards = {}, BattleTiming timing = BattleTiming::BeforeReply);

} // namespace annals::standin

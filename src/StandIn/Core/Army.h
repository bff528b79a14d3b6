#pragma once

#include "StandIn/Core/Campaign.h"

namespace annals::standin {

/// One side of a battle.
struct Army {
    static constexpr int mostFighters = 25;

    struct Fighter {
        std::int64_t id = 0;
        int heroId = 0;
        std::vector<std::int64_t> skills;
    };

    std::int64_t teamId = 0; ///< 0 for an army that is nobody's
    std::string name;
    /// Its power is the army's life.
    TeamAbilityData ability;
    /// What its blows are scaled to: the power, unless a boss is to hit less hard than it is tough.
    std::int64_t strength = 0;
    std::vector<Fighter> fighters;
};

/// A player's or a bot's current page.
Army armyOf(Player player);
/// The figures (keys of the heros table, the leader first), filled up to `count` with those after the leader.
Army npcArmy(World& world, std::string name, const std::vector<std::int64_t>& heroIds, int count, std::int64_t power);
/// The defenders of a gate, named after it.
Army gateArmy(World& world, Stage stage);

} // namespace annals::standin

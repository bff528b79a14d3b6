#pragma once

#include "StandIn/Core/Player.h"

namespace annals::standin {

/// The row types of the hero_level table.
enum class Growth { Level = 1, Strengthening = 2, Awakening = 3 };

/// The empty row when there is no such step.
Row growthRow(World& world, Growth kind, int step);
/// By the client's formula. The hero need not belong to anybody.
std::int64_t powerOf(World& world, const HeroData& hero);
/// Puts a hero at a level and strengthening, with the awakening of that level and the power that follows.
void setGrowth(World& world, HeroData& hero, int level, int strengthen = 0);

/// From the heros table; the role's come from the equipment, the weapon in use first.
std::vector<std::int64_t> skillsOf(Player owner, const HeroData& hero);
/// Team power and the four totals of the formation screen: heroes, equipment, bonds and the guild's badge.
TeamAbilityData abilityOf(Player player);

} // namespace annals::standin

#pragma once

#include "StandIn/Core/Player.h"

namespace annals::standin {

/// The tutorial step from which the tutorial is over.
inline constexpr int tutorialOver = 530;

/// Gives a team id what every role starts with: the role hero on all pages, and a weapon.
Player foundTeam(World& world, std::int64_t teamId, const std::string& name, bool male);
/// The other players. They are the same in every world, from weaker than a beginner to far above a veteran.
void createBots(World& world);
/// The heroes, pages, goods and dungeon progress of the veteran presets.
void makeVeteran(Player player);

} // namespace annals::standin

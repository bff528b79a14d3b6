/*
 * Translates between a module's enum value and its name through one array, in which a name's
 * position is the enum's value.
 */
#include "Game/Common/Const/ModuleName.h"

#include <algorithm>

namespace annals {
namespace {

constexpr std::string_view names[] = {"Engine", "Login", "Register", "Enter", "SelectRole", "Com", "Main", "Fight",
    "FB", "Hero", "Space", "FightCamp", "MyHero", "HeroGuide", "BatFire", "HeroUpgrade", "HeroInherit", "HeroProp",
    "HeroChange", "SortCond", "Loading", "FightFailure", "FightVictory", "PVP", "GM", "Treasure", "Lucky", "Arena",
    "WorldBattle", "SignIn", "Prop", "Mail", "HeroStory", "Friend", "FriendNotice", "LeagueApply", "LeagueJoined",
    "LeagueBadge", "LeagueMember", "LeagueNotice", "LeagueManager", "LeagueLeaderTransfer", "LeagueWeal", "LeaguePVP",
    "LeaguePVPPre", "LeaguePVPFinal", "LeaguePVPReadyFight", "LeaguePVPFighting", "LeaguePVPFightOver", "LeaguePVE",
    "LeaguePVEMap", "Explore", "Setting", "Role", "RoleEquip", "Shop", "Guide", "Achievement", "Activity", "MonthCard",
    "Pay"};
// Catches a name missing on one side, but not two in the wrong order; the order must be kept by
// hand.
static_assert(std::size(names) == moduleCount);

} // namespace

std::string_view nameOf(ModuleName module)
{
    return names[static_cast<int>(module)];
}

// Needs an exact match, case included, and gives nothing for an unknown name. "FB" stands at
// position 8, the value of `ModuleName::FB`.
std::optional<ModuleName> moduleNamed(std::string_view name)
{
    const auto* found = std::ranges::find(names, name);
    if (found == std::end(names))
        return std::nullopt;
    return static_cast<ModuleName>(found - names);
}

} // namespace annals

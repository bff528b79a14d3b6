#pragma once

#include <optional>
#include <string_view>

namespace annals {

/// The identity of a module. Its name, which `nameOf` gives, also names its controller and its template.
enum class ModuleName {
    ENGINE, ///< "Engine"
    LOGIN,  ///< "Login"
    REG,    ///< "Register"
    ENTER,  ///< "Enter"
    SR,     ///< "SelectRole"
    COM,    ///< "Com"
    MAIN,   ///< "Main"
    FIGHT,  ///< "Fight"
    FB,
    HERO,  ///< "Hero"
    SPACE, ///< "Space"
    FC,    ///< "FightCamp"
    MH,    ///< "MyHero"
    TJ,    ///< "HeroGuide"
    BF,    ///< "BatFire"
    HU,    ///< "HeroUpgrade"
    HI,    ///< "HeroInherit"
    HP,    ///< "HeroProp"
    HC,    ///< "HeroChange"
    SC,    ///< "SortCond"
    LOAD,  ///< "Loading"
    FAIL,  ///< "FightFailure"
    WIN,   ///< "FightVictory"
    PVP,
    GM,
    TR,        ///< "Treasure"
    LUCK,      ///< "Lucky"
    AR,        ///< "Arena"
    WB,        ///< "WorldBattle"
    SIGN,      ///< "SignIn"
    PROP,      ///< "Prop"
    MAIL,      ///< "Mail"
    HEROSTORY, ///< "HeroStory"
    Friend,
    FriendNotice,
    LeagueApply,
    LeagueJoined,
    LeagueBadge,
    LeagueMember,
    LeagueNotice,
    LeagueManager,
    LeagueLeaderTransfer,
    LeagueWeal,
    LeaguePVP,
    LeaguePVPPre,
    LeaguePVPFinal,
    LeaguePVPReadyFight,
    LeaguePVPFighting,
    LeaguePVPFightOver,
    LeaguePVE,
    LeaguePVEMap,
    EXPLORE,   ///< "Explore"
    SETTING,   ///< "Setting"
    ROLE,      ///< "Role"
    EQUIP,     ///< "RoleEquip"
    SHOP,      ///< "Shop"
    GUIDE,     ///< "Guide"
    HONOR,     ///< "Achievement"
    ACT,       ///< "Activity"
    MONTHCARD, ///< "MonthCard"
    PAY,       ///< "Pay"
};

constexpr int moduleCount = static_cast<int>(ModuleName::PAY) + 1;

std::string_view nameOf(ModuleName module);
std::optional<ModuleName> moduleNamed(std::string_view name);

} // namespace annals

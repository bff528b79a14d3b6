#pragma once

namespace annals::standin {

/// What events and achievements count. The numbers are stored, so new ones go at the end.
enum class Deed {
    // Reported by the core.
    DailyLogin,
    GateCleared,
    HeroGained,
    DiamondsSpent,

    // Reported by the features.
    ChestClaimed,
    GoldDraw,    ///< per hero drawn
    DiamondDraw, ///< per hero drawn
    AltarExchange,
    HeroLevelled, ///< per level
    HeroAwakened,
    HeroStrengthened,
    HeroDismissed,
    RoadCleared,
    RelicDug,
    RelicRobbed,
    UprisingCrushed,
    ArenaFight,
    ArenaWin,
    BrawlWin,
    FriendMade,
    GiftSent,
    GuildDonation,
    HuntJoined,
    DiamondsBought,
    MineBossDefeated, ///< a monster of the exploration map's mines
};

} // namespace annals::standin

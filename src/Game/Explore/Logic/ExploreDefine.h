#pragma once

#include <string_view>

namespace annals::ExploreDefine {

enum SqaureType : int { UnSearch = 0, Searched = 1, Diging = 2 };
enum ExploreEtyType : int { ExploreEtrPanel = 0, ExploreMapPanel = 1, ExploreResetMapPanel = 2 };

/// A gift id above this is a relic.
inline constexpr int BaseGiftId = 1000;
/// Seconds that a move takes on screen.
inline constexpr double const_moveTime = 2;
/// A relic that takes this long or longer to dig asks first.
inline constexpr double digCfmTime = 300;
inline constexpr int explorePropMinId = 1041;
inline constexpr int explorePropMaxId = 1055;
inline constexpr int maxSupply = 5;
/// The portal shows when no more squares than this are left.
inline constexpr int portalThreshold = 5;
inline constexpr int npcResetCost = 100;
inline constexpr int mapLevelsBuiltFor = 10;

constexpr bool isRelic(int giftId)
{
    return giftId > BaseGiftId;
}

} // namespace annals::ExploreDefine

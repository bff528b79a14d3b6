/*
 * Numbers the server's events from 1 and the one-off hints from 0, both by position, so a name
 * inserted midway renumbers those after it.
 */
#pragma once

namespace annals::ConstantNames {

/// The server's numbers of the events.
enum ActId : int {
    Act_LoginRwd = 1,
    Act_ArenaRwd,
    Act_DiamondRwd,
    Act_RedPacketRwd,
    Act_ExploreRwd,
    Act_ExchangeRwd,
    Act_HangUpRwd,
    Act_CollectRwd,
    Act_FriendGiftRwd,
    Act_ExploreFightBoss,
};

enum EasyGuideKind : int { EasyGuide_FBPKFail, EasyGuide_FBMidCard, EasyGuide_FBHardCard, EasyGuide_Explore };

} // namespace annals::ConstantNames

/*
 * Maps an event id to the pane, content template and, for reward ladders, the services and texts
 * that its tab uses. The tables are constants, and `actKindOf` hands out copies of their entries.
 * The `ladder` pointer in a copy stays valid because the ladders last for the whole run; it is
 * null for panes that aren't ladders.
 */
#include "Game/Activity/Logic/ActKinds.h"

#include "Game/Common/Const/ConstantNames.h"

#include <array>

namespace annals {
namespace {

using namespace ConstantNames;

// Values are matched to fields by position, so reordering the three flags in `ActLadderKind` would
// silently swap their meaning. This ladder stays at the origin and counts days.
constexpr ActLadderKind loginLadder{ServerID::Act_LoginRwd_Ety, ServerID::Act_LoginRwd_Get, "登陆第 {1} 天",
    "活动期间每日登录游戏，累计登录天数达到所列天数，即可领取对应奖励。", true, false, true};
constexpr ActLadderKind arenaLadder{ServerID::Act_Arena_Ety, ServerID::Act_Arena_Get, "竞技场 {1} 次",
    "活动期间在竞技场挑战获胜，累计胜场达到所列次数，即可领取对应奖励。"};
// The one ladder that sorts its panels again after its rows are built.
constexpr ActLadderKind diamondLadder{ServerID::Act_Diamond_Ety, ServerID::Act_Diamond_Get, "钻石招募 {1} 次",
    "活动期间用血钻招募英雄，累计招募次数达到所列次数，即可领取对应奖励。", false, true};
constexpr ActLadderKind friendGiftLadder{ServerID::Act_FriendGift_Ety, ServerID::Act_FriendGift_Get, "好友送礼 {1} 次",
    "活动期间给好友赠送礼物，累计赠送次数达到所列次数，即可领取对应奖励。"};
constexpr ActLadderKind mineBossLadder{ServerID::Act_ExploreFightBoss_Ety, ServerID::Act_ExploreFightBoss_Get,
    "击败矿区怪物 {1} 次", "活动期间在探索地图的矿区击败怪物，累计次数达到所列次数，即可领取对应奖励。"};

// Each entry gives the event id, the pane and the template number, plus a ladder for `Ladder`
// panes. Ids must be unique, since the search stops at the first match, while template numbers may
// repeat.
constexpr std::array kinds{
    ActKind{giftCodeTab, ActPaneKind::CDKey, 0}, ActKind{Act_LoginRwd, ActPaneKind::Ladder, 1, &loginLadder},
    ActKind{Act_ArenaRwd, ActPaneKind::Ladder, 2, &arenaLadder},
    ActKind{Act_DiamondRwd, ActPaneKind::Ladder, 3, &diamondLadder},
    ActKind{Act_RedPacketRwd, ActPaneKind::RedPacket, 4}, ActKind{Act_ExploreRwd, ActPaneKind::Explore, 5},
    ActKind{Act_ExchangeRwd, ActPaneKind::Exchange, 6}, ActKind{Act_HangUpRwd, ActPaneKind::HangUp, 7},
    ActKind{Act_CollectRwd, ActPaneKind::Collect, 8},
    ActKind{Act_FriendGiftRwd, ActPaneKind::Ladder, 9, &friendGiftLadder},
    ActKind{Act_ExploreFightBoss, ActPaneKind::Ladder, 10, &mineBossLadder},
    ActKind{12, ActPaneKind::Ladder, 1, &loginLadder}, // a second login event, in the first one's template
};

} // namespace

std::optional<ActKind> actKindOf(int actId)
{
    for (const ActKind& kind : kinds)
        if (kind.actId == actId)
            return kind;
    return std::nullopt;
}

} // namespace annals

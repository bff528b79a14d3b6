#pragma once

#include "Protocol/ServerID.h"

#include <optional>
#include <string_view>

namespace annals {

/// What a tab opens.
enum class ActPaneKind { CDKey, Ladder, RedPacket, Explore, Exchange, HangUp, Collect };

/// The services, texts and layout of one kind of reward ladder.
struct ActLadderKind {
    ServerID progress;
    ServerID claim;
    /// The row's condition, "{1}" standing for its target.
    std::string_view condition;
    std::string_view rule;
    /// Whether the shared scroll background stays at the pane's origin, or sits a little higher.
    bool atOrigin = false;
    /// Whether the pane sorts its panels again once its rows are built.
    bool sortsAgain = false;
    /// Whether the count comes as `day`, and not as `count`.
    bool countsDays = false;
};

struct ActKind {
    int actId = 0;
    ActPaneKind pane = ActPaneKind::CDKey;
    /// The number of its content template, "ActivityContent_<n>".
    int content = 0;
    const ActLadderKind* ladder = nullptr;
};

/// The permanent tab's id.
inline constexpr int giftCodeTab = 0;

/// Nothing for an id that gets no tab: 11, and any that this client does not know.
std::optional<ActKind> actKindOf(int actId);

} // namespace annals

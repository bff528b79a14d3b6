#pragma once

#include <optional>

namespace annals {

/// How a node keeps its place along one axis of its parent's rectangle. With one distance it hangs on that edge,
/// with both it stretches, and with none it stays where it is put.
struct Anchor {
    std::optional<float> low;  ///< from the left or bottom edge
    std::optional<float> high; ///< from the right or top edge

    struct Span {
        float start = 0;
        float length = 0;
    };

    /// Where a span comes to lie inside the parent's.
    Span place(Span own, Span parent) const
    {
        if (low && high)
            return {parent.start + *low, parent.length - *low - *high};
        if (low)
            return {parent.start + *low, own.length};
        if (high)
            return {parent.start + parent.length - *high - own.length, own.length};
        return own;
    }

    explicit operator bool() const { return low || high; }
};

struct Anchors {
    Anchor horizontal;
    Anchor vertical;
};

} // namespace annals

#pragma once

#include <optional>

namespace annals {

/// How a node keeps its place along one axis of its parent's rectangle. With one distance it hangs on that edge,
/// with both it stretches, and with none it stays where it is put.
struct Anchor {
    struct Span {
        float start = 0;
        float length = 0;
    };

    std::optional<float> low;  ///< from the left or bottom edge
    std::optional<float> high; ///< from the right or top edge
    /// Distances from the right or top edge: a node whose far edge would come between them moves out to the first.
    std::optional<Span> hang;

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

    /// How far a placed span moves out to its `hang` distance; 0 when it lies outside the band.
    float hangShift(Span placed, Span parent) const
    {
        if (!hang)
            return 0;
        const float gap = parent.start + parent.length - placed.start - placed.length;
        return gap > hang->start && gap < hang->start + hang->length ? gap - hang->start : 0;
    }

    explicit operator bool() const { return low || high; }
    bool moves() const { return low || high || hang; }
};

struct Anchors {
    Anchor horizontal;
    Anchor vertical;
};

} // namespace annals

#pragma once

#include "Host/Base/Pending.h"
#include "Host/Scene/Node.h"

namespace annals {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack, OutBounce };

/// Maps a progress from 0 to 1 onto the curve.
float eased(Ease ease, float progress);

/// How a tween runs.
struct Timing {
    float seconds = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
};

/// Changes values over time. A tween delivers exactly its start value when it begins and exactly its end value when
/// it ends; when its node, or the owner of its function, goes first, it ends silently.
/// A new tween of a node's position, scale or rotation replaces a running one of the same kind.
class Tweens {
public:
    Pending moveTo(const Ref<Node>& node, Vec2 position, Timing timing, Action done = {});
    Pending scaleTo(const Ref<Node>& node, Vec2 scale, Timing timing, Action done = {});
    Pending rotateTo(const Ref<Node>& node, float degrees, Timing timing, Action done = {});
    /// Shakes a node about its place, less and less, and leaves it there.
    Pending shake(const Ref<Node>& node, Vec2 amount, float seconds, Action done = {});
    Pending value(double from, double to, Timing timing, Callback<void(double)> apply, Action done = {});

    /// Ends a node's tweens where they are, silently.
    void stop(const Ref<Node>& node);
    /// Whether a tween still moves, scales or shakes the node.
    bool moving(const Ref<Node>& node) const;
    void Step(float seconds);

private:
    enum class Kind { Position, Scale, Rotation, Shake, Value };

    struct Tween {
        Kind kind;
        Ref<Node> node;
        Timing timing;
        Callback<void(double)> apply; ///< takes the eased progress
        Action done;
        Pending handle = Pending::begin();
        double elapsed = 0;
    };

    template <class T>
    Pending change(Kind kind, const Ref<Node>& node, void (Node::*set)(T), T from, T to, Timing timing, Action done);
    Pending begin(Tween tween);
    static void advance(Tween& tween, float seconds);

    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace annals

/*
 * Runs timed changes of nodes and plain values. The public calls wrap their change in a function
 * of progress and hand it to begin(), which cancels rivals, delivers the start value and returns
 * the handle. Step() then advances each tween until its time is up or its handle is cancelled. A
 * cancelled tween stays in the list until the end of the next step, so code that walks the list
 * has to ask the handle whether it is active.
 */
#include "Host/Animation/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace annals {
namespace {

/// Frames of 1/60 s must add up to a round duration in spite of their rounding.
constexpr double slack = 1e-4;

float bounced(float t)
{
    // The square of 2.75, so in units of 1 / 2.75 each arc is a plain parabola, and neighbours
    // meet at height 1. For t = 0.5 the position is 1.375, in the second arc: (1.375 - 1.5)² +
    // 0.75 = 0.765625.
    constexpr float steepness = 7.5625f;
    constexpr struct {
        float until, centre, height;
    } arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    for (const auto& arc : arcs)
        if (const float x = t - arc.centre / 2.75f; t * 2.75f < arc.until)
            return steepness * x * x + arc.height;
    // Reached at t = 1, where 2.75 is no longer below the last limit.
    return 1;
}

/// Exact at both ends, whatever the rounding in between.
template <class T>
T mix(T from, T to, double progress)
{
    using Factor = std::conditional_t<std::is_same_v<T, double>, double, float>;
    return progress == 1 ? to : from + (to - from) * static_cast<Factor>(progress);
}

} // namespace

float eased(Ease ease, float t)
{
    constexpr float overshoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    // Passes the target before it settles: t = 0.5 gives about 1.088. Setters must therefore cope
    // with values beyond the end value.
    case Ease::OutBack: return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    case Ease::OutBounce: return bounced(t);
    }
    return t;
}

template <class T>
Pending Tweens::change(Kind kind, const Ref<Node>& node, void (Node::*set)(T), T from, T to, Timing timing, Action done)
{
    // The start value was read when the tween was requested, before begin() cancels a rival, so a
    // replacement carries on from where the old one had got to.
    const auto apply = [=](double progress) { (node.get()->*set)(mix(from, to, progress)); };
    return begin({kind, node, timing, node.owned(apply), std::move(done)});
}

Pending Tweens::moveTo(const Ref<Node>& node, Vec2 position, Timing timing, Action done)
{
    return change(Kind::Position, node, &Node::setPosition, node->position(), position, timing, std::move(done));
}

Pending Tweens::scaleTo(const Ref<Node>& node, Vec2 scale, Timing timing, Action done)
{
    return change<Vec2>(Kind::Scale, node, &Node::setScale, node->scale(), scale, timing, std::move(done));
}

Pending Tweens::rotateTo(const Ref<Node>& node, float degrees, Timing timing, Action done)
{
    return change(Kind::Rotation, node, &Node::setRotation, node->rotation(), degrees, timing, std::move(done));
}

Pending Tweens::shake(const Ref<Node>& node, Vec2 amount, float seconds, Action done)
{
    // Each shake takes back its own offset, so that overlapping ones leave the node where it was.
    const auto apply = [=, offset = Vec2()](double progress) mutable {
        // The timing is linear and without delay, so this is the elapsed time, and the swings are
        // equally fast whatever the duration.
        const auto time = static_cast<float>(progress) * seconds;
        const Vec2 swing{amount.x * std::sin(time * 95), amount.y * std::sin(time * 71)};
        const Vec2 before = std::exchange(offset, swing * static_cast<float>(1 - progress));
        node->setPosition(node->position() - before + offset);
    };
    return begin({Kind::Shake, node, {seconds}, node.owned(apply), std::move(done)});
}

Pending Tweens::value(double from, double to, Timing timing, Callback<void(double)> apply, Action done)
{
    const auto deliver = [=](double progress) { apply(mix(from, to, progress)); };
    return begin({Kind::Value, {}, timing, Owned<decltype(deliver)>{apply.owner(), deliver}, std::move(done)});
}

Pending Tweens::begin(Tween tween)
{
    // Shakes and plain values may overlap: a shake only adds its offset, and values have no node
    // to compare.
    if (tween.kind != Kind::Value && tween.kind != Kind::Shake)
        for (const auto& other : tweens_)
            if (other->kind == tween.kind && other->node == tween.node)
                other->handle.cancel();

    // A copy of the pointer, not a reference into the list, because apply may start another tween
    // and make the list reallocate.
    const auto added = tweens_.emplace_back(std::make_shared<Tween>(std::move(tween)));
    // Happens even when the timing has a delay, so the start value is visible while the tween
    // waits.
    added->apply(0);
    return added->handle;
}

void Tweens::stop(const Ref<Node>& node)
{
    // Value tweens have an empty node, so without the check an empty handle could match them.
    for (const auto& tween : tweens_)
        if (node && tween->node == node)
            tween->handle.cancel();
}

bool Tweens::moving(const Ref<Node>& node) const
{
    // Rotation is left out on purpose of the result: a node that only turns does not count as
    // moving.
    return node && std::ranges::any_of(tweens_, [&](const auto& tween) {
        return tween->node == node && tween->kind != Kind::Rotation && tween->handle.active();
    });
}

void Tweens::Step(float seconds)
{
    // Works on a copy, since the functions called may start tweens. Those join the list but are
    // first advanced in the next step.
    for (const auto& tween : std::vector(tweens_))
        advance(*tween, seconds);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->handle.active(); });
}

void Tweens::advance(Tween& tween, float seconds)
{
    if (!tween.apply)
        tween.handle.cancel();
    if (!tween.handle.active())
        return;

    tween.elapsed += seconds;
    const double running = tween.elapsed - tween.timing.delay;
    // A zero duration never reaches the division: here running would then be negative, which still
    // means waiting for the delay.
    if (running + slack < tween.timing.seconds) {
        if (running > 0)
            tween.apply(eased(tween.timing.ease, static_cast<float>(running / tween.timing.seconds)));
        return;
    }
    // Cancelled before the last calls, so that moving() no longer counts this tween when done
    // runs, and done can start the next one.
    tween.handle.cancel();
    tween.apply(1);
    tween.done();
}

} // namespace annals

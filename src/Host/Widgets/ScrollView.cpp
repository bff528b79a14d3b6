/*
 * Scrolls content by moving the node and shifting its panel's clip offset by the opposite amount,
 * both in shift. Movements asked for by the game first finish a due reset, and stop then clears
 * the velocity and glide of the movement they replace. Each frame, update runs at most one of drag
 * tracking, glide and coasting; coasting slows down, springs back from the ends and then rests
 * until something wakes it. The content's box is measured on demand and kept until stop or
 * contentChanged drops it.
 */
#include "Host/Widgets/ScrollView.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/ScrollContent.h"

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

// Rates are per second, of an exponential approach.
constexpr float friction = 3;
constexpr float edgeFriction = 30;
constexpr float springRate = 14;
constexpr float velocityRate = 30;

constexpr float topSpeed = 5000;
constexpr float restingSpeed = 12;
constexpr float restingDistance = 0.25f;
/// How far past its end the content is when it follows the finger at half speed.
constexpr float stretch = 40;
constexpr float wheelStep = 110;

float approach(float rate, float seconds)
{
    // The exponential makes the motion independent of the frame rate: two steps of half the time
    // leave as much as one whole step. At rate 14, a sixtieth of a second covers about 0.21 of the
    // way.
    return 1 - std::exp(-rate * seconds);
}

/// How far content must move to cover a view; content that is too short goes to the view's low end.
float gapAlong(float contentLow, float contentHigh, float viewLow, float viewHigh)
{
    // For a view from 0 to 100, content from -20 to 80 must move 20, content from 5 to 200 must
    // move -5, and short content from 10 to 50 moves -10 to the low end.
    return std::min(viewLow - contentLow, std::max(0.f, viewHigh - contentHigh));
}

Vec2 gapBetween(const Rect& content, const Rect& view)
{
    // The vertical axis is negated so that the top counts as the low end, which is where short
    // content belongs.
    return {gapAlong(content.left, content.right, view.left, view.right),
        -gapAlong(-content.top, -content.bottom, -view.top, -view.bottom)};
}

/// What is left of a step that ends beyond the content's end; a step back towards it is not resisted.
float resisted(float step, float overshoot)
{
    return step * overshoot > 0 ? step / (1 + std::abs(overshoot) / stretch) : step;
}

} // namespace

void ScrollView::resetPosition()
{
    alignToStart();
    // Recorded after aligning, so that finishReset can tell by the offset whether the view has
    // been moved in the meantime.
    resetDueAt_ = panel()->clipOffset;
}

void ScrollView::moveRelative(Vec2 distance)
{
    finishReset();
    stop();
    shift(distance);
}

void ScrollView::glide(Vec2 distance, Action arrived)
{
    finishReset();
    stop();
    motion_.glide = alongAxes(distance);
    motion_.arrived = std::move(arrived);
}

void ScrollView::reveal(const Ref<Node>& target)
{
    if (!target)
        return;
    finishReset();
    settleContent();
    const Rect area = (node()->worldTransform().inverse() * target->worldTransform()).bounds(target->rect());
    // The roles are swapped: this is how far the view would have to move to cover the target, and
    // the content goes the other way. A target at 120 to 150 below a view of 0 to 100 gives 50;
    // one larger than the view shows its start.
    moveRelative(alongAxes(-gapBetween(viewport(), area)));
}

void ScrollView::scrollToEnd()
{
    finishReset();
    stop();
    settleContent();
    const Rect all = content();
    shift(alongAxes({viewport().right - all.right, viewport().bottom - all.bottom}));
    // Content shorter than the view has just been pulled to the far end; this takes it back to the
    // start.
    shift(-overshoot());
    settleContent();
}

void ScrollView::contentChanged()
{
    motion_.resting = false;
    motion_.content.reset();
}

Rect ScrollView::viewport() const
{
    return panel()->clipRegion();
}

Vec2 ScrollView::alongAxes(Vec2 distance) const
{
    return {direction == Direction::Vertical ? 0 : distance.x, direction == Direction::Horizontal ? 0 : distance.y};
}

void ScrollView::read(const Attributes& attributes)
{
    // The other methods use the panel without testing for null, so it has to exist from here on.
    node()->getOrAdd<Panel>()->clips = true;
    attributes.choose("direction", direction, {"vertical", "horizontal", "both"});
    attributes.read("draggable", draggable);
    attributes.read("margin", margin_);
    // A new view starts with a reset due at offset zero; this drops it.
    if (bool reset = true; attributes.read("reset", reset) && !reset)
        resetDueAt_.reset();
}

void ScrollView::onHold(bool held)
{
    if (held && enabled() && draggable) {
        motion_.disturbed = motion_.glide.has_value();
        stop();
        motion_.held = true;
    } else if (!held && std::exchange(motion_.held, false)) {
        motion_.resting = false;
        // A tap that neither dragged nor interrupted a glide leaves the content where it is, so
        // the handler is not called.
        if (motion_.disturbed && onLetGo)
            onLetGo(std::exchange(motion_.velocity, {}));
    }
}

void ScrollView::onDrag(Vec2 moved)
{
    if (!motion_.held || !enabled() || !draggable)
        return;
    const Vec2 wanted = alongAxes(node()->worldTransform().inverse().applyToVector(moved));
    const Vec2 past = overshoot(wanted);
    const Vec2 before = overshoot();
    // Only what goes beyond the end is resisted.
    const Vec2 beyond = past - before;
    // With 20 of room left, a drag of 60 would end 40 past the end: 20 passes in full and the
    // other 40 is halved, which makes 40.
    const Vec2 distance = wanted - beyond + Vec2{resisted(beyond.x, past.x), resisted(beyond.y, past.y)};
    shift(distance);
    motion_.dragged += distance;
    motion_.disturbed = true;
}

void ScrollView::onWheel(Vec2 notches)
{
    if (!enabled() || !draggable || motion_.held)
        return;
    // Most mice have only the one wheel.
    const float sideways = direction == Direction::Horizontal ? notches.y - notches.x : -notches.x;
    const Vec2 step = alongAxes({sideways, -notches.y});
    if (onLetGo)
        return onLetGo(step * topSpeed);
    // What is left of a glide is read before stop clears it, so quick notches add up: with 60
    // still to go, another notch makes 170.
    const Vec2 wanted = motion_.glide.value_or(Vec2{}) + step * wheelStep;
    stop();
    // The target is cut at the end of the content: 170 with only 130 of room becomes 130.
    glide(wanted - overshoot(wanted));
}

void ScrollView::update(float seconds)
{
    finishReset();
    // A view at rest no longer checks its bounds, so a change of its size has to wake it.
    if (motion_.resting && viewport() != lastViewport_)
        contentChanged();

    if (motion_.held)
        trackDrag(seconds);
    else if (motion_.glide)
        advanceGlide(seconds);
    else if (!motion_.resting && !onLetGo)
        coast(seconds);
    lastViewport_ = viewport();
}

void ScrollView::trackDrag(float seconds)
{
    if (seconds <= 0)
        return;
    Vec2& velocity = motion_.velocity;
    // Smoothing evens out jerky input, and a finger that stops before it lifts lets the speed die
    // away instead of flinging.
    velocity += (std::exchange(motion_.dragged, {}) / seconds - velocity) * approach(velocityRate, seconds);
    if (velocity.length() > topSpeed)
        velocity = velocity * (topSpeed / velocity.length());
}

void ScrollView::advanceGlide(float seconds)
{
    const Vec2 left = *motion_.glide;
    const bool arrives = left.length() < 2 * restingDistance;
    const Vec2 step = arrives ? left : left * approach(springRate, seconds);
    shift(step);
    motion_.glide = left - step;
    if (!arrives)
        return;
    // Copied before stop clears it, and run after stop, so that the handler can start another
    // glide without losing it.
    const Action arrived = motion_.arrived;
    stop();
    arrived();
}

void ScrollView::coast(float seconds)
{
    Vec2& velocity = motion_.velocity;
    shift(velocity * seconds);
    const Vec2 past = overshoot();
    velocity.x *= 1 - approach(past.x == 0 ? friction : edgeFriction, seconds);
    velocity.y *= 1 - approach(past.y == 0 ? friction : edgeFriction, seconds);
    if (velocity.length() > restingSpeed || past.length() > restingDistance)
        return shift(-past * approach(springRate, seconds));
    shift(-past);
    stop();
    // Set last, because stop marks the view as not resting.
    motion_.resting = true;
}

Ref<Panel> ScrollView::panel() const
{
    return node()->get<Panel>();
}

void ScrollView::shift(Vec2 distance)
{
    const Ref<Node> self = node();
    // The distance is in the node's space, but the position is in its parent's, hence the
    // transform. The clip offset takes the opposite step so that the window stays put while the
    // content moves.
    self->setPosition(self->position() + self->localTransform().applyToVector(distance));
    panel()->clipOffset -= distance;
}

void ScrollView::stop()
{
    motion_.velocity = motion_.dragged = {};
    motion_.glide.reset();
    motion_.arrived = {};
    contentChanged();
}

void ScrollView::settleContent()
{
    settleBelow(node());
}

void ScrollView::alignToStart()
{
    resetDueAt_.reset();
    stop();
    settleContent();
    const Rect all = content();
    shift(alongAxes({viewport().left - all.left, viewport().top - all.top}));
    settleContent();
}

void ScrollView::finishReset()
{
    // The reset is dropped whether or not it is carried out: an offset other than the recorded one
    // means that the view has been moved since.
    if (std::exchange(resetDueAt_, std::nullopt) == panel()->clipOffset)
        alignToStart();
}

Rect ScrollView::content()
{
    if (!motion_.content) {
        // Rows laid out for a view that has since changed size are arranged afresh before they are measured.
        settleContent();
        const std::optional<Rect> bounds = contentBounds(node());
        motion_.content = bounds ? bounds->grown(margin_) : node()->rect();
    }
    // The box is in the node's own space, so scrolling does not make it out of date.
    return *motion_.content;
}

/// How far the content lies beyond where it may rest.
Vec2 ScrollView::overshoot(Vec2 afterMoving)
{
    return alongAxes(-gapBetween(content().moved(afterMoving), viewport()));
}

} // namespace annals

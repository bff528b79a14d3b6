/*
 * Follows one press from `pointerDown` through `pointerMove` to `endPress`, and passes keyboard
 * input to the focused component. `press_` holds the touched node and its drag listener for the
 * whole press, so later events go there even when the pointer has left the node. Handlers may
 * destroy nodes or end the press while they run, so state is updated before they are called and
 * checked again afterwards.
 */
#include "Host/Scene/Input.h"

#include "Host/Scene/Collider.h"
#include "Host/Scene/Scene.h"

namespace annals {
namespace {

// The listener interfaces are not derived from `Component`, so this casts across; an empty handle
// or a component without the interface gives null.
template <class Listener>
Listener* as(const Ref<Component>& component)
{
    return dynamic_cast<Listener*>(component.get());
}

template <class Tell>
void tellPointerListeners(const Ref<Node>& node, Tell tell)
{
    for (const Ref<Component>& component : node->components())
        if (auto* listener = as<PointerListener>(component); listener && component.get()->enabled())
            tell(*listener);
}

bool dragsItself(const Ref<Node>& node)
{
    const Ref<Collider> collider = node->get<Collider>();
    return collider->handles(EventConst::onDrag) || collider->handles(EventConst::onDragStart);
}

/// The nearest node that has drag listeners decides, even when all of them are switched off.
Ref<Component> dragListenerFor(const Ref<Node>& touched)
{
    // For an empty handle the loop does not run, and the result is empty too.
    for (Ref<Node> node = touched; node; node = node->parent()) {
        // The touched node's own drag triggers stop the climb, but an enabled listener on that
        // same node is still returned first.
        bool decides = node == touched && dragsItself(node);
        for (const Ref<Component>& component : node->components()) {
            const DragListener* listener = as<DragListener>(component);
            if (!listener || !listener->takesDrags())
                continue;
            if (component.get()->enabled())
                return component;
            decides = true;
        }
        if (decides)
            break;
    }
    return {};
}

void raise(const Ref<Node>& node, EventConst event)
{
    node->get<Collider>()->raise(event);
}

} // namespace

Input::Input(Scene& scene)
    : scene_(scene)
{
}

void Input::pointerDown(Vec2 place)
{
    // A press still under way gets its release before the new one begins.
    cancelPointer();
    position_ = place;
    dragTotal_ = {};
    if (!enabled_)
        return;

    // The focus is settled before the check for an empty hit, so a press on nothing also takes the
    // keyboard away.
    const Ref<Node> node = scene_.hitTest(place);
    if (const Component* focused = focus_.get(); focused && focused->node() != node)
        focus({});
    if (!node)
        return;

    // Stored before any listener is told, so that a handler that destroys the node can end this
    // press through `releaseWithin`.
    press_ = {.node = node, .dragListener = dragListenerFor(node), .origin = place};
    if (auto* listener = as<DragListener>(press_->dragListener))
        listener->onHold(true);
    tellPointerListeners(node, [](PointerListener& listener) { listener.onPress(true); });
    raise(node, EventConst::onPress);
}

void Input::pointerMove(Vec2 place)
{
    dragDelta_ = place - std::exchange(position_, place);
    if (!press_)
        return;

    // Copied, because a handler may clear `press_` while the node is still needed.
    const Ref<Node> node = press_->node;
    dragTotal_ = place - press_->origin;
    if (!press_->dragging) {
        if ((place - press_->origin).length() < dragThreshold)
            return;
        press_->dragging = true;
        // The first drag event carries the whole way from the origin: with moves to 4, 8 and 12
        // units, nothing is sent until 12, and then the delta is 12, not 4.
        dragDelta_ = place - press_->origin;
        raise(node, EventConst::onDragStart);
    }
    // The drag start handler may have ended the press.
    if (!press_)
        return;
    if (auto* listener = as<DragListener>(press_->dragListener); listener && press_->dragListener.get()->enabled())
        listener->onDrag(dragDelta_);
    raise(node, EventConst::onDrag);
}

void Input::pointerUp(Vec2 place)
{
    // A release elsewhere counts as a move first, so a jump of 15 units without a move in between
    // becomes a drag and not a click.
    if (place != position_)
        pointerMove(place);
    endPress(enabled_);
}

void Input::cancelPointer()
{
    endPress(false);
}

void Input::releaseWithin(const Ref<Node>& tree)
{
    if (press_ && press_->node->isWithin(tree))
        endPress(false);
}

void Input::endPress(bool mayClick)
{
    if (!press_)
        return;
    // Taken out before anyone is told, so a handler that comes back here finds no press and the
    // release is not sent twice.
    const Press press = *std::exchange(press_, std::nullopt);
    const Ref<Node>& node = press.node;

    if (press.dragging)
        raise(node, EventConst::onDragEnd);
    // Sent even to a listener that has been disabled since the press, so that each hold is let go.
    if (auto* listener = as<DragListener>(press.dragListener))
        listener->onHold(false);
    tellPointerListeners(node, [](PointerListener& listener) { listener.onPress(false); });
    raise(node, EventConst::onRelease);

    // Checked after the release events, since their handlers may have destroyed, hidden or
    // disabled the node.
    if (!mayClick || press.dragging || !node->activeInHierarchy() || !node->get<Collider>()->enabled())
        return;
    tellPointerListeners(node, [](PointerListener& listener) { listener.onClick(); });
    raise(node, EventConst::onClick);
}

void Input::wheel(Vec2 place, Vec2 notches)
{
    if (!enabled_ || press_)
        return;
    if (auto* listener = as<DragListener>(dragListenerFor(scene_.hitTest(place))))
        listener->onWheel(notches);
}

void Input::focus(const Ref<Component>& listener)
{
    if (listener == focus_)
        return;
    // `focus_` already holds the new listener when the former one hears of its loss.
    if (auto* former = as<KeyListener>(std::exchange(focus_, listener)))
        former->onBlur();
}

KeyListener* Input::keyListener() const
{
    // A hidden field receives nothing but keeps the focus, so it hears the keyboard again once its
    // node is active.
    auto* listener = as<KeyListener>(focus_);
    return listener && focus_.get()->node()->activeInHierarchy() ? listener : nullptr;
}

void Input::text(std::string_view text)
{
    if (KeyListener* listener = keyListener())
        listener->onText(text);
}

void Input::composition(std::string_view text)
{
    if (KeyListener* listener = keyListener())
        listener->onComposition(text);
}

void Input::key(EditKey key)
{
    if (KeyListener* listener = keyListener())
        listener->onKey(key);
}

std::optional<Rect> Input::textField() const
{
    if (!keyListener())
        return std::nullopt;
    return focus_.get()->node()->worldRect();
}

} // namespace annals

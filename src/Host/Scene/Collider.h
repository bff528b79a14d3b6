#pragma once

#include "Host/Scene/Component.h"

#include <vector>

namespace annals {

/// The kinds of pointer event. The host raises press, release, click and the three of a drag.
enum class EventConst {
    onHoverOver = 1,
    onHoverOut,
    onPress,
    onRelease,
    onSelect,
    onDeselect,
    onClick,
    onDoubleClick,
    onDragStart,
    onDragEnd,
    onDragOver,
    onDragOut,
    onDrag,
};

/// Makes a node's rectangle take touches, and holds what they call. A disabled collider lets them through.
/// During an event `Input` tells where the pointer is and how far it has moved.
class Collider final : public Component {
public:
    /// Widens the area on every side, so that a small control is still easy to hit.
    float padding = 0;

    Rect area() const;

    /// The one click handler; it replaces the earlier one and runs before the click triggers.
    void setClick(Action handler) { click_ = std::move(handler); }
    /// Triggers accumulate and run in the order in which they were added.
    void addTrigger(EventConst event, Action handler);
    bool handles(EventConst event) const;
    void raise(EventConst event);

    void read(const Attributes& attributes) override;
    std::unique_ptr<Component> clone() const override;

private:
    struct Trigger {
        EventConst event;
        Action handler;
    };

    Action click_;
    std::vector<Trigger> triggers_;
};

} // namespace annals

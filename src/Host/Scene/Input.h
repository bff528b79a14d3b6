#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/InputListener.h"

#include <optional>

namespace annals {

/// Turns one pointer and the keyboard into events on nodes. Places are on the screen: UI units from its centre, y up.
class Input {
public:
    /// A pointer that has moved this far drags, and no longer clicks.
    static constexpr float dragThreshold = 10;

    explicit Input(Scene& scene);

    // What the window, or a driver, reports.

    void pointerDown(Vec2 place);
    void pointerMove(Vec2 place);
    void pointerUp(Vec2 place);
    /// The press ends without a click, as when the window loses the pointer.
    void cancelPointer();
    /// Positive y is a turn away from the user.
    void wheel(Vec2 place, Vec2 notches);
    void text(std::string_view text);
    void composition(std::string_view text);
    void key(EditKey key);
    void pressBack() { backPressed_ = true; }
    /// The field that wants text, for the input method's candidate window. Nothing when no field has the keyboard.
    std::optional<Rect> textField() const;

    // What the game asks.

    Vec2 position() const { return position_; }
    /// How far the pointer has moved since the last drag event.
    /// How far the pointer has moved since it went down; it stays so after the release, until the next press.
    Vec2 dragTotal() const { return dragTotal_; }
    /// Whether the back key went down since the last call.
    bool takeBackKey() { return std::exchange(backPressed_, false); }
    /// While input is off nothing can be pressed; a press that is under way still gets its release.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Gives the keyboard to a `KeyListener` until something else is pressed; an empty handle takes it away.
    void focus(const Ref<Component>& listener);

    /// Ends a press inside a tree that is about to be destroyed.
    void releaseWithin(const Ref<Node>& tree);

private:
    struct Press {
        Ref<Node> node;
        Ref<Component> dragListener;
        Vec2 origin;
        bool dragging = false;
    };

    void endPress(bool mayClick);
    KeyListener* keyListener() const;

    Scene& scene_;
    std::optional<Press> press_;
    Ref<Component> focus_;
    Vec2 position_;
    Vec2 dragDelta_;
    Vec2 dragTotal_;
    bool enabled_ = true;
    bool backPressed_ = false;
};

} // namespace annals

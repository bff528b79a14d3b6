#pragma once

#include "Host/Base/Geometry.h"

#include <string_view>

namespace annals {

/// Implemented by a component that follows the pointer on its own node, as a button does to look pressed.
class PointerListener {
public:
    virtual void onPress(bool /*pressed*/) {}
    virtual void onClick() {}

protected:
    ~PointerListener() = default;
};

/// Implemented by a component that is moved by drags. A drag goes to the nearest one on the touched node or above
/// it that takes the player's drags, unless the touched node has drag triggers of its own and no listener. Distances
/// are on the screen.
class DragListener {
public:
    /// Whether the player's drags and wheel are its own; when not, they pass on to a listener above, as over a strip
    /// that only the game moves.
    virtual bool takesDrags() const { return true; }
    /// The pointer has gone down or up somewhere in the listener's care.
    virtual void onHold(bool held) = 0;
    virtual void onDrag(Vec2 moved) = 0;
    virtual void onWheel(Vec2 notches) = 0;

protected:
    ~DragListener() = default;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// Implemented by a component that takes the keyboard through `Input::focus`.
class KeyListener {
public:
    /// Typed or pasted text.
    virtual void onText(std::string_view text) = 0;
    /// What an input method is still composing; empty when it has finished.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(EditKey key) = 0;
    virtual void onBlur() = 0;

protected:
    ~KeyListener() = default;
};

} // namespace annals

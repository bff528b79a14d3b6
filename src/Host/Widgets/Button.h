#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/InputListener.h"
#include "Host/Widgets/Uncloned.h"

#include <string>
#include <vector>

namespace annals {

class Sprite;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

/// Gives the sprite of its node the looks of a button. How it looks and whether it takes taps are set apart.
/// The one replaceable click handler is the collider's.
class Button final : public Cloneable<Button>, public PointerListener {
public:
    void setNormalSprite(std::string_view name);

    /// The state that the game has set. A finger changes the look for a while, never the state.
    ButtonState state() const { return state_; }
    void setState(ButtonState state);
    void setTappable(bool tappable);

    /// Delegates accumulate, and run after the click handler.
    void addDelegate(Action delegate);

    void read(const Attributes& attributes) override;
    void onPress(bool pressed) override;

private:
    void showLook();
    std::vector<Ref<Sprite>> faces() const;

    ButtonState state_ = ButtonState::Normal;
    std::string pressedSprite_;
    std::string disabledSprite_;
    Uncloned<std::vector<Ref<Sprite>>> held_;
};

/// Sets the look of the node's button and whether its collider takes taps.
void EnableButton(const Ref<Node>& node, ButtonState state, bool tappable);

} // namespace annals

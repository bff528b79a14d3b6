/*
 * Shows a button's state through the Sprite on its node and leaves clicks to the node's Collider.
 * A press is a passing effect laid over the sprites, apart from the stored state. The sprites
 * being held are remembered until the next press or release.
 */
#include "Host/Widgets/Button.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/Node.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

void Button::setNormalSprite(std::string_view name)
{
    node()->getOrAdd<Sprite>()->setSprite(name);
}

void Button::setState(ButtonState state)
{
    state_ = state;
    showLook();
}

void Button::setTappable(bool tappable)
{
    node()->getOrAdd<Collider>()->setEnabled(tappable);
}

void Button::addDelegate(Action delegate)
{
    node()->getOrAdd<Collider>()->addTrigger(EventConst::onClick, std::move(delegate));
}

void Button::read(const Attributes& attributes)
{
    // Both pictures are read before the state, because showLook uses them at once.
    attributes.read("pressed", pressedSprite_);
    attributes.read("disabled", disabledSprite_);
    if (attributes.choose("state", state_, {"normal", "hover", "pressed", "disabled"}))
        showLook();
}

void Button::onPress(bool pressed)
{
    // The remembered sprites are released, not a fresh list, so one whose child has since left the
    // node does not stay held.
    for (const Ref<Sprite>& sprite : held_)
        sprite->setHeld(false);
    held_.clear();
    if (pressed)
        held_ = faces();
    for (const Ref<Sprite>& sprite : held_)
        sprite->setHeld(true);
}

void Button::showLook()
{
    const Ref<Sprite> sprite = node()->get<Sprite>();
    if (state_ == ButtonState::Disabled)
        sprite->setLook(Sprite::Look::Disabled, disabledSprite_);
    else if (state_ == ButtonState::Pressed)
        sprite->setLook(Sprite::Look::Pressed, pressedSprite_);
    else
        sprite->setLook(Sprite::Look::Normal);
}

/// A held button shows it on its own picture and on those of its children, which may cover it whole (a hero's
/// card draws its frame and face over the button's own).
std::vector<Ref<Sprite>> Button::faces() const
{
    std::vector<Ref<Sprite>> faces{node()->get<Sprite>()};
    // A direct child with its own collider is passed over, and deeper descendants are not looked
    // at.
    for (const Ref<Node>& child : node()->children())
        if (!child->get<Collider>())
            faces.push_back(child->get<Sprite>());
    return faces;
}

void EnableButton(const Ref<Node>& node, ButtonState state, bool tappable)
{
    // Unlike setTappable, this adds no collider, so the node must already have both components.
    node->get<Button>()->setState(state);
    node->get<Collider>()->setEnabled(tappable);
}

} // namespace annals

#include "Host/Widgets/Toggle.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Scene.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

void Toggle::setValue(bool on)
{
    if (on == value_)
        return;
    value_ = on;
    show();
    if (on)
        for (const Ref<Toggle>& rival : rivals())
            rival->setValue(false);
    // A rival's handler may have changed this one again.
    if (value_ == on && !destroyed())
        onChange(on);
}

void Toggle::read(const Attributes& attributes)
{
    attributes.read("value", value_);
    attributes.read("group", group_);
    attributes.read("mark", mark_);
    attributes.read("on", onSprite_);
}

void Toggle::onClick()
{
    setValue(!value_ || !group_.empty());
}

void Toggle::show()
{
    node()->find(mark_)->setActive(value_);
    const Ref<Sprite> sprite = node()->get<Sprite>();
    if (value_)
        sprite->setLook(Sprite::Look::On, onSprite_);
    else
        sprite->setLook(Sprite::Look::Normal);
}

std::vector<Ref<Toggle>> Toggle::rivals() const
{
    if (group_.empty())
        return {};
    for (Ref<Node> scope = node()->parent(); scope && scope != scene()->uiRoot(); scope = scope->parent()) {
        std::vector<Ref<Toggle>> found = scope->getInChildren<Toggle>(true);
        std::erase_if(
            found, [this](const Ref<Toggle>& other) { return other.get() == this || other->group_ != group_; });
        if (!found.empty())
            return found;
    }
    return {};
}

} // namespace annals

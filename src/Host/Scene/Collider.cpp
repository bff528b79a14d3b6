#include "Host/Scene/Collider.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/Panel.h"

#include <algorithm>

namespace annals {

Rect Collider::area() const
{
    // A scroll view takes touches where it shows, wherever its node has been moved to.
    const Ref<Panel> panel = node()->get<Panel>();
    return (panel ? panel->clipRegion() : node()->rect()).grown(padding);
}

void Collider::addTrigger(EventConst event, Action handler)
{
    std::erase_if(triggers_, [](const Trigger& trigger) { return !trigger.handler; });
    triggers_.push_back({event, std::move(handler)});
}

bool Collider::handles(EventConst event) const
{
    if (event == EventConst::onClick && click_)
        return true;
    return std::ranges::any_of(triggers_, [&](const Trigger& each) { return each.event == event && each.handler; });
}

void Collider::raise(EventConst event)
{
    // A handler may add or replace handlers; those are for the next event.
    const std::vector<Trigger> triggers = triggers_;
    if (event == EventConst::onClick)
        click_();
    for (const Trigger& trigger : triggers)
        if (trigger.event == event && !destroyed())
            trigger.handler();
}

void Collider::read(const Attributes& attributes)
{
    attributes.read("padding", padding);
    if (bool tappable = true; attributes.read("tappable", tappable))
        setEnabled(tappable);
}

std::unique_ptr<Component> Collider::clone() const
{
    auto copy = std::make_unique<Collider>();
    copy->padding = padding;
    copy->setEnabled(enabled());
    return copy;
}

} // namespace annals

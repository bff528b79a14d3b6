#include "Host/Widgets/Pager.h"

#include "Host/Scene/Node.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>

namespace annals {

namespace {

/// A flick counts as the distance that it would cover in this time, up to a little more than half a page.
constexpr float flickSeconds = 0.4f;
constexpr float flickReach = 0.55f;

} // namespace

void Pager::centreOn(const Ref<Node>& page)
{
    if (!page)
        return;
    // The pages must be in their places before one is measured.
    view()->moveRelative({});
    view()->glide(-offsetOf(page), owned([this, page] { onCentre(page); }));
}

void Pager::start()
{
    view()->onLetGo = owned([this](Vec2 velocity) { letGo(velocity); });
}

void Pager::letGo(Vec2 velocity)
{
    const Vec2 reach = view()->viewport().size() * flickReach;
    const Vec2 ahead = -velocity * flickSeconds;
    centreOn(nearestTo({std::clamp(ahead.x, -reach.x, reach.x), std::clamp(ahead.y, -reach.y, reach.y)}));
}

Ref<ScrollView> Pager::view() const
{
    return node()->getInParents<ScrollView>();
}

/// From the middle of the view, in its space.
Vec2 Pager::offsetOf(const Ref<Node>& page) const
{
    const Ref<ScrollView> scroller = view();
    return scroller->alongAxes(scroller->node()->toLocal(page->worldRect().centre()) - scroller->viewport().centre());
}

Ref<Node> Pager::nearestTo(Vec2 offset) const
{
    std::vector<Ref<Node>> pages = node()->children();
    std::erase_if(pages, [](const Ref<Node>& page) { return !page->activeSelf(); });
    if (pages.empty())
        return {};
    return std::ranges::min(pages, {}, [&](const Ref<Node>& page) { return (offsetOf(page) - offset).length(); });
}

} // namespace annals

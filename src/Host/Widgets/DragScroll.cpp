#include "Host/Widgets/DragScroll.h"

#include "Host/Scene/Node.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>

namespace annals {

Ref<ScrollView> DragScroll::scrollView() const
{
    if (given_)
        return given_.get();
    return node()->getInParents<ScrollView>();
}

void DragScroll::onHold(bool held)
{
    // Whatever was taken hold of is let go, even if the node has been moved or switched off since.
    for (const Ref<ScrollView>& view : std::exchange<std::vector<Ref<ScrollView>>>(held_, {}))
        view->onHold(false);
    if (!held)
        return;
    held_ = targets();
    for (const Ref<ScrollView>& view : held_)
        view->onHold(true);
}

void DragScroll::onDrag(Vec2 moved)
{
    for (const Ref<ScrollView>& view : targets()) {
        if (std::ranges::find(held_, view) == held_.end()) {
            held_.push_back(view);
            view->onHold(true);
        }
        view->onDrag(moved);
    }
}

void DragScroll::onWheel(Vec2 notches)
{
    for (const Ref<ScrollView>& view : targets())
        view->onWheel(notches);
}

/// Only one listener of a node is told of a drag, so it acts for the others too.
std::vector<Ref<ScrollView>> DragScroll::targets() const
{
    std::vector<Ref<ScrollView>> views;
    for (const Ref<Component>& component : node()->components()) {
        const auto* link = dynamic_cast<DragScroll*>(component.get());
        if (link && link->enabled() && std::ranges::count(views, link->scrollView()) == 0)
            views.push_back(link->scrollView());
    }
    return views;
}

} // namespace annals

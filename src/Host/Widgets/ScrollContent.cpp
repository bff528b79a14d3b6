/*
 * Measures how far the content below a node reaches, by walking its active descendants and uniting
 * their boxes. Each step down multiplies in the child's local transform, so the box comes out in
 * the starting node's space. It counts what is arranged at that moment, so settleBelow has to run
 * first where arranging is still due.
 */
#include "Host/Widgets/ScrollContent.h"

#include "Host/Scene/Collider.h"
#include "Host/Scene/Node.h"
#include "Host/Scene/Panel.h"

namespace annals {

namespace {

void include(std::optional<Rect>& bounds, const Affine& transform, const std::optional<Rect>& area)
{
    if (!area || area->empty())
        return;
    const Rect box = transform.bounds(*area);
    bounds = bounds ? bounds->united(box) : box;
}

void measure(const Ref<Node>& node, const Affine& transform, std::optional<Rect>& bounds);

void measureBelow(const Ref<Node>& node, const Affine& transform, std::optional<Rect>& bounds)
{
    if (const ScrollContent* content = node->get<ScrollContent>().get(); content && content->enabled()) {
        include(bounds, transform, content->extent());
        if (content->extentIsWhole())
            return;
    }
    for (const Ref<Node>& child : node->children())
        if (child->activeSelf())
            measure(child, transform * child->localTransform(), bounds);
}

void measure(const Ref<Node>& node, const Affine& transform, std::optional<Rect>& bounds)
{
    // What the panel cuts off is out of sight, so its clip region stands for the whole subtree.
    if (const Panel* panel = node->get<Panel>().get(); panel && panel->clips)
        return include(bounds, transform, panel->clipRegion());
    if (Visual* visual = node->get<Visual>().get(); visual && visual->enabled())
        include(bounds, transform, visual->bounds());
    if (node->get<Collider>())
        include(bounds, transform, node->rect());
    measureBelow(node, transform, bounds);
}

} // namespace

void ScrollContent::centreAt(const Ref<Node>& child, Vec2 place)
{
    // The position is what remains after the child's own scale and rotation have carried its
    // centre off: with a centre at x 10, a scale of 2 and a place at 100, it becomes 80.
    child->setPosition(place - child->localTransform().applyToVector(child->rect().centre()));
}

std::optional<Rect> contentBounds(const Ref<Node>& node)
{
    std::optional<Rect> bounds;
    // The walk begins below the node, because measure would stop at the node's own clipping panel
    // and return the clip region as the content.
    measureBelow(node, {}, bounds);
    return bounds;
}

void settleBelow(const Ref<Node>& node)
{
    for (const Ref<ScrollContent>& content : node->getInChildren<ScrollContent>())
        if (ScrollContent* live = content.get(); live && live->enabled())
            live->settle();
}

} // namespace annals

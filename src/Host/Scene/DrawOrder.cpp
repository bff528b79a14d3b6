/*
 * Walks the node tree, handing each node the key, transform, clip and alpha gathered on the way
 * down. `visuals` sorts the entries for drawing, and `topCollider` keeps the frontmost one under a
 * point. Both rely on the same walk and key, so drawing and hitting agree on what is in front.
 */
#include "Host/Scene/DrawOrder.h"

#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"

#include <algorithm>

namespace annals {
namespace {

// Layers below GameMask share camera 0, so UI (5) and Widgets (8) do not outrank each other here.
int cameraOf(CameraLayer layer)
{
    return layer >= CameraLayer::GameMask ? static_cast<int>(layer) : 0;
}

} // namespace

DrawOrder::Entry DrawOrder::enter(Node& node, const Entry& parent)
{
    Entry entry = parent;
    entry.node = &node;
    entry.transform = parent.transform * node.localTransform();
    entry.alpha *= node.alpha();
    // A child can rise above its parent's camera but not drop below it: under UIGuide (11), a UI
    // child stays at 11.
    entry.key.camera = std::max(parent.key.camera, cameraOf(node.layer()));
    entry.key.widgetDepth = std::max(parent.key.widgetDepth, node.depth());

    const Panel* panel = node.panel_;
    if (!panel || !panel->enabled())
        return entry;
    entry.key.layer = panel->sortingLayer.value_or(parent.key.layer);
    entry.key.order = panel->sortingOrder.value_or(parent.key.order);
    entry.key.panelDepth = panel->depth.value_or(parent.key.panelDepth);
    if (panel->clips)
        entry.clip = parent.clip.intersected(entry.transform.bounds(panel->clipRegion()));
    return entry;
}

template <class Visit>
void DrawOrder::walk(Node& node, const Entry& parent, Visit& visit)
{
    if (!node.activeSelf())
        return;
    const Entry entry = enter(node, parent);
    if (entry.clip.empty())
        return;
    for (const auto& child : node.children_)
        if (child->behind())
            walk(*child, entry, visit);
    // Visiting between the two loops makes the walk itself run back to front among equal keys.
    visit(entry);
    for (const auto& child : node.children_)
        if (!child->behind())
            walk(*child, entry, visit);
}

std::vector<DrawOrder::Entry> DrawOrder::visuals(Node& root)
{
    std::vector<Entry> entries;
    auto collect = [&](const Entry& entry) {
        if (const Visual* visual = entry.node->visual_; visual && visual->enabled() && entry.alpha > 0)
            entries.push_back(entry);
    };
    walk(root, {.clip = root.rect()}, collect);
    // The sort must be stable, because entries with equal keys rely on their walk order.
    std::ranges::stable_sort(entries, {}, &Entry::key);
    return entries;
}

Node* DrawOrder::topCollider(Node& root, Vec2 place)
{
    Entry top;
    auto consider = [&](const Entry& entry) {
        const Collider* collider = entry.node->collider_;
        // An equal key replaces the earlier find, since later in the walk means further in front.
        if (!collider || !collider->enabled() || !entry.clip.contains(place) || (top.node && entry.key < top.key))
            return;
        // A transform scaled to nothing has no inverse, so such a node cannot be hit.
        if (entry.transform.determinant() != 0 && collider->area().contains(entry.transform.inverse().apply(place)))
            top = entry;
    };
    walk(root, {.clip = root.rect()}, consider);
    return top.node;
}

} // namespace annals

/*
 * Renumbers the sorting keys of panels and the depths of widgets in a tree, and finds the highest
 * key in use. Panel order and panel depth share the same helpers, which take the field to work on
 * as a member pointer. Renumbering gathers the old numbers, ranks them and writes the ranks back,
 * so equal numbers stay equal and gaps close.
 */
#include "Host/Scene/Sorting.h"

#include "Host/Scene/Panel.h"

#include <algorithm>

namespace annals {
namespace {

using PanelKey = std::optional<int> Panel::*;

/// Gives each distinct number its rank, counted from `first`.
class Ranking {
public:
    // Sorted and without duplicates, a number's index is its rank: 10, 3, 10 with `first` 5
    // becomes 3, 10, so 3 maps to 5 and 10 to 6.
    Ranking(std::vector<int> numbers, int first)
        : numbers_(std::move(numbers))
        , first_(first)
    {
        std::ranges::sort(numbers_);
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
    }

    // The number must be one of those ranked; another would get the rank of the next higher one.
    int operator()(int number) const
    {
        return first_ + static_cast<int>(std::ranges::lower_bound(numbers_, number) - numbers_.begin());
    }

private:
    std::vector<int> numbers_;
    int first_;
};

// Lists a node before its children, which `SortUIWidgetDepth` relies on.
void collectNodes(const Ref<Node>& node, std::vector<Node*>& nodes)
{
    nodes.push_back(node.get());
    for (const Ref<Node>& child : node->children())
        collectNodes(child, nodes);
}

/// The outermost panels of a tree take a key even if they had none; the others go on inheriting theirs.
void renumberPanels(const Ref<Node>& tree, PanelKey key, int first)
{
    std::vector<Panel*> keyed;
    std::vector<int> numbers;
    for (const Ref<Panel>& handle : tree->getInChildren<Panel>(true)) {
        Panel& panel = *handle.get();
        const Ref<Node> enclosing = panel.node()->parent()->getInParents<Panel>()->node();
        if (!(panel.*key) && enclosing->isWithin(tree))
            continue;
        keyed.push_back(&panel);
        // A key that is not set counts as 0, here and in the lookup below, so the panel finds its
        // own number in the ranking.
        numbers.push_back((panel.*key).value_or(0));
    }
    const Ranking rank(std::move(numbers), first);
    for (Panel* panel : keyed)
        panel->*key = rank((panel->*key).value_or(0));
}

int highest(const Ref<Node>& tree, PanelKey key)
{
    // An empty optional compares below every number, so unset keys never win: a tree whose only
    // key is -3 gives -3, not 0.
    std::optional<int> best;
    for (const Ref<Panel>& panel : tree->getInChildren<Panel>(true))
        if (const Panel* live = panel.get())
            best = std::max(best, live->*key);
    return best.value_or(0);
}

} // namespace

// Nested and inactive panels are set too, so none of them inherits its layer afterwards.
void SortingLayer(const Ref<Node>& tree, LayerName layer)
{
    for (const Ref<Panel>& panel : tree->getInChildren<Panel>(true))
        panel->sortingLayer = layer;
}

void SortRendererOrder(const Ref<Node>& tree, int first)
{
    renumberPanels(tree, &Panel::sortingOrder, first);
}

void SortUIPanelDepth(const Ref<Node>& tree, int first)
{
    renumberPanels(tree, &Panel::depth, first);
}

void SortUIWidgetDepth(const Ref<Node>& tree, int first)
{
    if (!tree)
        return;
    std::vector<Node*> nodes;
    collectNodes(tree, nodes);

    // Parents come first, so each node is ranked by the depth at which it is really drawn.
    std::vector<int> depths;
    // With depths 5, 2 and 7 from parent to grandchild, the child is lifted to 5; ranked from 10
    // they become 10, 10 and 11.
    for (Node* node : nodes) {
        if (node != tree.get())
            node->setDepth(std::max(node->depth(), node->parent()->depth()));
        depths.push_back(node->depth());
    }
    const Ranking rank(std::move(depths), first);
    for (Node* node : nodes)
        node->setDepth(rank(node->depth()));
}

int GetMaxPanelOrder(const Ref<Node>& tree)
{
    return highest(tree, &Panel::sortingOrder);
}

int GetMaxPanelDepth(const Ref<Node>& tree)
{
    return highest(tree, &Panel::depth);
}

} // namespace annals

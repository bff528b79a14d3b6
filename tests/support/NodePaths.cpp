/*
 * Translates between slash-separated paths and scene nodes. The lookup goes down one step at a
 * time and tries siblings of one name in order, preferring a path that ends at an active node. The
 * opposite direction writes steps the lookup can read, and the error text repeats the lookup on
 * shorter paths.
 */
#include "support/NodePaths.h"

#include "Tables/Numeral.h"

#include <fmt/format.h>

#include <algorithm>

namespace annals {

namespace {

std::vector<Ref<Node>> childrenNamed(const Ref<Node>& parent, std::string_view name)
{
    std::vector<Ref<Node>> children = parent->children();
    std::erase_if(children, [&](const Ref<Node>& child) { return child->name() != name; });
    return children;
}

std::vector<Ref<Node>> candidatesFor(const Ref<Node>& parent, std::string_view step)
{
    const std::size_t bracket = step.rfind('[');
    std::vector<Ref<Node>> named = childrenNamed(parent, step);
    // The whole step counts as a name first, so a node really called "Row[2]" wins over the third
    // "Row".
    if (!named.empty() || bracket == std::string_view::npos || !step.ends_with(']'))
        return named;
    named = childrenNamed(parent, step.substr(0, bracket));
    // In "Row[2]" the bracket is at 3 and the size is 6, so one character from position 4 is
    // parsed.
    const auto index = parseNumeral<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
    if (!index || *index >= named.size())
        return {};
    return {named[*index]};
}

} // namespace

Ref<Node> nodeAt(const Ref<Node>& root, std::string_view path)
{
    while (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.empty())
        return root;

    const std::string_view step = path.substr(0, path.find('/'));
    Ref<Node> hidden;
    for (const Ref<Node>& candidate : candidatesFor(root, step)) {
        Ref<Node> found = nodeAt(candidate, path.substr(step.size()));
        if (found->activeInHierarchy())
            return found;
        // The first inactive match is the fallback when no candidate leads to an active node.
        if (!hidden)
            hidden = found;
    }
    return hidden;
}

std::string stepTo(const Ref<Node>& node)
{
    const std::vector<Ref<Node>> namesakes = childrenNamed(node->parent(), node->name());
    // The list includes the node itself, so one entry means the bare name is unambiguous.
    if (namesakes.size() < 2)
        return node->name();
    return fmt::format("{}[{}]", node->name(), std::ranges::find(namesakes, node) - namesakes.begin());
}

std::string pathTo(const Ref<Node>& node)
{
    const Ref<Node> parent = node->parent();
    if (!parent)
        return {};
    // The root's own name is left out, because lookups start below it.
    return parent->parent() ? pathTo(parent) + "/" + stepTo(node) : stepTo(node);
}

std::string whyMissing(const Ref<Node>& root, std::string_view path)
{
    std::string_view known = path;
    // "A/B/C" shrinks to "A/B", "A" and then the empty path, which yields the root and ends the
    // loop.
    while (!known.empty() && !nodeAt(root, known))
        known = known.substr(0, known.find('/') == std::string_view::npos ? 0 : known.rfind('/'));
    std::vector<std::string> names;
    for (const Ref<Node>& child : nodeAt(root, known)->children())
        names.push_back(stepTo(child));
    return fmt::format(
        "there is no node \"{}\"; \"{}\" holds: {}", path, known.empty() ? "UIRoot" : known, fmt::join(names, ", "));
}

} // namespace annals

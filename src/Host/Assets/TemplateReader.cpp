/*
 * Builds a tree of nodes from an expanded template. read gets the elements from the expander, and
 * build turns each into a node, the parent before its children. For each node the attributes are
 * gathered first, styles before the element's own; then place, components and anchors read from
 * that one set, and whatever is left unread is reported. Problems go to the log with the
 * template's name and the node's path, and building carries on.
 */
#include "Host/Assets/TemplateReader.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/ComponentKinds.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace annals {
namespace {

// Styles may nest from level 0 to this one; beyond it, a style is taken to build on itself.
constexpr int deepestStyle = 8;

void readPivot(Node& node, const Attributes& attributes)
{
    // Two fractions put the origin anywhere: "0.5 0.3" is in the middle, three tenths up from the bottom edge.
    if (std::string text;
        attributes.read("pivot", text) && !text.empty() && (std::isdigit(text[0]) || text[0] == '.')) {
        if (Vec2 fraction; attributes.read("pivot", fraction))
            node.setPivot(fraction);
        return;
    }
    // Place 4 is the centre, which holds without the attribute. The names run row by row from the
    // bottom, so "top-left", number 6, is row 2 and column 0, and the pivot becomes (0, 1).
    int place = 4;
    attributes.choose("pivot", place,
        {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"});
    const auto [row, column] = std::div(place, 3);
    node.setPivot({static_cast<float>(column) / 2, static_cast<float>(row) / 2});
}

// The fallback is handed in as the variable to fill, so it is what comes back when read leaves it
// alone.
template <class T>
T valueOf(const Attributes& attributes, std::string_view name, T fallback = {})
{
    attributes.read(name, fallback);
    return fallback;
}

void readPlace(Node& node, const Attributes& attributes, int repetition)
{
    const auto pair = [&](std::string_view x, std::string_view y) {
        return Vec2{valueOf<float>(attributes, x), valueOf<float>(attributes, y)};
    };
    // Copies made by a Repeat are spaced by the step: x="10" dx="40" puts the third one,
    // repetition 2, at 90.
    node.setPosition(pair("x", "y") + pair("dx", "dy") * static_cast<float>(repetition));
    node.setSize(pair("w", "h"));
    node.setRotation(valueOf<float>(attributes, "rotation"));
    node.setScale(valueOf(attributes, "scale", Vec2{1, 1}));
    node.setTurned(valueOf<bool>(attributes, "turned"));
    node.setActive(valueOf(attributes, "active", true));
    node.setAlpha(valueOf(attributes, "alpha", 1.f));
    node.setDepth(valueOf<int>(attributes, "depth"));
    node.setBehind(valueOf<bool>(attributes, "behind"));
    readPivot(node, attributes);
}

// The attribute names for one direction, so that readAnchor serves both the horizontal and the
// vertical.
struct Axis {
    std::string_view position, step, size, low, high;
};

Anchor readAnchor(const Attributes& attributes, const Axis& axis, int repetition, bool fillsByDefault)
{
    // "fill" sets the distance for both edges, and an edge's own attribute overrides it: fill="8"
    // top="20" gives 8 on three sides and 20 at the top.
    const auto all = valueOf<std::optional<float>>(attributes, "fill");
    Anchor anchor{valueOf(attributes, axis.low, all), valueOf(attributes, axis.high, all)};
    const bool placed =
        anchor || attributes.has(axis.position) || attributes.has(axis.size) || attributes.has(axis.step);
    // This is decided for each axis alone: a Label with nothing but an "h" still fills its
    // parent's width.
    if (!placed && fillsByDefault)
        return {0.f, 0.f};

    // Both values are distances from the parent's edges, so moving by the step adds to one and
    // takes from the other, which keeps the size. left="10" right="100" dx="30" gives 70 and 40 at
    // repetition 2.
    const float shift = valueOf<float>(attributes, axis.step) * static_cast<float>(repetition);
    if (anchor.low)
        *anchor.low += shift;
    if (anchor.high)
        *anchor.high -= shift;
    return anchor;
}

Anchors readAnchors(const Attributes& attributes, const Element& element)
{
    constexpr std::string_view fillingTags[] = {
        "Node", "Panel", "Collider", "Label", "Fill", "Grid", "Pager", "ScrollView", "RecyclingList", "DragScroll"};
    const bool fills = std::ranges::find(fillingTags, element.tag) != std::end(fillingTags);
    Anchors anchors{readAnchor(attributes, {"x", "dx", "w", "left", "right"}, element.repetition, fills),
        readAnchor(attributes, {"y", "dy", "h", "bottom", "top"}, element.repetition, fills)};
    // The attribute names two positions, but the span takes a start and a length: "20 80" becomes
    // 20 and 60.
    if (const auto band = valueOf<std::optional<Vec2>>(attributes, "hang"))
        anchors.vertical.hang = Anchor::Span{band->x, band->y - band->x};
    return anchors;
}

// Attaches the components of all the tags, each kind once and in the order of first mention: a
// Button with="Collider" gets a single Collider. An unknown tag is reported and adds nothing;
// "Node" is the one tag that may stand for no component.
void addComponents(
    Node& node, const std::string& tags, const Attributes& attributes, const Attributes::Complaint& complain)
{
    std::vector<std::string_view> kinds;
    for (const std::string_view tag : wordsOf(tags)) {
        if (tag != "Node" && componentsOf(tag).empty())
            complain(fmt::format("unknown element \"{}\"", tag));
        for (const std::string_view kind : wordsOf(componentsOf(tag)))
            if (std::ranges::find(kinds, kind) == kinds.end())
                kinds.push_back(kind);
    }
    // Every component is in place before any reads, so that one can set another up.
    for (const std::string_view kind : kinds)
        node.attach(makeComponent(kind));
    for (const Ref<Component>& component : node.components())
        component.get()->read(attributes);
}

} // namespace

TemplateReader::TemplateReader(Scene& scene)
    : scene_(scene)
    , styles_(scene.log, scene.assets.folder / "Styles")
    , expander_(scene.log, scene.assets.folder)
{
}

std::unique_ptr<Node> TemplateReader::read(std::string_view name)
{
    const std::optional<Element> element = expander_.expand(name);
    if (!element)
        return nullptr;
    auto root = std::make_unique<Node>();
    root->scene_ = &scene_;
    build(*root, *element, name);
    return root;
}

void TemplateReader::build(Node& node, const Element& element, std::string_view source)
{
    // The path is worked out at the time of a complaint, so problems with styles are reported
    // before the node has its name.
    const Attributes::Complaint complain = [&](std::string_view problem) {
        scene_.log.error("Template {}, {}: {}", source, node.path(), problem);
    };

    // The styles go in first, wherever "style" stands among the attributes, so that the element's
    // own values override them.
    Attributes attributes(complain);
    for (const auto& [name, value] : element.attributes)
        if (name == "style")
            applyStyles(attributes, value, complain, 0);
    for (const auto& [name, value] : element.attributes)
        attributes.set(name, styles_.resolve(value), name == "style");

    node.setName(valueOf(attributes, "name", element.tag));
    readPlace(node, attributes, element.repetition);
    // "with" lists further elements whose components join those of the tag.
    addComponents(node, element.tag + " " + valueOf<std::string>(attributes, "with"), attributes, complain);
    node.setAnchors(readAnchors(attributes, element));
    // This has to follow all the reading above, or attributes still to be read would be reported.
    attributes.complainOfUnread();

    // The children come last, so a component cannot find the template's child nodes while it reads
    // its attributes.
    for (const Element& child : element.children)
        build(node.adopt(std::make_unique<Node>()), child, source);
}

// Applies the styles from left to right, so a later name overrides an earlier one. Within a style,
// those it builds on go in first and its own settings on top, wherever its "style" setting stands.
void TemplateReader::applyStyles(
    Attributes& attributes, std::string_view names, const Attributes::Complaint& complain, int level)
{
    for (const std::string_view name : wordsOf(names)) {
        const Styles::Settings* style = styles_.style(name);
        // The level ends the recursion for a style that builds on itself; the other names in the
        // list are still applied.
        if (!style || level > deepestStyle) {
            complain(fmt::format("the style \"{}\" is unknown or builds on itself", name));
            continue;
        }
        for (const auto& [key, value] : *style)
            if (key == "style")
                applyStyles(attributes, value, complain, level + 1);
        for (const auto& [key, value] : *style)
            attributes.set(key, styles_.resolve(value), true);
    }
}

} // namespace annals

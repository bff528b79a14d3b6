/*
 * Works out between which heights the top-level elements of an SVG may paint, and cuts from the
 * file's text those that miss a band of rows. The constructor parses the text once and turns the
 * top-level nodes, apart from plain text, into ranges of bytes with ranges of heights. The heights
 * come from a recursive walk that carries the transform and the stroke width down through groups.
 * An element or transform that the walk does not recognise counts as painting anywhere. Offsets
 * are stored rather than text, so the later calls must be given the same text again.
 */
#include "Host/Platform/SvgLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <pugixml.hpp>

namespace annals {

namespace {

constexpr float far = std::numeric_limits<float>::infinity();

/// x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    // The default is the identity, which is what an empty transform list and the outermost call of
    // reachOf start from.
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // The right operand acts on a point first, despite its name. With translate(0 10) on the left
    // and scale(2) on the right, y = 3 becomes 2 * 3 + 10 = 16.
    Matrix operator*(const Matrix& then) const
    {
        return {a * then.a + c * then.b, b * then.a + d * then.b, a * then.c + c * then.d, b * then.c + d * then.d,
            a * then.e + c * then.f + e, b * then.e + d * then.f + f};
    }
    float yOf(float x, float y) const { return b * x + d * y + f; }
    /// How much a length may grow.
    float stretch() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
};

/// The heights between which something paints; `anywhere` when that is not known.
struct Reach {
    // Top starts below bottom, so the first point sets both. A reach left like this touches no
    // finite band, and widening it by a finite margin does not change that.
    float top = far;
    float bottom = -far;
    bool anywhere = false;

    void add(const Reach& other)
    {
        // Once set, this stays set: one child that may paint anywhere makes its whole group do so.
        // The heights no longer matter then, as the constructor replaces them.
        anywhere |= other.anywhere;
        top = std::min(top, other.top);
        bottom = std::max(bottom, other.bottom);
    }
};

/// Numbers one after another, apart by spaces or commas.
class Numbers {
public:
    explicit Numbers(std::string_view text)
        : text_(text)
    {
    }

    std::optional<float> next()
    {
        while (at_ < text_.size()
            && (text_[at_] == ' ' || text_[at_] == ',' || text_[at_] == '\n' || text_[at_] == '\t'
                || text_[at_] == '\r'))
            ++at_;
        float value = 0;
        const char* start = text_.data() + at_;
        const auto [end, error] = std::from_chars(start, text_.data() + text_.size(), value);
        // The parser also reads "inf" and "nan", which would spoil every later minimum and
        // maximum, so they count as unreadable. The position then stays at the unreadable text,
        // and done() stays false.
        if (error != std::errc{} || !std::isfinite(value))
            return std::nullopt;
        // Moving just past the number lets the next one follow without a separator: "1-2" gives 1
        // and -2, and "0.5.5" gives 0.5 and 0.5.
        at_ += std::size_t(end - start);
        return value;
    }

    /// The letter of a path's next command, if one comes before the next number.
    std::optional<char> command()
    {
        while (at_ < text_.size()
            && (text_[at_] == ' ' || text_[at_] == ',' || text_[at_] == '\n' || text_[at_] == '\t'
                || text_[at_] == '\r'))
            ++at_;
        // An e belongs to a number's exponent and is no path command, so it is left in place for
        // next() to refuse.
        if (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_])) && text_[at_] != 'e'
            && text_[at_] != 'E')
            return text_[at_++];
        return std::nullopt;
    }

    // Trailing separators do not count as content, so "1 2 " is done after two numbers.
    bool done()
    {
        while (at_ < text_.size()
            && (text_[at_] == ' ' || text_[at_] == ',' || text_[at_] == '\n' || text_[at_] == '\t'
                || text_[at_] == '\r'))
            ++at_;
        return at_ >= text_.size();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

float number(const pugi::xml_node& element, const char* name)
{
    // A missing or unreadable attribute counts as 0, and a unit after the number is ignored:
    // "10px" gives 10.
    return Numbers(element.attribute(name).value()).next().value_or(0.f);
}

/// A transform list, or nothing when it holds what is not understood.
std::optional<Matrix> transformOf(std::string_view text)
{
    Matrix result;
    while (true) {
        // Each round takes one "name(numbers)" off the front of the text. When no bracket is left,
        // only separators may remain.
        const std::size_t open = text.find('(');
        if (open == std::string_view::npos)
            return text.find_first_not_of(" ,\n\t\r") == std::string_view::npos ? std::optional(result) : std::nullopt;
        const std::size_t close = text.find(')', open);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view name = text.substr(0, open);
        name.remove_prefix(std::min(name.find_first_not_of(" ,\n\t\r"), name.size()));
        name = name.substr(0, name.find_last_not_of(" \n\t\r") + 1);
        Numbers numbers(text.substr(open + 1, close - open - 1));
        std::array<float, 6> values{};
        std::size_t count = 0;
        while (count < values.size())
            if (const auto value = numbers.next())
                values[count++] = *value;
            else
                break;
        // Anything left inside the brackets, be it a seventh number or a word, makes the whole
        // list not understood.
        if (!numbers.done())
            return std::nullopt;
        Matrix step;
        if (name == "translate" && (count == 1 || count == 2)) {
            step = {1, 0, 0, 1, values[0], count == 2 ? values[1] : 0};
        } else if (name == "scale" && (count == 1 || count == 2)) {
            step = {values[0], 0, 0, count == 2 ? values[1] : values[0], 0, 0};
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            // Degrees become radians. With a centre, the point is moved so that the centre lies at
            // the origin, turned, and moved back; as the right operand acts first, the product is
            // written in reverse.
            const float radians = values[0] * 3.14159265f / 180;
            const Matrix turn{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
            const Matrix there{1, 0, 0, 1, values[1], values[2]};
            const Matrix back{1, 0, 0, 1, -values[1], -values[2]};
            step = count == 3 ? there * turn * back : turn;
        } else if (name == "matrix" && count == 6) {
            step = {values[0], values[1], values[2], values[3], values[4], values[5]};
        } else {
            return std::nullopt;
        }
        // Multiplying on the right makes the last transform in the list act on the point first, as
        // SVG demands.
        result = result * step;
        text.remove_prefix(close + 1);
    }
}

/// The points through which a path's outline stays: its ends and control points, and room for its arcs.
Reach pathReach(std::string_view data, const Matrix& matrix)
{
    Reach reach;
    // Takes a point in the path's own units and widens the reach by its transformed height. It
    // needs x as well, since a rotation turns width into height.
    const auto point = [&](float x, float y, float room = 0) {
        const float at = matrix.yOf(x, y);
        const float grown = room * matrix.stretch();
        reach.top = std::min(reach.top, at - grown);
        reach.bottom = std::max(reach.bottom, at + grown);
    };
    Numbers numbers(data);
    float x = 0, y = 0, startX = 0, startY = 0;
    // The last control point, which a smooth curve's first one mirrors.
    float controlX = 0, controlY = 0;
    char lastKind = 0;
    char command = 0;
    while (!numbers.done()) {
        // A command's letter may be left out when it repeats, so the previous one stays in force
        // until another appears.
        if (const auto next = numbers.command())
            command = *next;
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = char(std::toupper(static_cast<unsigned char>(command)));
        if (kind == 'Z') {
            // Closing moves the pen back to where the subpath began, from where a following
            // relative command is measured.
            x = startX;
            y = startY;
            lastKind = kind;
            continue;
        }
        // Mirroring applies only after a curve of the same family; otherwise the control point is
        // the pen itself. With the pen at (10, 0) and the last control point at (5, -8), the
        // mirrored one is (15, 8).
        const bool mirrors = (kind == 'T' && (lastKind == 'Q' || lastKind == 'T'))
            || (kind == 'S' && (lastKind == 'C' || lastKind == 'S'));
        if (kind == 'T' || kind == 'S') {
            controlX = mirrors ? 2 * x - controlX : x;
            controlY = mirrors ? 2 * y - controlY : y;
            point(controlX, controlY);
        }
        const std::size_t count = kind == 'H' || kind == 'V' ? 1
            : kind == 'M' || kind == 'L' || kind == 'T'      ? 2
            : kind == 'S' || kind == 'Q'                     ? 4
            : kind == 'C'                                    ? 6
            : kind == 'A'                                    ? 7
                                                             : 0;
        // Either the letter is unknown or numbers came before any command, so nothing certain can
        // be said of the outline.
        if (count == 0)
            return {.anywhere = true};
        std::array<float, 7> values{};
        for (std::size_t index = 0; index < count; ++index) {
            const auto value = numbers.next();
            if (!value)
                return {.anywhere = true};
            values[index] = *value;
        }
        // Relative coordinates are all measured from the pen as it stood before this command, so
        // the base is taken before x and y change.
        const float baseX = relative ? x : 0;
        const float baseY = relative ? y : 0;
        if (kind == 'H') {
            x = baseX + values[0];
        } else if (kind == 'V') {
            y = baseY + values[0];
        } else if (kind == 'A') {
            const float endX = baseX + values[5];
            const float endY = baseY + values[6];
            // The arc stays within its ellipse, which passes through both ends.
            const float room =
                2 * std::max({std::abs(values[0]), std::abs(values[1]), std::hypot(endX - x, endY - y) / 2});
            // An arc of radius 5 from (0, 0) to (0, 6), untransformed, gets a room of 2 * 5 = 10
            // around both ends, hence the heights -10 to 16.
            point(x, y, room);
            point(endX, endY, room);
            x = endX;
            y = endY;
        } else {
            // A curve stays within the hull of its control points, so adding those is enough. The
            // last pair is the end point, which is added below; for C the loop takes the pairs at
            // 0 and 2.
            for (std::size_t index = 0; index + 2 < count; index += 2)
                point(baseX + values[index], baseY + values[index + 1]);
            if (count >= 4) {
                // The pair before the end point is the last control point for S, Q and C alike. T
                // has none of its own and keeps the mirrored one.
                controlX = baseX + values[count - 4];
                controlY = baseY + values[count - 3];
            }
            x = baseX + values[count - 2];
            y = baseY + values[count - 1];
        }
        lastKind = kind;
        point(x, y);
        if (kind == 'M') {
            startX = x;
            startY = y;
            command = relative ? 'l' : 'L'; // pairs after a move draw lines
        }
    }
    return reach;
}

// Gives the heights in the units of the SVG's body. The outer matrix and stroke width come from
// the enclosing groups.
Reach reachOf(const pugi::xml_node& element, const Matrix& outer, float outerStroke)
{
    const std::string_view name = element.name();
    Matrix matrix = outer;
    if (const pugi::xml_attribute transform = element.attribute("transform")) {
        const auto own = transformOf(transform.value());
        if (!own)
            return {.anywhere = true};
        matrix = outer * *own;
    }
    // The widest stroke on the way down counts, even if an inner element asks for a thinner one.
    // An unreadable width counts as infinite.
    float stroke = outerStroke;
    if (const pugi::xml_attribute width = element.attribute("stroke-width"))
        stroke = std::max(stroke, Numbers(width.value()).next().value_or(far));
    // These can change where or whether the content paints, and what they refer to is not looked
    // up.
    if (element.attribute("filter") || element.attribute("clip-path") || element.attribute("mask"))
        return {.anywhere = true};

    Reach reach;
    const auto corner = [&](float x, float y) {
        const float at = matrix.yOf(x, y);
        reach.top = std::min(reach.top, at);
        reach.bottom = std::max(reach.bottom, at);
    };
    if (name == "g") {
        for (const pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element)
                reach.add(reachOf(child, matrix, stroke));
    } else if (name == "rect") {
        const float x = number(element, "x");
        const float y = number(element, "y");
        const float width = number(element, "width");
        const float height = number(element, "height");
        // All four corners are needed, because under a rotation any of them may be the highest or
        // the lowest.
        for (const float across : {x, x + width})
            for (const float down : {y, y + height})
                corner(across, down);
    } else if (name == "circle" || name == "ellipse") {
        const float x = number(element, "cx");
        const float y = number(element, "cy");
        const float across = name == "circle" ? number(element, "r") : number(element, "rx");
        const float down = name == "circle" ? across : number(element, "ry");
        // The corners of the box around the ellipse stay around it under any of these transforms.
        for (const float sideX : {-1.f, 1.f})
            for (const float sideY : {-1.f, 1.f})
                corner(x + sideX * across, y + sideY * down);
    } else if (name == "line") {
        corner(number(element, "x1"), number(element, "y1"));
        corner(number(element, "x2"), number(element, "y2"));
    } else if (name == "path") {
        reach = pathReach(element.attribute("d").value(), matrix);
    } else if (name == "polygon" || name == "polyline") {
        Numbers points(element.attribute("points").value());
        while (const auto x = points.next())
            if (const auto y = points.next())
                corner(*x, *y);
    } else {
        // This also takes in definitions, so that whatever the kept elements refer to stays in the
        // file.
        return {.anywhere = true};
    }
    // A stroke's mitred corners reach out twice its width.
    const float room = 2 * std::max(stroke, 1.f) * matrix.stretch() + 1;
    // Without a stroke width or transform the room is 2 * 1 * 1 + 1 = 3, so a rectangle at y = 10
    // of height 5 reaches from 7 to 18.
    reach.top -= room;
    reach.bottom += room;
    return reach;
}

/// Where a top-level node starts in the file: its own offset is that of its name or its content.
std::size_t startOf(std::string_view svg, const pugi::xml_node& node)
{
    const auto offset = std::size_t(node.offset_debug());
    // The search runs backwards from the name to the bracket that opens the tag: a name at offset
    // 41 gives 40. Text has no bracket, so its own offset serves.
    return node.type() == pugi::node_pcdata ? offset : svg.rfind('<', offset);
}

} // namespace

SvgLayout::SvgLayout(std::string_view svg)
{
    // Nothing is unescaped or converted, so that each node's offset is where it stands in the file.
    pugi::xml_document document;
    // After a failed parse there are no parts, and within() then returns the whole text.
    if (!document.load_buffer(svg.data(), svg.size(), pugi::parse_minimal | pugi::parse_comments | pugi::parse_pi))
        return;
    const pugi::xml_node root = document.child("svg");
    const std::size_t close = svg.rfind("</svg");
    if (!root.first_child() || close == std::string_view::npos)
        return;
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        // Text belongs to no part, so it is always copied along with the gaps.
        if (node.type() == pugi::node_pcdata)
            continue;
        const std::size_t begin = startOf(svg, node);
        // It ends where what follows it begins, but for the blanks between.
        std::size_t end = node.next_sibling() ? startOf(svg, node.next_sibling()) : close;
        while (end > begin && std::isspace(static_cast<unsigned char>(svg[end - 1])) != 0)
            --end;
        // Comments and processing instructions keep the empty reach and so drop out of every band.
        Reach reach = node.type() == pugi::node_element ? reachOf(node, {}, 0) : Reach{};
        if (reach.anywhere)
            reach = {-far, far};
        parts_.push_back({begin, end, reach.top, reach.bottom});
    }
}

// The text must be the one given to the constructor, since the parts are offsets into it. They lie
// in file order without overlapping: for parts at 10 to 20 and 22 to 30, the stretches 0 to 10, 20
// to 22 and from 30 on are always copied.
std::string SvgLayout::within(std::string_view svg, float top, float bottom) const
{
    std::string kept;
    kept.reserve(svg.size());
    std::size_t copied = 0;
    for (const Part& part : parts_) {
        kept.append(svg.substr(copied, part.begin - copied));
        if (part.reaches(top, bottom))
            kept.append(svg.substr(part.begin, part.end - part.begin));
        copied = part.end;
    }
    kept.append(svg.substr(copied));
    return kept;
}

// Uses the same test as within(), so the two agree. It is 0 if the SVG could not be parsed, though
// within() then keeps everything.
std::size_t SvgLayout::keptWithin(float top, float bottom) const
{
    return std::size_t(std::ranges::count_if(parts_, [&](const Part& part) { return part.reaches(top, bottom); }));
}

} // namespace annals

/*
 * Turns a list of pieces into one painted picture for a bone. compose() fetches the pieces through
 * a cache, joins their markup and areas, lets paint() replace the colour placeholders from the
 * skin's palette, and hands the SVG source to Pictures. Two lookups save work: by skin and piece
 * names before painting, and by the finished source after it.
 */
#include "Host/Animation/FigureArt.h"

#include "Host/Animation/XmlFile.h"
#include "Host/Assets/Pictures.h"
#include "Host/Services/Log.h"

#include <cmath>
#include <sstream>

namespace annals {
namespace {

struct Shade {
    std::string_view suffix;
    Color towards;
    float amount;
};

// tools/figures/portraits.py holds the same numbers.
constexpr Shade shades[] = {
    {"-light", Color::rgb(0xfffaeb), 0.3f}, {"-dark", Color::rgb(0x321028), 0.36f}, {"", Color(), 0}};

std::string hexOf(Color colour)
{
    const auto byte = [](float component) { return std::lround(component * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
}

} // namespace

FigureArt::FigureArt(Log& log, std::filesystem::path folder, Pictures& pictures)
    : log_(log)
    , folder_(std::move(folder))
    , pictures_(pictures)
{
}

Cutout FigureArt::compose(const std::vector<std::string>& pieces, const Skin& skin)
{
    std::string name = "Figure " + skin.name;
    std::string markup;
    Rect area;
    for (const std::string& pieceName : pieces) {
        if (const std::optional<Piece>& layer = piece(pieceName)) {
            area = area.empty() ? layer->area : area.united(layer->area);
            markup += layer->markup;
            name += " " + pieceName;
        }
    }
    if (area.empty())
        return {};
    const auto [known, isNew] = composed_.try_emplace(std::move(name));
    if (!isNew)
        return {known->second, area};
    // The area has y up but the markup has y down. The shift brings the area's top left corner to
    // the origin: for a left of -10 and a top of 30 it is (10, 30).
    std::string svg = fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate({} {})">{}</g></svg>)svg",
        area.width(), area.height(), -area.left, area.top, paint(markup, skin));
    // Skins that colour these pieces alike share one picture, and so its textures.
    const std::size_t hash = std::hash<std::string>{}(svg);
    // Different sources can have the same hash, so the text itself is compared.
    for (auto [same, end] = byContent_.equal_range(hash); same != end; ++same)
        if (same->second->source == svg)
            return {known->second = same->second, area};
    known->second = pictures_.add(known->first, std::move(svg));
    // A null picture stays out, because the loop above reads the source of the entries it finds.
    // The name still keeps the null, so it is not tried again.
    if (known->second)
        byContent_.emplace(hash, known->second);
    return {known->second, area};
}

const std::optional<FigureArt::Piece>& FigureArt::piece(const std::string& name)
{
    const auto [entry, isNew] = pieces_.try_emplace(name);
    if (isNew)
        entry->second = readPiece(name);
    return entry->second;
}

std::optional<FigureArt::Piece> FigureArt::readPiece(const std::string& name) const
{
    const XmlFile file(log_, folder_ / (name + ".svg"), "svg");
    if (!file.root())
        return std::nullopt;
    std::vector<float> box;
    if (!file.attributesOf(file.root()).read("viewBox", box) || box.size() != 4) {
        file.complain("the piece has no viewBox");
        return std::nullopt;
    }
    std::ostringstream markup;
    for (const pugi::xml_node element : file.root().children())
        element.print(markup, "", pugi::format_raw);
    // The viewBox gives left, top, width and height with y down: "-10 -30 20 40" becomes left -10,
    // bottom -10, right 10 and top 30.
    return Piece{std::move(markup).str(), {box[0], -box[1] - box[3], box[0] + box[2], -box[1]}};
}

std::string FigureArt::paint(std::string_view markup, const Skin& skin) const
{
    constexpr std::string_view opening = "var(--";
    std::string painted;
    for (;;) {
        const std::size_t start = markup.find(opening);
        // Searching from npos finds nothing, so the one test below also covers markup without a
        // further placeholder.
        const std::size_t end = markup.find(')', start);
        if (end == std::string_view::npos)
            return painted.append(markup);
        painted += markup.substr(0, start);
        painted += hexOf(colourOf(markup.substr(0, end).substr(start + opening.size()), skin));
        markup.remove_prefix(end + 1);
    }
}

Color FigureArt::colourOf(std::string_view placeholder, const Skin& skin) const
{
    for (const auto& [suffix, towards, amount] : shades) {
        // For "cloth-dark" the palette's "cloth" is mixed with the dark shade by 0.36. The empty
        // suffix stands last and fits every name, so a palette colour that is itself called
        // "cloth-dark" is found when there is no "cloth".
        if (!placeholder.ends_with(suffix))
            continue;
        const auto found = skin.palette.find(placeholder.substr(0, placeholder.size() - suffix.size()));
        if (found != skin.palette.end())
            return mixed(found->second, towards, amount);
    }
    log_.error("The skin \"{}\" has no colour \"{}\"", skin.name, placeholder);
    return {};
}

} // namespace annals

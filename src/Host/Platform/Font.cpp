#include "Host/Platform/Font.h"

#include "Host/Platform/Sdl.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

constexpr const char* regularFile = "LXGWWenKai-Regular.ttf";
constexpr const char* boldFile = "LXGWWenKai-Bold.ttf";
constexpr float measuringSize = 1000;
// The bold face is little heavier than the regular one, and is lost inside an outline. A fraction of the size.
constexpr float boldWidening = 0.012f;

// Sizes are whole points; at a quarter of the usual 72 dots per inch a point is a quarter of a pixel.
constexpr int pointsPerPixel = 4;
constexpr unsigned dotsPerInch = 72 / pointsPerPixel;

/// The brush strokes are thin, and would look faint at small sizes if partly covered pixels were not strengthened.
std::uint8_t strengthened(int coverage)
{
    return std::uint8_t(coverage + coverage * (255 - coverage) / 512);
}

} // namespace

class Font::Face {
public:
    explicit Face(std::filesystem::path file)
        : file_(std::move(file))
    {
    }
    Face(const Face&) = delete;

    ~Face()
    {
        if (!font_)
            return;
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    TTF_Font* at(float size)
    {
        const int points = std::max(pointsPerPixel, roundToPixel(size * pointsPerPixel));
        if (!font_)
            open(points);
        else if (points != points_)
            TTF_SetFontSizeDPI(font_, points, dotsPerInch, dotsPerInch);
        points_ = points;
        return font_;
    }

private:
    void open(int points)
    {
        if (TTF_Init() != 0)
            sdl::fail("Cannot draw text");
        font_ = TTF_OpenFontDPI(file_.c_str(), points, dotsPerInch, dotsPerInch);
        if (!font_) {
            TTF_Quit();
            sdl::fail(fmt::format("The font {} is damaged", file_.string()));
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }

    std::filesystem::path file_;
    TTF_Font* font_ = nullptr;
    int points_ = 0;
};

Font::Font(const std::filesystem::path& folder)
    : measuring_(std::make_unique<Face>(folder / regularFile))
    , regular_(std::make_unique<Face>(folder / regularFile))
    , bold_(std::make_unique<Face>(folder / boldFile))
{
    for (const char* file : {regularFile, boldFile})
        if (std::error_code ignored; !exists(folder / file, ignored))
            throw std::runtime_error(
                fmt::format("The font {} is missing: install fonts-lxgw-wenkai", (folder / file).string()));
}

Font::~Font() = default;

std::filesystem::path Font::systemFolder()
{
    return "/usr/share/fonts/truetype/lxgw-wenkai";
}

bool Font::hasGlyph(char32_t character)
{
    return TTF_GlyphIsProvided32(measuring_->at(measuringSize), character) != 0;
}

float Font::advance(char32_t character)
{
    if (const auto known = advances_.find(character); known != advances_.end())
        return known->second;
    int pixels = 0;
    TTF_GlyphMetrics32(measuring_->at(measuringSize), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    return advances_[character] = float(pixels) / measuringSize;
}

Mask Font::rasterise(char32_t character, float size, bool bold)
{
    TTF_Font* font = (bold ? bold_ : regular_)->at(size);
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    if (TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr) != 0)
        return {};
    // In a shaded surface a pixel's index in the palette is its coverage.
    const sdl::Handle<SDL_Surface> cell(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!cell)
        return {};

    const PixelRect cellArea{std::min(left, 0), -std::max(top, TTF_FontAscent(font)), cell->w, cell->h};
    const PixelRect inked = PixelRect{left, -top, right - left, top - bottom}.grown(1).intersected(cellArea);
    if (inked.empty())
        return {};
    Mask mask(inked);
    for (int y = inked.y; y < inked.y + inked.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(cell->pixels) + std::ptrdiff_t{y - cellArea.y} * cell->pitch;
        for (int x = inked.x; x < inked.x + inked.width; ++x)
            mask.at(x, y) = strengthened(row[x - cellArea.x]);
    }
    return bold ? mask.widened(size * boldWidening) : mask;
}

} // namespace annals

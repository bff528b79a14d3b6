/*
 * Draws a block of text into an image, glyph by glyph, from masks that are cached by character,
 * size, outline and weight. It paints in two passes, first all outlines and then all glyph bodies,
 * so that no outline covers a neighbouring letter. Sizes and outlines are rounded to quarter
 * pixels, which lets nearly equal scales share their masks.
 */
#include "Host/Platform/TextPainter.h"

#include "Host/Platform/Font.h"

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

constexpr float quarters = 4;
// As fractions of the font size.
constexpr float baselineBelowMiddle = 0.36f;
constexpr float overhang = 0.15f;

Color mix(Color from, Color to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
        std::lerp(from.a, to.a, share)};
}

// Colours are not premultiplied, so the blend is divided by the resulting alpha. Ink 200 at alpha
// 128 over an opaque 100 gives (200 * 128 + 100 * 127) / 255 = 150. The early return also keeps
// that alpha from being 0.
Pixel over(Pixel ink, Pixel ground)
{
    if (ink.a == 255 || ground.a == 0)
        return ink;
    const int rest = ground.a * (255 - ink.a) / 255;
    const int alpha = ink.a + rest;
    const auto blend = [&](int top, int below) { return std::uint8_t((top * ink.a + below * rest) / alpha); };
    return {blend(ink.b, ground.b), blend(ink.g, ground.g), blend(ink.r, ground.r), std::uint8_t(alpha)};
}

/// Paints a mask with its pen at (x, y). `colorAt` is given a row of the mask, and `combine` the ink and the ground.
template <class ColorAt, class Combine>
void stamp(Image& image, const Mask& mask, int x, int y, ColorAt colorAt, Combine combine)
{
    // The image's bounds are moved into the mask's coordinates, so that no pixel outside the image
    // is written.
    const PixelRect area = mask.area().intersected(image.whole().moved(-x, -y));
    for (int row = area.y; row < area.y + area.height; ++row) {
        const Pixel color = Pixel::of(colorAt(row));
        Pixel* target = image.row(y + row);
        for (int column = area.x; column < area.x + area.width; ++column) {
            Pixel ink = color;
            ink.a = std::uint8_t(color.a * mask.at(column, row) / 255);
            if (ink.a > 0)
                target[x + column] = combine(ink, target[x + column]);
        }
    }
}

} // namespace

TextPainter::TextPainter(Font& font)
    : font_(font)
{
}

Rect TextPainter::areaOf(const TextBlock& block)
{
    // A size of 18 with an outline of 2 needs 2 + 2.7, so the area grows by 5 on each side.
    return block.bounds.grown(std::ceil(block.outline + block.size * overhang));
}

Image TextPainter::paint(const TextBlock& block, float scale)
{
    const Rect area = areaOf(block);
    const float size = block.size * scale;
    const int outline = roundToPixel(block.outline * scale * quarters);
    // Clear pixels have the colour of the text's edge, so that stretching and turning do not darken it.
    const Color edge = outline > 0 ? block.outlineColor : block.topColor;
    Image image(PixelSize::holding(area.size() * scale), Pixel::of(edge.withAlpha(0)));

    // Heights grow upwards in the block but downwards in the image, hence the reversed
    // subtraction.
    const auto paintGlyphs = [&](int widening, auto colorAt, auto combine) {
        for (const auto& [character, position] : block.glyphs)
            stamp(image, glyph({character, roundToPixel(size * quarters), widening, block.bold}),
                roundToPixel((position.x - area.left) * scale),
                roundToPixel((area.top - position.y) * scale + size * baselineBelowMiddle), colorAt, combine);
    };
    const auto outlineColor = [&](int) { return block.outlineColor; };
    // Where outlines overlap, the denser pixel wins; blending would darken the seams between
    // letters.
    const auto stronger = [](Pixel ink, Pixel ground) { return ink.a > ground.a ? ink : ground; };
    const auto gradient = [&](int row) {
        // Rows count from the baseline. At size 50, row -43 gives 0.01 and row 0 gives 0.87.
        const float share = (float(row) + 0.5f) / size + baselineBelowMiddle + 0.5f;
        return mix(block.topColor, block.bottomColor, std::clamp(share, 0.f, 1.f));
    };

    if (outline > 0)
        paintGlyphs(outline, outlineColor, stronger);
    paintGlyphs(0, gradient, over);
    glyphs_.trim();
    return image;
}

const Mask& TextPainter::glyph(const GlyphKey& key)
{
    return glyphs_.get(key, [&] {
        // The outline is grown from the plain glyph, which is cached too. The cache is thus
        // entered again while it makes an entry.
        if (key.outline > 0)
            return glyph({key.character, key.size, 0, key.bold}).widened(float(key.outline) / quarters);
        return font_.rasterise(key.character, float(key.size) / quarters, key.bold);
    });
}

} // namespace annals

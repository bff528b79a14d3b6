/*
 * Draws a line of text as a row of pictures, one for each character that has one, and leaves the
 * work to Label while the prefix is empty. checkGlyphs() looks the pictures up when the text or
 * the prefix changes; bounds() and draw() then only walk the list it made.
 */
#include "Host/Widgets/ImageWord.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Base/Utf8.h"
#include "Host/Scene/Scene.h"

namespace annals {

namespace {

constexpr float defaultOutline = 2;

std::string glyphName(char32_t character)
{
    switch (character) {
    case U'+': return "plus";
    case U'-': return "minus";
    case U'/': return "slash";
    case U'.': return "dot";
    case U':': return "colon";
    case U'%': return "percent";
    default: return utf8::encode(character);
    }
}

// The opacity is the first colour's alone, as it is for a plain label.
Color mean(Color a, Color b)
{
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, a.a};
}

} // namespace

ImageWord::ImageWord()
{
    setOutline(defaultOutline, Color::rgb(0));
}

void ImageWord::setPrefix(std::string prefix)
{
    prefix_ = std::move(prefix);
    // setText() ignores a text that has not changed, so the new prefix needs its own lookup.
    // Without a scene there is nothing to look the pictures up in.
    if (scene())
        checkGlyphs(utf8::decode(text()));
}

void ImageWord::read(const Attributes& attributes)
{
    // Must come before the text, which Label::read() sets and which is looked up with this prefix.
    attributes.read("prefix", prefix_);
    Label::read(attributes);
}

void ImageWord::draw(const Canvas& canvas)
{
    if (prefix_.empty())
        return Label::draw(canvas);
    Rect area = bounds();
    for (const Picture* glyph : glyphs_) {
        area.right = area.left + widthOf(*glyph);
        canvas.draw({glyph, area}, mean(color1(), color2()));
        area.left = area.right;
    }
}

Rect ImageWord::bounds()
{
    if (prefix_.empty())
        return Label::bounds();
    Vec2 size{0, fontSize()};
    for (const Picture* glyph : glyphs_)
        size.x += widthOf(*glyph);
    return alignedIn(frame().area, size, frame().alignment);
}

void ImageWord::checkGlyphs(std::u32string_view text)
{
    glyphs_.clear();
    if (prefix_.empty())
        return Label::checkGlyphs(text);
    // A character without a picture is left out and takes up no width.
    for (const char32_t character : text)
        if (const Picture* glyph = scene()->assets.pictures.find(prefix_ + glyphName(character)))
            glyphs_.push_back(glyph);
}

float ImageWord::widthOf(const Picture& glyph) const
{
    // Keeps the picture's proportions: one of 60 by 80 is 30 wide at a font size of 40.
    return fontSize() * glyph.size.x / glyph.size.y;
}

} // namespace annals

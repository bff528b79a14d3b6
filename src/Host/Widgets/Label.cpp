/*
 * Sets a text in the node's rectangle and keeps the finished layout until something it depends on
 * changes. draw(), bounds() and textSize() all go through block(), which works out the
 * enlargement, the frame and the shortened text and lays out again only when style or frame differ
 * from the last time. A new text drops the layout itself. With `Grow`, the node's height is fitted
 * to the text after each change of text and again on every frame, since the width may have
 * changed.
 */
#include "Host/Widgets/Label.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Assets/Typeface.h"
#include "Host/Base/Utf8.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"

#include <algorithm>

namespace annals {

void Label::setText(std::string_view text)
{
    // A text given before the node is in a scene is dropped, not kept for later.
    if (text == text_ || !scene())
        return;
    const std::u32string characters = utf8::decode(text);
    if (utf8::isValid(text))
        checkGlyphs(characters);
    else
        scene()->log.warn("The text of {} is not valid UTF-8", node()->path());
    text_ = utf8::encode(characters);
    // block() compares style and frame but not the text, so without this the old text would stay
    // on the screen.
    block_.reset();
    growToText();
}

void Label::setGradient(Color top, Color bottom)
{
    style_.topColor = top;
    style_.bottomColor = bottom;
}

void Label::setOutline(float width, Color color)
{
    style_.outline = width;
    style_.outlineColor = color;
}

void Label::read(const Attributes& attributes)
{
    style_.read(attributes);
    alignment_.read(attributes);
    if (std::string text; attributes.read("text", text))
        setText(text);
    // After the text: there is no growing until the anchors have given the width.
    attributes.choose("overflow", overflow_, {"shrink", "grow", "free", "ellipsis"});
    attributes.read("least", least_);
    attributes.read("balance", balance_);
}

void Label::draw(const Canvas& canvas)
{
    if (!text_.empty())
        canvas.draw(block(), Color().withAlpha(style_.topColor.a));
}

Rect Label::bounds()
{
    // An empty text has no size, but still a place: the point that it would be aligned to.
    if (text_.empty())
        return alignedIn(frame().area, {}, frame().alignment);
    return block()->bounds;
}

void Label::update(float)
{
    growToText();
}

void Label::checkGlyphs(std::u32string_view text)
{
    Typeface& typeface = scene()->assets.typeface;
    // Spaces and control characters need no glyph. Only the first missing character is reported.
    const auto missing = std::ranges::find_if(text, [&](char32_t c) { return c > U' ' && !typeface.hasGlyph(c); });
    if (missing != text.end())
        scene()->log.warn("The font lacks U+{:04X}, which {} shows", std::uint32_t{*missing}, node()->path());
}

TextFrame Label::frame() const
{
    return frame(enlargement());
}

TextFrame Label::frame(float factor) const
{
    const Ref<Node> self = node();
    const Rect area = self->rect();
    // The rectangle grows with the text, away from the node's origin.
    return {{area.left * factor, area.bottom * factor, area.right * factor, area.top * factor},
        alignment_.orElse(self->pivot()), overflow_ != Overflow::Free && overflow_ != Overflow::Ellipsis,
        overflow_ == Overflow::Shrink, balance_};
}

float Label::enlargement() const
{
    if (least_ <= 0 || style_.size <= 0)
        return 1;
    // The length of a vertical unit vector in the world is the node's scale on the screen. Size 20
    // at scale 0.5 shows as 10; with a `least` of 15 the factor is 1.5. A scale of 0 keeps the
    // factor at 1, as there is nothing to divide by.
    const float shown = style_.size * node()->worldTransform().applyToVector({0, 1}).length();
    return shown > 0 && shown < least_ ? least_ / shown : 1;
}

std::shared_ptr<const TextBlock> Label::block()
{
    // Opacity is applied in drawing, so that a fade does not set the text anew on every frame.
    TextStyle style = style_;
    // draw() applies the top colour's opacity to the whole text, so the bottom colour's own has no
    // effect.
    style.topColor.a = style.bottomColor.a = 1;
    const float factor = enlargement();
    style.size *= factor;
    style.outline *= factor;
    const TextFrame current = frame(factor);
    if (!block_ || style != blockStyle_ || current != blockFrame_) {
        block_ = layOutText(scene()->assets.typeface, shownText(style, current), style, current);
        blockStyle_ = style;
        blockFrame_ = current;
    }
    return block_;
}

std::u32string Label::shownText(const TextStyle& style, const TextFrame& frame) const
{
    std::u32string text = utf8::decode(text_);
    Typeface& typeface = scene()->assets.typeface;
    const float room = frame.area.width();
    const auto fits = [&](const std::u32string& line) {
        return layOutText(typeface, line, style, frame)->bounds.width() <= room + 0.01f;
    };
    if (overflow_ != Overflow::Ellipsis || room <= 0 || fits(text))
        return text;
    // The longest beginning that fits with the ellipsis after it.
    std::size_t kept = 0;
    // `kept` characters fit and `tooMany` do not, until the two are neighbours. If 6 of 10 fit,
    // the tries are 5, 7 and 6. A `kept` of 0 is never tried, so the narrowest frame still shows
    // "…".
    std::size_t tooMany = text.size();
    while (tooMany - kept > 1) {
        const std::size_t tried = (kept + tooMany) / 2;
        (fits(text.substr(0, tried) + U"…") ? kept : tooMany) = tried;
    }
    return text.substr(0, kept) + U"…";
}

void Label::growToText()
{
    if (overflow_ != Overflow::Grow)
        return;
    const Ref<Node> self = node();
    const float growth = textSize().y - self->size().y;
    if (std::abs(growth) < 0.01f)
        return;
    // The edge that the text is aligned to stays where it is.
    const float shift = growth * (self->pivot().y - frame().alignment.y);
    self->setPosition(self->position() + self->localTransform().applyToVector({0, shift}));
    self->setSize(self->size() + Vec2{0, growth});
}

} // namespace annals

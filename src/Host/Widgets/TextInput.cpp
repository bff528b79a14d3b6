/*
 * Edits a line or block of text held as UTF-32, so that indices count code points and not bytes.
 * Text from outside passes through admitted, and changes of the value go through edit, which drops
 * the layout, moves the caret and runs the handler. layOut rebuilds the block when it is missing
 * or the area has changed, together with the list of caret places that clicking, scrolling and
 * caret drawing index into. Text being composed stays out of the value and is merged in for
 * display at the caret.
 */
#include "Host/Widgets/TextInput.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Assets/Typeface.h"
#include "Host/Base/Utf8.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

constexpr char32_t mask = U'*';
constexpr float blinkPeriod = 1;
constexpr float caretWidth = 2;
constexpr float placeholderAlpha = 0.45f;
/// Room around the text area for the caret and for strokes that leave their em square.
constexpr float bleed = 4;

/// The least change of a scroll distance that brings a place between two ends.
float scrolledTo(float scroll, float place, float low, float high)
{
    // If the place cannot satisfy both ends, the low one wins. With ends 0 and 100 and a scroll of
    // 0, a place at 130 gives -30.
    return std::max(std::min(scroll, high - place), low - place);
}

} // namespace

std::string TextInput::value() const
{
    return utf8::encode(value_);
}

void TextInput::setValue(std::string_view text)
{
    std::u32string value = admitted(text, 0);
    // A handler that masks words leaves the length alone, and the caret should not jump then.
    const std::size_t caret = value.size() == value_.size() ? caret_ : value.size();
    edit(std::move(value), caret);
}

void TextInput::setPlaceholder(std::string_view text)
{
    placeholder_ = text;
    block_.reset();
}

std::string TextInput::shownText() const
{
    return utf8::encode(shownCharacters());
}

void TextInput::focus()
{
    if (!scene() || focused())
        return;
    scene()->input.focus(this);
    editing_.focused = true;
    moveCaret(value_.size());
}

void TextInput::read(const Attributes& attributes)
{
    Sprite::read(attributes);
    // The colour is the text's, not the frame's.
    setColor({});
    style_.read(attributes);
    alignment_.read(attributes);
    attributes.read("placeholder", placeholder_);
    attributes.read("limit", limit_);
    attributes.read("password", password_);
    attributes.read("multiline", multiline_);
    attributes.read("inset", inset_);
    // Read last, so that the limit and the multiline setting already apply to it.
    if (std::string text; attributes.read("text", text))
        setValue(text);
}

void TextInput::draw(const Canvas& canvas)
{
    Sprite::draw(canvas);
    if (!scene())
        return;
    layOut();
    const Rect visible = textArea().grown(bleed);
    const Canvas inside = canvas.clipped(visible).transformed(Affine::place(scroll_));
    inside.draw(block_, Color().withAlpha(showsPlaceholder() ? placeholderAlpha : 1));
    if (focused())
        drawCaret(inside);
}

void TextInput::onClick()
{
    if (!scene())
        return;
    layOut();
    // The caret places belong to the unscrolled layout, so the scroll is taken off the touch
    // position.
    const Vec2 place = node()->toLocal(scene()->input.position()) - scroll_;
    // The nearest line first, then the nearest gap in it.
    const auto nearest = std::ranges::min_element(
        carets_, {}, [&](Vec2 caret) { return std::pair(std::abs(caret.y - place.y), std::abs(caret.x - place.x)); });
    const auto caret = static_cast<std::size_t>(nearest - carets_.begin());
    focus();
    // This follows focus, which puts the caret at the end. Over a placeholder the index counts its
    // characters, and moveCaret cuts it to the empty value.
    moveCaret(caret);
}

void TextInput::onText(std::string_view text)
{
    // Typed text takes the place of what was being composed, so the composition goes first.
    onComposition({});
    const std::u32string typed = admitted(text, value_.size());
    edit(std::u32string(value_).insert(caret_, typed), caret_ + typed.size());
}

void TextInput::onComposition(std::string_view text)
{
    editing_.composition = utf8::decode(text);
    block_.reset();
}

void TextInput::onKey(EditKey key)
{
    // While an input method composes, the keys are its own.
    if (!editing_.composition.empty())
        return;
    switch (key) {
    // At the start there is nothing to remove; the value's size is an index that erase ignores.
    case EditKey::Backspace: return erase(caret_ > 0 ? caret_ - 1 : value_.size());
    case EditKey::Delete: return erase(caret_);
    // The index is unsigned, so going below 0 would wrap round to the end. Going too far right is
    // cut off in moveCaret.
    case EditKey::Left: return moveCaret(caret_ > 0 ? caret_ - 1 : 0);
    case EditKey::Right: return moveCaret(caret_ + 1);
    case EditKey::Home: return moveCaret(0);
    case EditKey::End: return moveCaret(value_.size());
    case EditKey::Enter:
        if (multiline_)
            onText("\n");
        else if (scene())
            scene()->input.focus({});
    }
}

void TextInput::onBlur()
{
    editing_.focused = false;
    onComposition({});
}

void TextInput::update(float seconds)
{
    if (focused())
        editing_.blink = std::fmod(editing_.blink + seconds, blinkPeriod);
}

/// What the field takes of a text, when it already holds so many characters.
std::u32string TextInput::admitted(std::string_view text, std::size_t held) const
{
    if (scene() && !utf8::isValid(text))
        scene()->log.warn("The text of {} is not valid UTF-8", node()->path());
    std::u32string characters = utf8::decode(text);
    // Line breaks stay in a multiline field; other control characters, tabs among them, go.
    std::erase_if(characters, [this](char32_t c) { return c == U'\n' ? !multiline_ : c < U' ' || c == 0x7f; });
    // What the font cannot draw the player would not see, in the field or wherever the text is shown later.
    if (scene())
        std::erase_if(characters,
            [&typeface = scene()->assets.typeface](char32_t c) { return c > U' ' && !typeface.hasGlyph(c); });
    // Applied last, so that dropped characters use up no room. With a limit of 10 and 8 held, 2
    // more are taken; the inner minimum keeps the unsigned difference from wrapping when the field
    // is already over the limit.
    if (const auto limit = static_cast<std::size_t>(limit_); limit_ > 0)
        characters.resize(std::min(characters.size(), limit - std::min(limit, held)));
    return characters;
}

void TextInput::edit(std::u32string value, std::size_t caret)
{
    // An unchanged value neither moves the caret nor runs the handler.
    if (value == value_)
        return;
    value_ = std::move(value);
    block_.reset();
    moveCaret(caret);
    // A handler that sets the value comes back in here: the new value and caret are stored, but
    // the handler is not run again, which would otherwise recurse.
    if (std::exchange(editing_.notifying, true))
        return;
    onChange();
    editing_.notifying = false;
}

void TextInput::erase(std::size_t index)
{
    if (index < value_.size())
        edit(std::u32string(value_).erase(index, 1), index);
}

void TextInput::moveCaret(std::size_t caret)
{
    caret_ = std::min(caret, value_.size());
    // Restarts the blink in its visible half, so the caret shows while it is moving.
    editing_.blink = 0;
}

std::u32string TextInput::shownCharacters() const
{
    if (showsPlaceholder())
        return utf8::decode(placeholder_);
    std::u32string shown = std::u32string(value_).insert(caret_, editing_.composition);
    // One mask for each character, composed ones included, so the caret indices still match the
    // value.
    if (password_)
        std::ranges::fill(shown, mask);
    return shown;
}

Rect TextInput::textArea() const
{
    const Rect rect = node()->rect();
    const Vec2 size = rect.size() - inset_ * 2;
    // A field too low for its insets still gets the height of the text size: 30 high with insets
    // of 12 would leave 6.
    return Rect::around(rect.centre(), {size.x, std::max(size.y, style_.size)});
}

void TextInput::layOut()
{
    // Callers must have checked the scene, since the typeface comes from it. Moving the caret does
    // not need a new layout, but the scroll is brought up to date each time.
    if (!block_ || blockArea_ != textArea()) {
        blockArea_ = textArea();
        const TextFrame frame{blockArea_, alignment_.orElse({0, multiline_ ? 1 : 0.5f}), multiline_, false};
        block_ = layOutText(scene()->assets.typeface, shownCharacters(), style_, frame, &carets_);
    }
    scrollToCaret();
}

void TextInput::scrollToCaret()
{
    // The caret stands after the composed text. Without focus the field goes back to showing its
    // start.
    const Vec2 caret = carets_[focused() ? caret_ + editing_.composition.size() : 0];
    const Rect& text = block_->bounds;
    const float half = block_->size / 2;
    // No further than the end of the text needs, so that deleting brings the start back.
    if (multiline_) {
        const float most = std::max(0.f, blockArea_.bottom - text.bottom);
        // The ends are moved in by half a line, so that the caret's whole line comes into view and
        // not just its middle.
        scroll_.y = scrolledTo(std::min(scroll_.y, most), caret.y, blockArea_.bottom + half, blockArea_.top - half);
    } else {
        const float most = std::min(0.f, blockArea_.right - text.right);
        // For an area from 0 to 100 and text 150 wide, the scroll goes no lower than -50, so one
        // of -80 left from longer text comes back to -50. Text that fits is not scrolled.
        const float kept = text.width() > blockArea_.width() ? std::max(scroll_.x, most) : 0;
        scroll_.x = scrolledTo(kept, caret.x, blockArea_.left, blockArea_.right);
    }
}

void TextInput::drawCaret(const Canvas& canvas) const
{
    const std::size_t end = caret_ + editing_.composition.size();
    for (std::size_t i = caret_; i < end; ++i) {
        const Vec2 from = carets_[i];
        // Where the next caret place is on another line it does not tell where this character
        // ends, so the line's size serves as its width.
        const float right = carets_[i + 1].y == from.y ? carets_[i + 1].x : from.x + block_->size;
        const float under = from.y - block_->size / 2;
        canvas.fill({from.x, under - caretWidth, right, under}, style_.topColor);
    }
    if (editing_.blink < blinkPeriod / 2)
        canvas.fill(Rect::around(carets_[end], {caretWidth, block_->size + bleed}), style_.topColor);
}

} // namespace annals

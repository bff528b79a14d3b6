#pragma once

#include "Host/Scene/InputListener.h"
#include "Host/Widgets/Alignment.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextLayout.h"

namespace annals {

/// A field that takes the keyboard when it is tapped. Its sprite is the frame behind the text.
class TextInput final : public Cloneable<TextInput, Sprite>, public PointerListener, public KeyListener {
public:
    /// Runs when the value has changed, by typing or by `setValue`. It may set the value: that does not run it again.
    Uncloned<Action> onChange;

    std::string value() const;
    /// The text is cut to the limit, and loses the control characters that the field cannot hold and the characters
    /// that the font cannot draw. Typing loses them too.
    void setValue(std::string_view text);
    std::string placeholder() const { return placeholder_; }
    void setPlaceholder(std::string_view text);
    /// In characters; 0 is no limit.
    /// What the player sees: the placeholder, the masked password, or the value with what is being composed.
    std::string shownText() const;

    bool focused() const { return editing_.focused; }
    void focus();

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;
    void onClick() override;
    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(EditKey key) override;
    void onBlur() override;

private:
    struct Editing {
        bool focused = false;
        bool notifying = false;
        float blink = 0;
        std::u32string composition;
    };

    void update(float seconds) override;
    std::u32string admitted(std::string_view text, std::size_t held) const;
    void edit(std::u32string value, std::size_t caret);
    void erase(std::size_t index);
    void moveCaret(std::size_t caret);

    bool showsPlaceholder() const { return value_.empty() && editing_.composition.empty(); }
    std::u32string shownCharacters() const;
    Rect textArea() const;
    void layOut();
    void scrollToCaret();
    void drawCaret(const Canvas& canvas) const;

    std::u32string value_;
    std::size_t caret_ = 0;
    std::string placeholder_;
    int limit_ = 0;
    bool password_ = false;
    bool multiline_ = false;
    TextStyle style_;
    Alignment alignment_;
    Vec2 inset_{16, 12};
    Uncloned<Editing> editing_;

    std::shared_ptr<const TextBlock> block_;
    std::vector<Vec2> carets_;
    Rect blockArea_;
    Vec2 scroll_;
};

} // namespace annals

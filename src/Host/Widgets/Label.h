#pragma once

#include "Host/Scene/Component.h"
#include "Host/Widgets/Alignment.h"
#include "Host/Widgets/TextLayout.h"

#include <concepts>
#include <string>

namespace annals {

/// Text set in the node's rectangle. The text is always literal: nothing in it is markup.
class Label : public Cloneable<Label, Visual> {
public:
    enum class Overflow {
        Shrink,   ///< wraps while there is room for more lines, then gets smaller
        Grow,     ///< wraps, and the node's height follows
        Free,     ///< the rectangle only aligns it
        Ellipsis, ///< one line at full size; what runs past the right end gives way to "…"
    };

    std::string text() const { return text_; }
    /// Invalid UTF-8 is replaced. That, and a character that the font lacks, is a warning in the log.
    void setText(std::string_view text);
    void setText(std::integral auto number) { setText(std::to_string(number)); }

    /// Of a gradient, the top.
    Color color() const { return style_.topColor; }
    /// Replaces a gradient.
    void setColor(Color color) { setGradient(color, color); }
    Color bottomColor() const { return style_.bottomColor; }
    void setGradient(Color top, Color bottom);
    void setOutline(float width, Color color);
    float fontSize() const { return style_.size; }

    /// The size of the text as it is shown, wrapped and shrunk.
    Vec2 textSize() { return bounds().size(); }

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;
    Rect bounds() override;

protected:
    void update(float seconds) override;
    /// Reports what cannot be shown of a new text.
    virtual void checkGlyphs(std::u32string_view text);
    TextFrame frame() const;

private:
    /// How much larger than its own size the text is set, so that it is `least` high on the screen.
    float enlargement() const;
    /// The frame of a text set so much larger.
    TextFrame frame(float factor) const;

    std::shared_ptr<const TextBlock> block();
    /// The text as it is set: with `Ellipsis`, the longest beginning that fits in one line, and "…".
    std::u32string shownText(const TextStyle& style, const TextFrame& frame) const;
    void growToText();

    std::string text_;
    TextStyle style_;
    Alignment alignment_;
    Overflow overflow_ = Overflow::Shrink;
    float least_ = 0;
    bool balance_ = false;

    std::shared_ptr<const TextBlock> block_;
    TextStyle blockStyle_;
    TextFrame blockFrame_;
};

} // namespace annals

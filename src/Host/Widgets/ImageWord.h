#pragma once

#include "Host/Widgets/Label.h"

namespace annals {

/// A line of text drawn with one sprite a character: "<prefix>7", "<prefix>m", "<prefix>plus". The sprites are as
/// high as the font size and take the mean of the two colours. Without a prefix it is an outlined label.
class ImageWord : public Label {
public:
    ImageWord();

    void setPrefix(std::string prefix);
    Color color1() const { return color(); }
    Color color2() const { return bottomColor(); }
    void setColors(Color color1, Color color2) { setGradient(color1, color2); }

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;
    Rect bounds() override;

private:
    void checkGlyphs(std::u32string_view text) override;
    float widthOf(const Picture& glyph) const;

    std::string prefix_;
    std::vector<const Picture*> glyphs_;
};

/// Numbers: power, damage, ranks.
class MeshWord final : public Cloneable<MeshWord, ImageWord> {};

/// Ornamental captions, such as a chapter's number.
class AidImages final : public Cloneable<AidImages, ImageWord> {};

} // namespace annals

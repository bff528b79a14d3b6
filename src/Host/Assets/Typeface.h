#pragma once

namespace annals {

/// The measures of the game's one font. They are proportional to the size and do not depend on the output scale.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool hasGlyph(char32_t character) = 0;
    /// How far the pen moves, as a fraction of the font size.
    virtual float advance(char32_t character) = 0;
};

} // namespace annals

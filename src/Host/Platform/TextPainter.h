#pragma once

#include "Host/Platform/Cache.h"
#include "Host/Platform/Image.h"
#include "Host/Platform/Mask.h"
#include "Host/Scene/Canvas.h"

namespace annals {

class Font;

/// Composes blocks of text into images, from glyphs that it keeps.
class TextPainter {
public:
    explicit TextPainter(Font& font);

    /// What the block's image covers: the em squares, the outline, and room for strokes that reach beyond them.
    static Rect areaOf(const TextBlock& block);
    /// The scale is in pixels per UI unit.
    Image paint(const TextBlock& block, float scale);

private:
    struct GlyphKey {
        char32_t character;
        int size;    ///< in quarter pixels
        int outline; ///< likewise; 0 for the glyph itself
        bool bold;

        auto operator<=>(const GlyphKey&) const = default;
    };

    const Mask& glyph(const GlyphKey& key);

    Font& font_;
    Cache<GlyphKey, Mask> glyphs_{3 * mebibyte};
};

} // namespace annals

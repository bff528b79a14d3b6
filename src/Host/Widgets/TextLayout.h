#pragma once

#include "Host/Scene/Canvas.h"

#include <optional>
#include <string_view>

namespace annals {

class Attributes;
class Typeface;

struct TextStyle {
    float size = 24;
    bool bold = false;
    Color topColor;
    Color bottomColor;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The gap between lines; by default a part of the size.
    std::optional<float> spacing;

    void read(const Attributes& attributes);
    bool operator==(const TextStyle&) const = default;
};

/// Where text is set. Along an axis on which the area has no extent the text is not confined.
struct TextFrame {
    Rect area;
    Vec2 alignment{0.5f, 0.5f};
    bool wraps = true;
    bool shrinks = false;
    /// Wrapped text is kept to the narrowest width that needs no more lines, so that four characters break two and two.
    bool balances = false;

    bool operator==(const TextFrame&) const = default;
};

/// Breaks text into lines and places it. `carets` receives the place before each character and after the last.
std::shared_ptr<const TextBlock> layOutText(Typeface& typeface, std::u32string_view text, const TextStyle& style,
    const TextFrame& frame, std::vector<Vec2>* carets = nullptr);

} // namespace annals

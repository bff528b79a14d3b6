#pragma once

#include "Host/Base/Geometry.h"

#include <memory>
#include <variant>
#include <vector>

namespace annals {

struct Picture;

/// Text that has been broken into lines and placed.
struct TextBlock {
    struct Glyph {
        char32_t character = 0;
        Vec2 position; ///< the left end of the middle line of the glyph's em square

        bool operator==(const Glyph&) const = default;
    };

    std::vector<Glyph> glyphs;
    Rect bounds; ///< around every em square, without the outline
    float size = 0;
    bool bold = false;
    Color topColor;
    Color bottomColor;
    float outline = 0;
    Color outlineColor;

    bool operator==(const TextBlock&) const = default;
};

enum class Blend { Normal, Additive };

struct PictureShape {
    const Picture* picture = nullptr;
    Rect area;
    Blend blend = Blend::Normal;
    bool grey = false;

    bool operator==(const PictureShape&) const = default;
};

/// A block never changes once it is drawn, so its address identifies its look.
struct TextShape {
    std::shared_ptr<const TextBlock> block;

    bool operator==(const TextShape&) const = default;
};

struct FillShape {
    Rect area;

    bool operator==(const FillShape&) const = default;
};

using Shape = std::variant<PictureShape, TextShape, FillShape>;

struct DrawItem {
    Shape shape;
    Affine transform; ///< from the shape's space to the screen: UI units, origin at the centre, y up
    Color tint;
    Rect clip; ///< on the screen
    /// Not drawn: a picture that a later frame will show so, which the renderer prepares when it has time.
    bool ahead = false;

    bool operator==(const DrawItem&) const = default;
};

/// One frame, back to front. Two equal lists look the same, which is how an unchanged screen is recognised.
using DisplayList = std::vector<DrawItem>;

/// What a visual draws on, in its node's space.
class Canvas {
public:
    Canvas(DisplayList& list, const Affine& transform, const Rect& clip, float alpha);

    /// The same canvas with a further transform.
    Canvas transformed(const Affine& local) const;
    /// The same canvas showing only what lies inside the area.
    Canvas clipped(const Rect& area) const;

    void draw(const PictureShape& shape, Color tint = {}) const;
    void draw(std::shared_ptr<const TextBlock> text, Color tint = {}) const;
    void fill(const Rect& area, Color color) const;
    /// Asks for the picture to be prepared as it would be drawn here, wherever that is, for a later frame. Asking
    /// once is enough: the renderer keeps the request until it has prepared it.
    void prepare(const PictureShape& shape) const;

private:
    void add(Shape shape, const Rect& area, Color tint) const;

    DisplayList* list_;
    Affine transform_;
    Rect clip_;
    float alpha_;
};

} // namespace annals

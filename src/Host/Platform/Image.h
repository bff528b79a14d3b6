#pragma once

#include "Host/Platform/Pixels.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace annals {

/// One pixel, not premultiplied.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    static Pixel of(Color color);
    Color color() const { return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {});
    /// From the contents of an SVG or PNG file. Empty when they are damaged.
    static Image decode(std::string_view file);

    PixelSize size() const { return size_; }
    PixelRect whole() const { return {0, 0, size_.width, size_.height}; }
    bool empty() const { return pixels_.empty(); }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    const Pixel* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }

    bool opaque() const;
    bool uniform() const;
    /// How far from the centre the pixels that show reach, as a part of the half width and the half height: 1 is the
    /// middle of a side, about 1.42 a corner. Turned about its centre, the image stays within that circle.
    float reach() const;
    /// Whether a quarter turn about the centre leaves a square image as it is, but for how its edges are smoothed:
    /// each pixel's counterpart lies within what the pixel and its neighbours span.
    bool turnsIntoItself() const;

    /// Replaces an area with a piece of another image, stretched smoothly.
    void copy(const Image& source, PixelRect from, PixelRect to);
    void makeGrey();
    /// The image inside a clear rim one pixel wide. Clear pixels take their neighbours' colour, which is what keeps
    /// the edges from darkening when the image is turned.
    Image rimmed() const;
    /// The box around every pixel that is not clear; empty when none is.
    PixelRect visible() const;
    /// A box as far in from every side, about the middle, in which every pixel is opaque, as in a framed panel with
    /// soft corners; empty when the middle pixel is not.
    PixelRect solidMiddle() const;

private:
    Pixel strongestAround(int x, int y) const;

    PixelSize size_;
    std::vector<Pixel> pixels_;
};

} // namespace annals

#pragma once

#include "Host/Platform/Image.h"
#include "Host/Scene/Canvas.h"

#include <filesystem>
#include <memory>

namespace annals {

class Font;
class Log;

/// Draws display lists into memory, in software; it needs no display. The lists' pictures must outlive it.
class Offscreen {
public:
    /// The screen is in UI units, the scale in pixels per unit.
    Offscreen(Font& font, Log& log, Vec2 screen, float scale = 1);
    /// The screen letterboxed in a picture of the given size.
    Offscreen(Font& font, Log& log, Vec2 screen, PixelSize size);
    ~Offscreen();

    /// Draws a still: everything as sharp as it gets.
    void draw(const DisplayList& list);
    /// Draws one frame of many, as a window would. False when nothing had changed.
    bool drawFrame(const DisplayList& list);
    /// Makes the next frame repaint everything.
    void invalidate();

    /// Throws a `std::runtime_error` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
    PixelSize size() const { return image_.size(); }
    /// 0xrrggbb; pixels count from the top left.
    std::uint32_t pixel(int x, int y) const;
    /// The pixel at a place on the screen.
    std::uint32_t colorAt(Vec2 place) const;
    /// How many pictures and texts have been rasterised so far.
    int rasterised() const;
    /// How many turned copies of pictures have been made so far.
    int turned() const;

private:
    struct Target;

    Image image_;
    std::unique_ptr<Target> target_;
};

} // namespace annals

/*
 * Paints display lists through a software renderer whose SDL surface lies directly over the
 * image's memory, so reading a pixel needs no copy back. A still repeats the frame at most once,
 * when the renderer has not settled after the first pass.
 */
#include "Host/Platform/Offscreen.h"

#include "Host/Platform/Renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace annals {

struct Offscreen::Target {
    // On a little-endian machine this matches the byte order of `Pixel`, with the alpha byte
    // ignored.
    static constexpr std::uint32_t format = SDL_PIXELFORMAT_XRGB8888;

    // The surface borrows the image's rows, so the image must outlive it and keep its storage;
    // `image_`, declared before `target_`, is destroyed after it.
    Target(Image& image, Font& font, Log& log)
        : surface(sdl::require(SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), image.size().width, image.size().height,
                                   32, image.size().width * int(sizeof(Pixel)), format),
            "Cannot make a picture"))
        , renderer(sdl::require(SDL_CreateSoftwareRenderer(surface.get()), "Cannot draw"), font, log, format,
              [this] { return surface.get(); })
    {
    }

    // Declared first, so that it outlives the renderer drawing on it.
    sdl::Handle<SDL_Surface> surface;
    Renderer renderer;
};

Offscreen::Offscreen(Font& font, Log& log, Vec2 screen, float scale)
    : Offscreen(font, log, screen, PixelSize::holding(screen * scale))
{
}

Offscreen::Offscreen(Font& font, Log& log, Vec2 screen, PixelSize size)
    : image_(size)
    , target_(std::make_unique<Target>(image_, font, log))
{
    target_->renderer.setViewport({screen, size});
}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const DisplayList& list)
{
    drawFrame(list);
    if (!target_->renderer.settled())
        drawFrame(list);
}

bool Offscreen::drawFrame(const DisplayList& list)
{
    return target_->renderer.draw(list);
}

void Offscreen::invalidate()
{
    target_->renderer.invalidate();
}

void Offscreen::savePng(const std::filesystem::path& file) const
{
    const auto plain = sdl::require(
        SDL_ConvertSurfaceFormat(target_->surface.get(), SDL_PIXELFORMAT_RGB24, 0), "Cannot make a picture");
    if (IMG_SavePNG(plain.get(), file.c_str()) != 0)
        sdl::fail(fmt::format("Cannot write {}", file.string()));
}

std::uint32_t Offscreen::pixel(int x, int y) const
{
    // Places outside the picture read the nearest edge pixel.
    const Pixel found = image_.row(std::clamp(y, 0, size().height - 1))[std::clamp(x, 0, size().width - 1)];
    return std::uint32_t(found.r << 16 | found.g << 8 | found.b);
}

std::uint32_t Offscreen::colorAt(Vec2 place) const
{
    const Vec2 point = target_->renderer.viewport().toPixels().apply(place);
    // Pixel centres lie at halves: 10.7 becomes 10.2 and rounds to 10, the pixel that contains it.
    return pixel(roundToPixel(point.x - 0.5f), roundToPixel(point.y - 0.5f));
}

int Offscreen::rasterised() const
{
    return target_->renderer.texturesMade();
}

int Offscreen::turned() const
{
    return target_->renderer.turnsMade();
}

} // namespace annals

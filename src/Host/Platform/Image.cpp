/*
 * Holds an image as rows of four-byte pixels, and decodes, measures and edits it. Decoding and
 * stretching are left to SDL, which works on the same memory through a short-lived surface; the
 * rest goes over the pixels directly. The measurements judge mostly by alpha, and the edits write
 * in place, except `rimmed`, which builds a larger copy.
 */
#include "Host/Platform/Image.h"

#include "Host/Platform/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace annals {

namespace {

// The surface borrows the pixels, so the image must outlive it and keep its storage. The cast lets
// one function serve sources too, which are only read.
sdl::Handle<SDL_Surface> surfaceOver(const Image& image)
{
    const auto [width, height] = image.size();
    return sdl::require(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.row(0)), width, height, 32,
                            width * int(sizeof(Pixel)), SDL_PIXELFORMAT_BGRA32),
        "Cannot make an image");
}

} // namespace

Pixel Pixel::of(Color color)
{
    // Clamped before narrowing, as a byte would wrap around: a part of 1.5 gives 255.
    const auto byte = [](float part) { return std::uint8_t(std::clamp(roundToPixel(part * 255), 0, 255)); };
    return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

Image::Image(PixelSize size, Pixel fill)
    : size_(size)
    , pixels_(std::size_t(size.width) * std::size_t(size.height), fill)
{
}

Image Image::decode(std::string_view file)
{
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    // `SDL_TRUE` makes the loader free the stream, even when it fails.
    const sdl::Handle<SDL_Surface> loaded(IMG_Load_RW(stream, SDL_TRUE));
    if (!loaded || loaded->w <= 0 || loaded->h <= 0)
        return {};
    Image image({loaded->w, loaded->h});
    // Without this, a picture with alpha would be blended onto the new pixels instead of copied
    // with its alpha intact.
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr);
    return image;
}

bool Image::opaque() const
{
    constexpr int nearlyOpaque = 250; // layers of paint add up with rounding errors
    // An image without pixels counts as opaque.
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a >= nearlyOpaque; });
}

PixelRect Image::visible() const
{
    PixelRect box;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < size_.height; ++y) {
        const Pixel* pixels = row(y);
        for (int x = 0; x < size_.width; ++x) {
            if (pixels[x].a == 0)
                continue;
            // A negative `right` or `bottom` means that nothing has been found yet. Rows are
            // visited downwards, so the first hit fixes the top.
            box.x = right < 0 ? x : std::min(box.x, x);
            box.y = bottom < 0 ? y : box.y;
            right = std::max(right, x);
            bottom = y;
        }
    }
    // Both edges are inclusive, hence the one: columns 2 to 5 are 4 wide.
    return right < 0 ? PixelRect{} : PixelRect{box.x, box.y, right - box.x + 1, bottom - box.y + 1};
}

// Finds the smallest inset, equal on all four sides, that leaves only fully opaque pixels. In a 10
// by 10 image whose first and last rows are opaque from 2 to 8, the next ones from 1 to 9 and the
// others throughout, an inset of 0 fails on the first row. An inset of 1 skips that row and fits
// the second, giving 8 by 8 at (1, 1).
PixelRect Image::solidMiddle() const
{
    const auto [width, height] = size_;
    const int middle = width / 2;
    // Of each row, how far the opaque pixels about the middle column reach either way.
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const Pixel* pixels = row(y);
        int left = middle;
        int right = middle;
        while (left > 0 && pixels[left - 1].a == 255)
            --left;
        while (right < width && pixels[right].a == 255)
            ++right;
        runs[std::size_t(y)] = {left, right};
    }
    // The bound leaves at least one row and column, so the two ends of the range below never
    // cross.
    for (int inset = 0; 2 * inset < std::min(width, height); ++inset) {
        const bool solid = std::all_of(runs.begin() + inset, runs.end() - inset,
            [&](const auto& run) { return run.first <= inset && run.second >= width - inset; });
        if (solid)
            return {inset, inset, width - 2 * inset, height - 2 * inset};
    }
    return {};
}

bool Image::uniform() const
{
    return !empty() && std::ranges::all_of(pixels_, [this](Pixel pixel) { return pixel == pixels_.front(); });
}

// The distance from the centre to the farthest visible pixel, in units of half the width and half
// the height. It is 0 if nothing shows, 1 at the middle of an edge and about 1.41 for a filled
// corner. Only the outermost visible pixels of each row can decide it.
float Image::reach() const
{
    const auto [width, height] = size_;
    const float halfWidth = float(width) / 2;
    const float halfHeight = float(height) / 2;
    float farthest = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* line = row(y);
        const auto shows = [](Pixel pixel) { return pixel.a > 0; };
        const Pixel* first = std::find_if(line, line + width, shows);
        if (first == line + width)
            continue;
        // The base of a reverse iterator lies one past the pixel it stands for. The search cannot
        // fail here, as `first` was found.
        const Pixel* last =
            std::find_if(std::make_reverse_iterator(line + width), std::make_reverse_iterator(line), shows).base() - 1;
        // The far corner of the pixel, so that the circle holds the whole of it.
        const float across = std::max(halfWidth - float(first - line), float(last - line) + 1 - halfWidth) / halfWidth;
        const float down = std::max(halfHeight - float(y), float(y) + 1 - halfHeight) / halfHeight;
        farthest = std::max(farthest, across * across + down * down);
    }
    return std::sqrt(farthest);
}

// Tells whether a quarter turn leaves a square image nearly the same. Each pixel is compared with
// its counterpart, first directly and then against the range of its neighbourhood, so that edges
// that land a pixel off still match.
bool Image::turnsIntoItself() const
{
    constexpr int slack = 12;
    const int side = size_.width;
    if (side != size_.height || side < 2)
        return false;
    // In premultiplied terms, in which a clear pixel has no colour.
    const auto channels = [](Pixel pixel) {
        // A channel of 200 at alpha 51 counts as 40, so colour matters less the fainter the pixel.
        const auto times = [&](int channel) { return channel * pixel.a / 255; };
        return std::array{times(pixel.b), times(pixel.g), times(pixel.r), int(pixel.a)};
    };
    const auto within = [](const std::array<int, 4>& value, const std::array<int, 4>& least,
                            const std::array<int, 4>& most) {
        for (std::size_t channel = 0; channel < value.size(); ++channel)
            if (value[channel] < least[channel] - slack || value[channel] > most[channel] + slack)
                return false;
        return true;
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Pixel pixel = row(y)[x];
            // With a side of 4, the pixel in column 1 of row 0 is compared with column 3 of row 1.
            const Pixel turned = row(x)[side - 1 - y];
            if (pixel == turned || (pixel.a == 0 && turned.a == 0))
                continue;
            const auto counterpart = channels(turned);
            std::array<int, 4> least = channels(pixel);
            std::array<int, 4> most = least;
            if (within(counterpart, least, most))
                continue;
            for (int v = std::max(y - 1, 0); v <= std::min(y + 1, side - 1); ++v) {
                for (int u = std::max(x - 1, 0); u <= std::min(x + 1, side - 1); ++u) {
                    const auto near = channels(row(v)[u]);
                    for (std::size_t channel = 0; channel < near.size(); ++channel) {
                        least[channel] = std::min(least[channel], near[channel]);
                        most[channel] = std::max(most[channel], near[channel]);
                    }
                }
            }
            if (!within(counterpart, least, most))
                return false;
        }
    }
    return true;
}

// Replaces the target pixels, alpha included, rather than blending. The row copy checks no bounds:
// `from` must lie within the source and `to` within this image.
void Image::copy(const Image& source, PixelRect from, PixelRect to)
{
    if (from.empty() || to.empty())
        return;
    if (from.width == to.width && from.height == to.height) {
        for (int y = 0; y < to.height; ++y)
            std::copy_n(source.row(from.y + y) + from.x, to.width, row(to.y + y) + to.x);
        return;
    }
    const SDL_Rect sourceArea{from.x, from.y, from.width, from.height};
    const SDL_Rect targetArea{to.x, to.y, to.width, to.height};
    // Smooth stretching reads pairs of pixels.
    const auto stretch = from.width > 1 && from.height > 1 ? SDL_SoftStretchLinear : SDL_SoftStretch;
    stretch(surfaceOver(source).get(), &sourceArea, surfaceOver(*this).get(), &targetArea);
}

void Image::makeGrey()
{
    // The weights add up to 256, so the shift keeps white at 255; pure red becomes 76. Alpha is
    // left alone.
    for (Pixel& pixel : pixels_)
        pixel.r = pixel.g = pixel.b = std::uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

// Adds a clear border one pixel wide, and gives each clear pixel the colour of its most opaque
// neighbour while it stays clear. Interpolation across an edge then meets a matching colour.
Image Image::rimmed() const
{
    Image result({size_.width + 2, size_.height + 2});
    result.copy(*this, whole(), whole().moved(1, 1));
    for (int y = 0; y < result.size_.height; ++y) {
        for (int x = 0; x < result.size_.width; ++x) {
            Pixel& pixel = result.row(y)[x];
            if (pixel.a > 0)
                continue;
            // Shifted back by the border, and read from the original, so a filled-in colour does
            // not spread further.
            pixel = strongestAround(x - 1, y - 1);
            pixel.a = 0;
        }
    }
    return result;
}

// The position may lie one pixel outside the image: for x = -1 only column 0 is looked at. Among
// equally opaque neighbours the first, row by row, wins.
Pixel Image::strongestAround(int x, int y) const
{
    Pixel strongest;
    for (int v = std::max(y - 1, 0); v <= std::min(y + 1, size_.height - 1); ++v)
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, size_.width - 1); ++u)
            if (row(v)[u].a > strongest.a)
                strongest = row(v)[u];
    return strongest;
}

} // namespace annals

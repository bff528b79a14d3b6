#include "Host/Platform/PicturePainter.h"

#include "Host/Assets/Picture.h"
#include "Host/Services/Log.h"

#include <algorithm>
#include <array>

namespace annals {

namespace {

constexpr float largestSwatch = 8;

/// The picture's file; an SVG is told to stretch to the size. Of two equal attributes the rasteriser takes the last.
std::string sourceAt(const Picture& picture, PixelSize size)
{
    constexpr std::string_view root = "<svg";
    std::string source = picture.source;
    const std::size_t start = source.starts_with("\x89PNG") ? std::string::npos : source.find(root);
    const std::size_t end = source.find('>', start);
    if (end == std::string::npos)
        return source;
    source.insert(source[end - 1] == '/' ? end - 1 : end,
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.width, size.height));
    source.insert(start + root.size(), fmt::format(R"( viewBox="0 0 {} {}")", picture.size.x, picture.size.y));
    return source;
}

/// Where a length is cut into border, middle and border. Borders that do not fit shrink together.
std::array<int, 4> cuts(int length, int first, int last)
{
    if (first + last > length) {
        first = first * length / (first + last);
        last = length - first;
    }
    return {0, first, length - last, length};
}

struct Slices {
    std::array<int, 4> from;
    std::array<int, 4> to;
};

Slices slicesAlong(int source, int target, float firstBorder, float lastBorder)
{
    const auto from = cuts(source - 1, roundToPixel(firstBorder), roundToPixel(lastBorder));
    // The pixel that was held back keeps the middle from vanishing.
    return {{0, from[1], from[2] + 1, source}, cuts(target, from[1], from[3] - from[2])};
}

} // namespace

PicturePainter::PicturePainter(Log& log)
    : log_(log)
{
}

Image PicturePainter::paint(const Picture& picture, PixelSize size, Vec2 scale)
{
    return picture.sliced() ? slice(picture, size, scale) : rasterise(picture, size);
}

std::optional<Color> PicturePainter::swatch(const Picture& picture)
{
    if (picture.size.x > largestSwatch || picture.size.y > largestSwatch)
        return std::nullopt;
    const auto [entry, isNew] = swatches_.try_emplace(&picture);
    if (isNew)
        if (const Image image = rasterise(picture, PixelSize::holding(picture.size)); image.uniform())
            entry->second = image.row(0)->color();
    return entry->second;
}

Image PicturePainter::rasterise(const Picture& picture, PixelSize size)
{
    Image decoded = Image::decode(sourceAt(picture, size));
    if (decoded.size() == size)
        return decoded;
    if (decoded.empty() && damaged_.insert(&picture).second)
        log_.error("The picture \"{}\" is damaged", picture.name);
    Image stretched(size);
    stretched.copy(decoded, decoded.whole(), stretched.whole());
    return stretched;
}

Image PicturePainter::slice(const Picture& picture, PixelSize size, Vec2 scale)
{
    const PixelSize natural = PixelSize::holding({picture.size.x * scale.x, picture.size.y * scale.y});
    const Image& source = unsliced_.get({&picture, natural}, [&] { return rasterise(picture, natural); });
    const Insets& border = picture.slice;
    const Slices across = slicesAlong(natural.width, size.width, border.left * scale.x, border.right * scale.x);
    const Slices down = slicesAlong(natural.height, size.height, border.top * scale.y, border.bottom * scale.y);

    Image image(size);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return PixelRect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            image.copy(source, cell(across.from, down.from), cell(across.to, down.to));
        }
    }
    unsliced_.trim();
    return image;
}

} // namespace annals

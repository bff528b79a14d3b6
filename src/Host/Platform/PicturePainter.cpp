#include "Host/Platform/PicturePainter.h"

#include "Host/Assets/Picture.h"
#include "Host/Platform/Sdl.h"
#include "Host/Services/Log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <locale>
#include <mutex>
#include <sstream>
#include <thread>

namespace annals {

namespace {

constexpr float largestSwatch = 8;

constexpr std::string_view root = "<svg";

/// The rows of an SVG's own area that fall on some rows of the picture at a size.
struct Band {
    int top = 0;
    int rows = 0;
};

/// The root element's view box, or the natural size from the origin.
std::optional<std::array<float, 4>> viewBoxOf(const Picture& picture, std::size_t start, std::size_t end)
{
    constexpr std::string_view attribute = R"( viewBox=")";
    std::array<float, 4> box{0, 0, picture.size.x, picture.size.y};
    const std::size_t at = picture.source.find(attribute, start);
    if (at == std::string::npos || at > end)
        return box;
    std::string numbers = picture.source.substr(at + attribute.size(), end - at - attribute.size());
    std::ranges::replace(numbers, ',', ' ');
    std::istringstream read(numbers);
    read.imbue(std::locale::classic());
    for (float& number : box)
        if (!(read >> number))
            return std::nullopt;
    return box;
}

/// The picture's file; an SVG is told to stretch to the size, or to show only a band of its rows, and then holds only
/// what may paint there. Of two equal attributes the rasteriser takes the last.
std::string sourceAt(
    const Picture& picture, PixelSize size, std::optional<Band> band = {}, const SvgLayout* layout = nullptr)
{
    std::string source = picture.source;
    const std::size_t start = source.starts_with("\x89PNG") ? std::string::npos : source.find(root);
    const std::size_t end = source.find('>', start);
    if (end == std::string::npos)
        return source;
    const std::optional<std::array<float, 4>> box = band ? viewBoxOf(picture, start, end) : std::nullopt;
    std::string stretch = fmt::format(
        R"( width="{}" height="{}" preserveAspectRatio="none")", size.width, box ? band->rows : size.height);
    if (box) {
        const float unitsPerRow = (*box)[3] / float(size.height);
        const float top = (*box)[1] + unitsPerRow * float(band->top);
        stretch += fmt::format(R"( viewBox="{} {} {} {}")", (*box)[0], top, (*box)[2], unitsPerRow * float(band->rows));
        // A shape just beyond the band may still smooth the rows at its edge.
        constexpr float smoothing = 2;
        if (layout)
            source = layout->within(
                picture.source, top - unitsPerRow * smoothing, top + unitsPerRow * (float(band->rows) + smoothing));
    }
    source.insert(source[end - 1] == '/' ? end - 1 : end, stretch);
    source.insert(start + root.size(), fmt::format(R"( viewBox="0 0 {} {}")", picture.size.x, picture.size.y));
    return source;
}

/// How many bands a picture is rasterised in: none for a small one or one whose view box cannot be read.
int bandsOf(const Picture& picture, PixelSize size, unsigned helpers)
{
    constexpr int pixelsPerBand = 128 * 1024; // each band parses what may paint in it
    constexpr int leastRows = 16;
    const std::size_t start = picture.source.find(root);
    if (picture.source.starts_with("\x89PNG") || start == std::string::npos)
        return 1;
    const int bands = std::min({int(helpers) + 1, size.width * size.height / pixelsPerBand, size.height / leastRows});
    if (bands <= 1 || !viewBoxOf(picture, start, picture.source.find('>', start)))
        return 1;
    return bands;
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

/// SDL shares one description of each pixel format among the surfaces in it, and frees it with the last of them.
/// Held here for the program's life, those that decoding uses are never made or freed by helpers decoding side by side.
struct KeptFormats {
    static sdl::Handle<SDL_PixelFormat> hold(std::uint32_t format)
    {
        return sdl::Handle<SDL_PixelFormat>(SDL_AllocFormat(format));
    }
    std::array<sdl::Handle<SDL_PixelFormat>, 4> formats{hold(SDL_PIXELFORMAT_BGRA32), hold(SDL_PIXELFORMAT_RGBA32),
        hold(SDL_PIXELFORMAT_RGB24), hold(SDL_PIXELFORMAT_BGR24)};
};

} // namespace

PicturePainter::PicturePainter(Log& log, unsigned helpers)
    : log_(log)
    , workers_(helpers)
{
    static const KeptFormats kept;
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

void PicturePainter::prepare(std::span<const Wanted> wanted, const std::function<void()>& meanwhile)
{
    std::vector<Raster> rasters;
    for (const auto& [picture, size, scale] : wanted) {
        const Raster raster{picture, picture->sliced() ? naturalSize(*picture, scale) : size};
        if (!prepared_.contains(raster) && !(picture->sliced() && unsliced_.find(raster))
            && std::ranges::find(rasters, raster) == rasters.end())
            rasters.push_back(raster);
    }
    std::vector<Image> decoded = decode(rasters, meanwhile);
    for (std::size_t index = 0; index < rasters.size(); ++index)
        prepared_.emplace(rasters[index], std::move(decoded[index]));
}

std::vector<Image> PicturePainter::decode(std::span<const Raster> rasters, const std::function<void()>& meanwhile)
{
    struct Piece {
        std::size_t raster;
        std::optional<Band> band;
    };
    /// Of a picture in bands, which the threads that rasterise them put together as each ends.
    struct Whole {
        std::mutex mutex;
        bool broken = false; ///< a band came out at another size
    };
    // Each thread writes only the image of its own picture, and of a banded one only its own rows.
    std::vector<Image> images(rasters.size());
    std::vector<Piece> pieces;
    std::vector<Whole> wholes(rasters.size());
    for (std::size_t index = 0; index < rasters.size(); ++index) {
        const auto [picture, size] = rasters[index];
        const int bands = bandsOf(*picture, size, workers_.helpers());
        if (bands == 1)
            pieces.push_back({index, std::nullopt});
        for (int band = 0; bands > 1 && band < bands; ++band) {
            const int top = size.height * band / bands;
            pieces.push_back({index, Band{top, size.height * (band + 1) / bands - top}});
        }
    }
    for (const Piece& piece : pieces)
        if (piece.band)
            layouts_.try_emplace(rasters[piece.raster].first, rasters[piece.raster].first->source);
    // The largest first, so that the last to end is a small one.
    const auto pixelsOf = [&](const Piece& piece) {
        return rasters[piece.raster].second.width
            * (piece.band ? piece.band->rows : rasters[piece.raster].second.height);
    };
    std::vector<Piece*> order;
    order.reserve(pieces.size());
    for (Piece& piece : pieces)
        order.push_back(&piece);
    std::ranges::stable_sort(order, std::greater{}, [&](const Piece* piece) { return pixelsOf(*piece); });
    const auto decodePieces = [&] {
        workers_.run(order.size(), [&](std::size_t index) {
            Piece& piece = *order[index];
            const auto [picture, size] = rasters[piece.raster];
            Image image =
                Image::decode(sourceAt(*picture, size, piece.band, piece.band ? &layouts_.at(picture) : nullptr));
            if (!piece.band) {
                images[piece.raster] = std::move(image);
                return;
            }
            Whole& whole = wholes[piece.raster];
            Image& assembled = images[piece.raster];
            {
                const std::lock_guard lock(whole.mutex);
                whole.broken |= image.size() != PixelSize{size.width, piece.band->rows};
                if (whole.broken)
                    return;
                if (assembled.empty())
                    assembled = Image(size);
            }
            assembled.copy(image, image.whole(), {0, piece.band->top, size.width, piece.band->rows});
        });
    };
    if (!meanwhile || order.empty()) {
        decodePieces();
        if (meanwhile)
            meanwhile();
    } else {
        std::exception_ptr failed;
        std::jthread decoding([&] {
            try {
                decodePieces();
            } catch (...) {
                failed = std::current_exception();
            }
        });
        meanwhile();
        decoding.join();
        if (failed)
            std::rethrow_exception(failed);
    }

    for (std::size_t raster = 0; raster < rasters.size(); ++raster)
        if (wholes[raster].broken)
            images[raster] = Image::decode(sourceAt(*rasters[raster].first, rasters[raster].second));
    return images;
}

PixelSize PicturePainter::naturalSize(const Picture& picture, Vec2 scale) const
{
    return PixelSize::holding({picture.size.x * scale.x, picture.size.y * scale.y});
}

Image PicturePainter::rasterise(const Picture& picture, PixelSize size)
{
    const Raster raster{&picture, size};
    Image decoded;
    if (const auto ready = prepared_.find(raster); ready != prepared_.end()) {
        decoded = std::move(ready->second);
        prepared_.erase(ready);
    } else {
        decoded = std::move(decode(std::span(&raster, 1)).front());
    }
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
    const PixelSize natural = naturalSize(picture, scale);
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

#include "Host/Platform/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

namespace annals {

namespace {

/// Beyond this many regions, going through the list for each costs more than it saves.
constexpr std::size_t mostRegions = 8;
constexpr Color letterbox = Color::rgb(0x0d0b0a);
/// A turned copy not shown in so many frames, drawn or not, goes; all go, with what mixing them needed, after so many
/// frames that turned nothing.
constexpr unsigned turnedFrames = 20;
constexpr unsigned idleFrames = 5;

Rect areaOf(const Shape& shape)
{
    if (const auto* picture = std::get_if<PictureShape>(&shape))
        return picture->area;
    if (const auto* text = std::get_if<TextShape>(&shape))
        return TextPainter::areaOf(*text->block);
    return std::get<FillShape>(shape).area;
}

/// A row of the pixels of an output that `Renderer::reachableOutput` gave.
Pixel* outputRow(const SDL_Surface& output, int y)
{
    return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(output.pixels) + std::ptrdiff_t{y} * output.pitch);
}

SDL_Rect toSdl(PixelRect rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

/// False too for sizes that are no numbers.
bool isDrawable(const Placement& placement)
{
    constexpr float thinnest = 0.05f;
    constexpr float longest = 1e5f;
    const auto [width, height] = placement.size;
    return width > thinnest && height > thinnest && width < longest && height < longest
        && std::isfinite(placement.centre.x + placement.centre.y);
}

constexpr Pixel dark{0, 0, 0, 255};
constexpr Pixel clear{};
constexpr Pixel untinted{255, 255, 255, 255};

/// A size kept for pictures that grow, rounded up so that it need not change with every one.
int roomy(int kept, int wanted)
{
    return std::max(kept, (wanted + 63) / 64 * 64);
}

/// Pixels kept for pictures that grow, made anew only when a size does not fit in them.
Image& roomFor(Image& kept, PixelSize size)
{
    if (kept.size().width < size.width || kept.size().height < size.height)
        kept = Image({roomy(kept.size().width, size.width), roomy(kept.size().height, size.height)});
    return kept;
}

constexpr std::uint32_t whole = 256;

std::uint32_t packed(const Pixel& pixel)
{
    return std::bit_cast<std::uint32_t>(pixel);
}

/// A byte times a factor, both in 255ths.
std::uint8_t times(int byte, int factor)
{
    return std::uint8_t((byte * factor * 257 + 32768) >> 16);
}

/// The four channels of a pixel side by side, with room for their products.
using Channels = std::uint16_t __attribute__((vector_size(8)));

Channels channelsOf(Pixel pixel)
{
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

/// Each of at most 255, as the pixel's channels.
Pixel pixelOf(Channels channels)
{
    using Bytes = std::uint8_t __attribute__((vector_size(4)));
    return std::bit_cast<Pixel>(__builtin_convertvector(channels, Bytes));
}

/// Each channel times the other's, in 255ths, rounded as `times` rounds.
Channels times(Channels values, Channels factors)
{
    const Channels product = values * factors;
    return (product + (product >> 8) + 128) >> 8;
}

/// A pixel in a tint, each channel times the tint's, as software tints a texture.
Pixel inTint(Pixel pixel, Pixel tint)
{
    return pixelOf(times(channelsOf(pixel), channelsOf(tint)));
}

/// Two pixels side by side, each channel with room for products.
using TwoPixels = std::uint16_t __attribute__((vector_size(16)));

TwoPixels lanesOf(std::uint64_t two)
{
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    return __builtin_convertvector(std::bit_cast<Bytes>(two), TwoPixels);
}

/// Each of at most 255.
std::uint64_t pixelsOf(TwoPixels lanes)
{
    using Bytes = std::uint8_t __attribute__((vector_size(8)));
    return std::bit_cast<std::uint64_t>(__builtin_convertvector(lanes, Bytes));
}

/// Each channel times the other's, in 255ths, rounded as `times` rounds.
TwoPixels times(TwoPixels values, TwoPixels factors)
{
    const TwoPixels product = values * factors;
    return (product + (product >> 8) + 128) >> 8;
}

/// The two pixels from `first` on, as one number, and back.
std::uint64_t twoAt(const Pixel* first)
{
    std::uint64_t both = 0;
    std::memcpy(&both, first, sizeof both);
    return both;
}

void putTwo(Pixel* first, std::uint64_t both)
{
    std::memcpy(static_cast<void*>(first), &both, sizeof both);
}

/// Where both of two pixels keep their opacity.
constexpr std::uint64_t opacities = 0xff000000'ff000000;

/// A pixel between four, two side by side and the two below them: `down` 256ths of the way from the upper to the
/// lower, then `across` 256ths of the way from the left to the right, each channel on its own and all of them at once.
std::uint32_t amid(const Pixel* upper, const Pixel* lower, std::uint32_t across, std::uint32_t down)
{
    // Both columns down at once, the left in the low half and the right in the high half.
    const auto up = std::uint16_t(whole - down);
    const auto dn = std::uint16_t(down);
    const TwoPixels columns = (lanesOf(twoAt(upper)) * up + lanesOf(twoAt(lower)) * dn) >> 8;
    const auto rest = std::uint16_t(whole - across);
    const auto part = std::uint16_t(across);
    const TwoPixels weights{rest, rest, rest, rest, part, part, part, part};
    const TwoPixels weighted = columns * weights;
    const TwoPixels mixed = (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3)) >> 8;
    return std::uint32_t(pixelsOf(mixed));
}

/// Each byte the sum of the two, or 255 where that is more.
std::uint32_t addedBytes(std::uint32_t first, std::uint32_t second)
{
    constexpr std::uint32_t low = 0x7f7f7f7f;
    constexpr std::uint32_t high = 0x80808080;
    const std::uint32_t lows = (first & low) + (second & low);
    const std::uint32_t sum = lows ^ ((first ^ second) & high);
    const std::uint32_t over = ((first & second) | (lows & (first | second))) & high;
    return sum | (over >> 7) * 0xff;
}

/// Light, multiplied by its opacity already, added to the pixels beneath in a tint, clamped as software adds.
void addLight(const Pixel* light, Pixel* beneath, int count, Pixel tint)
{
    constexpr std::uint32_t colours = 0x00ffffff; // what lies beneath keeps its opacity
    const bool tinted = tint != untinted;
    const int blue = times(tint.b, tint.a);
    const int green = times(tint.g, tint.a);
    const int red = times(tint.r, tint.a);
    for (int index = 0; index < count; ++index) {
        std::uint32_t added = packed(light[index]) & colours;
        if (added == 0)
            continue;
        if (tinted)
            added = std::uint32_t(times(light[index].b, blue)) | std::uint32_t(times(light[index].g, green)) << 8
                | std::uint32_t(times(light[index].r, red)) << 16;
        beneath[index] = std::bit_cast<Pixel>(addedBytes(packed(beneath[index]), added));
    }
}

/// Pixels, not premultiplied, blended in a tint over those beneath as software blends, two at a time.
void blendOver(const Pixel* picture, Pixel* beneath, int count, Pixel tint)
{
    const bool tinted = tint != untinted;
    const TwoPixels tints{tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r, tint.a};
    constexpr std::uint16_t all = 0xffff;
    constexpr TwoPixels colours{all, all, all, 0, all, all, all, 0};
    const auto over = [&](std::uint64_t pictured, std::uint64_t under) {
        TwoPixels pixels = lanesOf(pictured);
        if (tinted)
            pixels = times(pixels, tints);
        const TwoPixels alpha = __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7);
        const TwoPixels part = alpha + (alpha >> 7); // in 256ths
        const TwoPixels below = lanesOf(under);
        // The two parts add up to 256, so that their sum fits.
        const TwoPixels colour = (below * (256 - part) + pixels * part) >> 8;
        const TwoPixels opacity = times(below, 255 - alpha) + alpha;
        return pixelsOf((colour & colours) | (opacity & ~colours));
    };
    int index = 0;
    for (; index + 2 <= count; index += 2) {
        const std::uint64_t pictured = twoAt(picture + index);
        if ((pictured & opacities) == 0)
            continue;
        if ((pictured & opacities) == opacities && !tinted) // both opaque
            putTwo(beneath + index, pictured);
        else
            putTwo(beneath + index, over(pictured, twoAt(beneath + index)));
    }
    if (index < count && picture[index].a != 0)
        beneath[index] = std::bit_cast<Pixel>(std::uint32_t(over(packed(picture[index]), packed(beneath[index]))));
}

/// Two pixels, each between four as `amid` mixes them, in the same row: the first from the pixels at `first` and
/// below them, the second from those at `second`.
[[gnu::always_inline]] inline TwoPixels amidTwo(const Pixel* upper, const Pixel* lower, int first, int second,
    std::uint16_t firstAcross, std::uint16_t secondAcross, std::uint16_t down)
{
    const auto up = std::uint16_t(whole - down);
    const auto columns = [&](int left) {
        return (lanesOf(twoAt(upper + left)) * up + lanesOf(twoAt(lower + left)) * down) >> 8;
    };
    const TwoPixels one = columns(first);
    const TwoPixels other = columns(second);
    const TwoPixels lefts = __builtin_shufflevector(one, other, 0, 1, 2, 3, 8, 9, 10, 11);
    const TwoPixels rights = __builtin_shufflevector(one, other, 4, 5, 6, 7, 12, 13, 14, 15);
    const TwoPixels across{
        firstAcross, firstAcross, firstAcross, firstAcross, secondAcross, secondAcross, secondAcross, secondAcross};
    return (lefts * (256 - across) + rights * across) >> 8;
}

/// Two pixels of a row of a stretched picture, each from the column that it lies at, as its first pixel and how far
/// towards the next, in the tint; light is multiplied by its opacity too. Clear where what they lie between is.
[[gnu::always_inline]] inline std::uint64_t stretchedTwo(const Pixel* upper, const Pixel* lower,
    std::pair<int, std::uint32_t> first, std::pair<int, std::uint32_t> second, std::uint16_t down, TwoPixels tints,
    bool adding)
{
    constexpr TwoPixels opaque{0, 0, 0, 255, 0, 0, 0, 255};
    const auto [left, across] = first;
    const auto [otherLeft, otherAcross] = second;
    if (((twoAt(upper + left) | twoAt(lower + left) | twoAt(upper + otherLeft) | twoAt(lower + otherLeft)) & opacities)
        == 0)
        return 0;
    TwoPixels pixels =
        times(amidTwo(upper, lower, left, otherLeft, std::uint16_t(across), std::uint16_t(otherAcross), down), tints);
    if (adding)
        pixels = times(pixels, __builtin_shufflevector(pixels, pixels, 3, 3, 3, 3, 7, 7, 7, 7)) | opaque;
    return pixelsOf(pixels);
}

/// A colour blended over pixels as software blends a fill: premultiplied, and each channel in whole 255ths. Two
/// pixels at a time.
void blendFill(Pixel* pixels, int count, Pixel ink)
{
    const auto premultiplied = [&](std::uint8_t channel) { return std::uint16_t(channel * ink.a / 255); };
    const std::uint16_t b = premultiplied(ink.b), g = premultiplied(ink.g), r = premultiplied(ink.r), a = ink.a;
    const TwoPixels inked{b, g, r, a, b, g, r, a};
    const auto blended = [&](std::uint64_t two) {
        const TwoPixels kept = lanesOf(two) * std::uint16_t(255 - ink.a);
        return pixelsOf(((kept + 1 + (kept >> 8)) >> 8) + inked); // the same as dividing by 255
    };
    int index = 0;
    for (; index + 2 <= count; index += 2)
        putTwo(pixels + index, blended(twoAt(pixels + index)));
    if (index < count)
        pixels[index] = std::bit_cast<Pixel>(std::uint32_t(blended(packed(pixels[index]))));
}

/// The first and the end of the steps `start + step * k` that lie within [0, last].
std::pair<int, int> stepsWithin(float start, float step, float last, int count)
{
    constexpr float flat = 1e-6f;
    if (std::abs(step) < flat)
        return start >= 0 && start <= last ? std::pair{0, count} : std::pair{0, 0};
    float from = (0 - start) / step;
    float to = (last - start) / step;
    if (from > to)
        std::swap(from, to);
    return {std::clamp(int(std::ceil(from)), 0, count), std::clamp(int(std::floor(to)) + 1, 0, count)};
}

/// Part of a row of a turned picture: each pixel is the picture's colour between its pixels, in the tint. For light
/// that is added, it is already multiplied by its opacity, and opaque, as an additive blit takes it, and added to
/// what is known to lie under it: dark when nothing is.
void turnAlong(const Image& source, float u, float v, float stepU, float stepV, const Pixel& tint, bool adding,
    Pixel under, Pixel* row, int count)
{
    const Pixel none = adding ? under : clear;
    const auto [width, height] = source.size();
    const auto [uFrom, uTo] = stepsWithin(u, stepU, float(width - 1), count);
    const auto [vFrom, vTo] = stepsWithin(v, stepV, float(height - 1), count);
    const int from = std::max(uFrom, vFrom);
    const int to = std::max(from, std::min(uTo, vTo));
    std::fill(row, row + from, none);
    std::fill(row + to, row + count, none);
    const bool plain = !adding && tint == untinted;
    const Channels tints = channelsOf(tint);
    const Channels ground = channelsOf({under.b, under.g, under.r, 255});
    const Channels full = Channels{} + 255;
    // In 65536ths of a pixel, stepped along: no conversion of a number in each pixel.
    constexpr float one = 1 << 16;
    const auto fixed = [](float value) { return std::int32_t(std::lround(value * one)); };
    std::int32_t atU = fixed(u + stepU * float(from));
    std::int32_t atV = fixed(v + stepV * float(from));
    const std::int32_t alongU = fixed(stepU);
    const std::int32_t alongV = fixed(stepV);
    const std::int32_t lastLeft = (width - 2) << 16;
    const std::int32_t lastTop = (height - 2) << 16;
    constexpr std::int32_t wholePixels = ~0xffff;
    for (int index = from; index < to; ++index, atU += alongU, atV += alongV) {
        const std::int32_t inU = std::max(atU, 0);
        const std::int32_t inV = std::max(atV, 0);
        const std::int32_t left = std::min(inU & wholePixels, lastLeft);
        const std::int32_t top = std::min(inV & wholePixels, lastTop);
        const Pixel* upper = source.row(top >> 16) + (left >> 16);
        const Pixel* lower = upper + width;
        if ((upper[0].a | upper[1].a | lower[0].a | lower[1].a) == 0) {
            row[index] = none;
            continue;
        }
        const auto across = std::min(std::uint32_t(inU - left) >> 8, whole);
        const auto down = std::min(std::uint32_t(inV - top) >> 8, whole);
        const auto pixel = std::bit_cast<Pixel>(amid(upper, lower, across, down));
        if (plain) {
            row[index] = pixel;
        } else if (!adding) {
            row[index] = inTint(pixel, tint);
        } else {
            // In the tint, times its own opacity, on the ground, and no brighter than white.
            const Channels tinted = times(channelsOf(pixel), tints);
            const Channels lit = times(tinted, Channels{} + tinted[3]) + ground;
            const auto over = Channels(lit > full);
            row[index] = pixelOf((lit & ~over) | (full & over));
        }
    }
}

/// The square of pixels about a centre that lies on a pixel's corner or middle, holding the bounds.
std::optional<PixelRect> squareAround(Vec2 centre, PixelRect bounds)
{
    const float twiceX = centre.x * 2;
    const float twiceY = centre.y * 2;
    if (twiceX != std::round(twiceX) || twiceY != std::round(twiceY) || std::abs(twiceX) > 1e6f
        || std::abs(twiceY) > 1e6f || (int(twiceX) - int(twiceY)) % 2 != 0)
        return std::nullopt;
    const float reach = std::max({centre.x - float(bounds.x), float(bounds.x + bounds.width) - centre.x,
        centre.y - float(bounds.y), float(bounds.y + bounds.height) - centre.y});
    int side = int(std::ceil(reach * 2));
    side += (side - int(twiceX)) % 2 != 0 ? 1 : 0;
    return PixelRect{(int(twiceX) - side) / 2, (int(twiceY) - side) / 2, side, side};
}

/// Fills a square at the top left of the image from its top left quarter, turned about the square's centre. Of an
/// odd side, the quarter holds the middle column, and the middle row is made with the rest.
void turnQuarter(Image& image, int side)
{
    const int last = side - 1;
    for (int y = 0; y < side / 2; ++y) {
        for (int x = 0; x < (side + 1) / 2; ++x) {
            const Pixel pixel = image.row(y)[x];
            image.row(x)[last - y] = pixel;
            image.row(last - y)[last - x] = pixel;
            image.row(last - x)[y] = pixel;
        }
    }
}

} // namespace

Renderer::Renderer(sdl::Handle<SDL_Renderer> renderer, Font& font, Log& log, std::uint32_t outputFormat,
    std::function<SDL_Surface*()> output)
    : renderer_(std::move(renderer))
    , textures_(*renderer_, font, log)
    , software_(textures_.software())
    , beneathFormat_(outputFormat == SDL_PIXELFORMAT_XRGB8888 ? outputFormat : std::uint32_t(SDL_PIXELFORMAT_BGRA32))
    , output_(std::move(output))
{
}

void Renderer::setViewport(const Viewport& viewport)
{
    if (viewport == viewport_)
        return;
    if (viewport.scale() != viewport_.scale()) {
        forgetPictures(viewport.scale());
        ahead_.clear(); // its sizes are those of the old scale
    }
    viewport_ = viewport;
    invalidate();
}

void Renderer::reset()
{
    forgetPictures(viewport_.scale());
    invalidate();
}

/// Every texture and copy made for the pictures goes, and what is made next is at this scale.
void Renderer::forgetPictures(float scale)
{
    tinted_.clear();
    tintedBytes_ = 0;
    turnedCopies_.clear();
    textures_.reset(scale);
}

bool Renderer::draw(const DisplayList& asked)
{
    const std::optional<DisplayList> drawn = takeAhead(asked);
    const DisplayList& list = drawn ? *drawn : asked;
    findDamage(list);
    ++draws_;
    if (damage_.empty()) {
        makeAhead();
        forgetTurned();
        return false;
    }
    if (!software_)
        invalidate();
    shown_ = list;
    clip_ = {};
    prepare(list);
    for (const PixelRect region : std::exchange(damage_, {}))
        repaint(list, region);
    SDL_RenderFlush(sdl());
    makeAhead();
    textures_.endFrame(tintedBytes_);
    // A tint not shown in this frame or the one before is no longer steady.
    std::erase_if(tintsShown_, [&](const auto& entry) { return entry.second + 1 < frame_; });
    forgetTurned();
    ++frame_;
    return true;
}

/// What turning keeps goes once it has not been needed for a while, drawn or not, and all of it once nothing has been
/// turned for a few frames, so that the screen after a battle does not hold the battle's sparks.
void Renderer::forgetTurned()
{
    if (std::exchange(turnedInFrame_, false))
        lastTurned_ = draws_;
    if (lastTurned_ + idleFrames < draws_) {
        turnedCopies_.clear();
        beneath_ = Image();
        return;
    }
    turnedCopies_.eraseIf([&](const TurnedCopy& copy) { return copy.frame + turnedFrames < draws_; });
    turnedCopies_.trim();
}

std::optional<DisplayList> Renderer::takeAhead(const DisplayList& list)
{
    if (std::ranges::none_of(list, &DrawItem::ahead))
        return std::nullopt;
    DisplayList drawn;
    for (const DrawItem& item : list) {
        const auto* picture = std::get_if<PictureShape>(&item.shape);
        if (!item.ahead)
            drawn.push_back(item);
        else if (picture && isDrawable(placementOf(item)))
            ahead_.push_back({*picture, placementOf(item)});
    }
    return drawn;
}

/// Prepares the next of what waits, within the frame's share; what would go beyond the share of the budget is
/// forgotten, since it would only push out what was prepared before it.
void Renderer::makeAhead()
{
    if (ahead_.empty())
        return;
    // Those kept already are passed over at once; a frame looks at a few hundred at most.
    constexpr std::size_t mostLooked = 256;
    std::vector<Textures::Shown> shown;
    shown.reserve(std::min(ahead_.size(), mostLooked));
    for (std::size_t index = 0; index < ahead_.size() && index < mostLooked; ++index)
        shown.push_back({&ahead_[index].shape, ahead_[index].placement});
    const auto [taken, bytes] = textures_.makeAhead(shown, aheadPixelsPerFrame);
    ahead_.erase(ahead_.begin(), ahead_.begin() + std::ptrdiff_t(taken));
    aheadMade_ += bytes;
    if (aheadMade_ > aheadBytes)
        ahead_.clear();
    if (ahead_.empty())
        aheadMade_ = 0;
}

/// Pairs off equal items in their order, from both ends; whatever finds no partner has changed.
void Renderer::findDamage(const DisplayList& list)
{
    const auto [oldStart, newStart] = std::ranges::mismatch(shown_, list);
    std::span<const DrawItem> before(oldStart, shown_.end());
    std::span<const DrawItem> after(newStart, list.end());
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index])
            continue;
        for (const auto items : {before, after})
            if (index < items.size())
                addDamage(reachOf(items[index]));
    }
}

void Renderer::addDamage(PixelRect region)
{
    if (region.empty())
        return;
    const auto touches = [&](PixelRect other) { return !other.intersected(region).empty(); };
    for (auto other = std::ranges::find_if(damage_, touches); other != damage_.end();
         other = std::ranges::find_if(damage_, touches)) {
        region = region.united(*other);
        damage_.erase(other);
    }
    if (damage_.size() < mostRegions)
        return damage_.push_back(region);
    const PixelRect last = damage_.back();
    damage_.pop_back();
    addDamage(region.united(last));
}

/// Rasterises side by side the pictures that repainting the damage will need: from the top down to the first that
/// may cover a region.
void Renderer::prepare(const DisplayList& list)
{
    std::vector<Textures::Shown> shown;
    for (const PixelRect region : damage_) {
        const PixelRect inside = region.intersected(viewport_.area());
        for (auto item = list.rbegin(); item != list.rend(); ++item) {
            const auto* picture = std::get_if<PictureShape>(&item->shape);
            if (!picture || reachOf(*item).intersected(inside).empty())
                continue;
            const Placement placement = placementOf(*item);
            if (!isDrawable(placement))
                continue;
            if (!placement.upright() || !textures_.swatch(*picture))
                shown.push_back({picture, placement});
            if (mayHide(*item, placement, inside))
                break;
        }
    }
    textures_.prepare(shown);
}

void Renderer::repaint(const DisplayList& list, PixelRect region)
{
    const PixelRect inside = region.intersected(viewport_.area());
    const auto cover =
        std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) { return hides(item, inside); });
    if (cover == list.rend() && inside == region) {
        if (std::vector<int> cuts = cutsBeneathFills(list, region); !cuts.empty()) {
            cuts.push_back(region.y + region.height);
            for (int top = region.y; const int bottom : cuts) {
                repaint(list, {region.x, top, region.width, bottom - top});
                top = bottom;
            }
            return;
        }
    }
    auto item = cover == list.rend() ? list.begin() : std::prev(cover.base());
    std::optional<Pixel> ground;
    if (cover == list.rend() || inside != region) {
        ground = Pixel::of(letterbox);
        if (inside == region)
            item = mixFills(item, list.end(), inside, *ground);
        const SDL_Rect area = toSdl(region);
        clipTo(region);
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl(), ground->r, ground->g, ground->b, ground->a);
        SDL_RenderFillRect(sdl(), &area);
    }
    const auto first = item;
    for (; item != list.end(); ++item) {
        const PixelRect reach = reachOf(*item).intersected(inside);
        if (reach.empty())
            continue;
        clipTo(reach);
        // Light turned where only the ground and fills over all of it lie beneath is added to their colour.
        const auto* picture = std::get_if<PictureShape>(&item->shape);
        if (ground && picture && picture->blend == Blend::Additive && !placementOf(*item).upright()) {
            Pixel under = *ground;
            if (mixFills(first, item, reach, under) == item)
                plainGround_ = under;
        }
        paint(*item);
        plainGround_.reset();
    }
}

/// Where a fill across the whole region, such as the shade under a dialog, lies over items that reach only some of
/// its rows, the rows at which to cut the region: in the rows that hold only the ground and fills, those come to one
/// colour, and software need not blend the fills over all of them. None when that gains nothing.
std::vector<int> Renderer::cutsBeneathFills(const DisplayList& list, PixelRect region) const
{
    // The rows that the items beneath reach, as separate runs.
    std::vector<std::pair<int, int>> reached;
    for (const DrawItem& item : list) {
        const PixelRect reach = reachOf(item).intersected(region);
        if (reach.empty())
            continue;
        const std::pair rows{reach.y, reach.y + reach.height};
        if (!coversWithFill(item, {region.x, reach.y, region.width, reach.height})) {
            reached.push_back(rows);
            continue;
        }
        std::ranges::sort(reached);
        std::vector<std::pair<int, int>> runs;
        for (const auto& [top, bottom] : reached) {
            if (!runs.empty() && top <= runs.back().second)
                runs.back().second = std::max(runs.back().second, bottom);
            else
                runs.emplace_back(top, bottom);
        }
        if (std::ranges::any_of(runs, [&](auto run) { return run.first <= rows.first && run.second >= rows.second; }))
            return {};
        std::vector<int> cuts{rows.first, rows.second};
        for (const auto& [top, bottom] : runs)
            cuts.insert(cuts.end(), {top, bottom});
        std::erase_if(cuts, [&](int row) { return row <= region.y || row >= region.y + region.height; });
        std::ranges::sort(cuts);
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        return cuts;
    }
    return {};
}

bool Renderer::coversWithFill(const DrawItem& item, PixelRect region) const
{
    const auto* fill = std::get_if<FillShape>(&item.shape);
    const Affine toPixels = viewport_.toPixels() * item.transform;
    return fill && Placement(fill->area, toPixels).upright()
        && PixelRect::nearest(toPixels.bounds(fill->area)).intersected(clipOf(item)).covers(region);
}

/// Mixes into the ground the fills from `item` on that cover the whole region, as a translucent shade does, and
/// returns the first item before `end` that touches the region and is no such fill: blending them over every pixel
/// would come to the same.
DisplayList::const_iterator Renderer::mixFills(
    DisplayList::const_iterator item, DisplayList::const_iterator end, PixelRect region, Pixel& ground) const
{
    for (; item != end; ++item) {
        if (reachOf(*item).intersected(region).empty())
            continue;
        if (!coversWithFill(*item, region))
            return item;
        blendFill(&ground, 1, Pixel::of(item->tint)); // an opaque ground stays opaque
    }
    return item;
}

/// Whether the item, placed so, covers the region, if its picture is opaque.
bool Renderer::mayHide(const DrawItem& item, const Placement& placement, PixelRect region) const
{
    const auto* picture = std::get_if<PictureShape>(&item.shape);
    if (!picture || picture->blend != Blend::Normal || item.tint.a < 1)
        return false;
    return isDrawable(placement) && placement.upright() && placement.snapped().intersected(clipOf(item)).covers(region);
}

bool Renderer::hides(const DrawItem& item, PixelRect region)
{
    const auto* picture = std::get_if<PictureShape>(&item.shape);
    if (!picture)
        return false;
    const Placement placement = placementOf(item);
    if (!mayHide(item, placement, region))
        return false;
    if (const std::optional<Color> swatch = textures_.swatch(*picture))
        return swatch->a >= 1;
    return textures_.find(*picture, placement).texture->opaque;
}

void Renderer::paint(const DrawItem& item)
{
    const Placement placement = placementOf(item);
    if (!isDrawable(placement))
        return;
    if (std::holds_alternative<FillShape>(item.shape))
        return fill(item, item.tint, SDL_BLENDMODE_BLEND);

    const auto* picture = std::get_if<PictureShape>(&item.shape);
    const SDL_BlendMode blend = picture && picture->blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (picture && placement.upright())
        if (const std::optional<Color> swatch = textures_.swatch(*picture))
            return fill(item, *swatch * item.tint, blend);

    const auto [texture, provisional] =
        picture ? textures_.find(*picture, placement) : textures_.find(std::get<TextShape>(item.shape), placement);
    blit(*texture, placement, item.tint, blend);
    if (provisional)
        addDamage(reachOf(item));
}

void Renderer::fill(const DrawItem& item, Color color, SDL_BlendMode blend)
{
    const Pixel ink = Pixel::of(color);
    const Rect area = areaOf(item.shape);
    const Affine toPixels = viewport_.toPixels() * item.transform;
    SDL_SetRenderDrawBlendMode(sdl(), blend == SDL_BLENDMODE_BLEND && ink.a == 255 ? SDL_BLENDMODE_NONE : blend);

    if (Placement(area, toPixels).upright()) {
        PixelRect pixels = PixelRect::nearest(toPixels.bounds(area));
        pixels.width = std::max(pixels.width, 1); // a hairline stays visible at any scale
        pixels.height = std::max(pixels.height, 1);
        // A shade is blended by the renderer, straight into the output's pixels, as software would but faster.
        if (const PixelRect shaded = pixels.intersected(drawable()); blend == SDL_BLENDMODE_BLEND && ink.a < 255)
            if (SDL_Surface* output = reachableOutput(shaded)) {
                SDL_RenderFlush(sdl());
                for (int y = shaded.y; y < shaded.y + shaded.height; ++y)
                    blendFill(outputRow(*output, y) + shaded.x, shaded.width, ink);
                return;
            }
        const SDL_Rect target = toSdl(pixels);
        SDL_SetRenderDrawColor(sdl(), ink.r, ink.g, ink.b, ink.a);
        SDL_RenderFillRect(sdl(), &target);
        return;
    }
    const auto corner = [&](float x, float y) {
        const Vec2 point = toPixels.apply({x, y});
        return SDL_Vertex{{point.x, point.y}, {ink.r, ink.g, ink.b, ink.a}, {}};
    };
    const std::array corners{corner(area.left, area.top), corner(area.right, area.top), corner(area.right, area.bottom),
        corner(area.left, area.bottom)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl(), nullptr, corners.data(), corners.size(), triangles.data(), triangles.size());
}

void Renderer::blit(const Texture& texture, const Placement& placement, Color tint, SDL_BlendMode blend)
{
    SDL_Texture* handle = texture.handle.get();
    Pixel ink = Pixel::of(tint);
    const bool replaces = texture.opaque && ink.a == 255 && blend == SDL_BLENDMODE_BLEND;
    // A stand-in, kept with its pixels while a tween scales it.
    if (software_ && placement.upright() && texture.rim == 0 && texture.pixels.size().width > 1
        && texture.pixels.size().height > 1)
        return stretch(texture, placement, ink, replaces ? SDL_BLENDMODE_NONE : blend);
    const auto flip = SDL_RendererFlip(
        (placement.flipsX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) | (placement.flipsY ? SDL_FLIP_VERTICAL : 0));
    if (software_ && placement.upright() && ink != untinted) {
        // Light at its own size, such as a glow, is added by the renderer, which software's addition is slower than.
        const PixelRect shown = placement.snapped();
        const PixelRect area = shown.intersected(drawable());
        const bool light = blend == SDL_BLENDMODE_ADD && flip == SDL_FLIP_NONE && shown.width == texture.size.width
            && shown.height == texture.size.height && reachableOutput(area);
        if (const Tinted* ready = tinted(texture, ink, light)) {
            if (light)
                return area.empty() ? void() : show(ready->light, shown, area, untinted, blend);
            handle = ready->handle.get();
            ink = untinted;
        }
    }
    SDL_SetTextureBlendMode(handle, replaces ? SDL_BLENDMODE_NONE : blend);
    SDL_SetTextureColorMod(handle, ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(handle, ink.a);

    if (placement.upright()) {
        const PixelRect shown = placement.snapped();
        if (!replaces && blend == SDL_BLENDMODE_BLEND && handle == texture.handle.get() && ink == untinted
            && flip == SDL_FLIP_NONE && shown.width == texture.size.width && shown.height == texture.size.height
            && !texture.solid.empty())
            return blitAroundSolid(handle, texture.solid, shown);
        if (flip == SDL_FLIP_NONE && ink == untinted
            && copyStraight(handle, {0, 0, shown.width, shown.height}, shown, replaces ? SDL_BLENDMODE_NONE : blend))
            return;
        const SDL_Rect target = toSdl(shown);
        SDL_RenderCopyEx(sdl(), handle, nullptr, &target, 0, nullptr, flip);
        return;
    }
    if (placement.skewed)
        return skew(texture, placement, ink, blend);
    const auto withRim = [&](int shown, int stored) {
        return std::round(float(shown) * float(stored + 2 * texture.rim) / float(stored));
    };
    const PixelSize shown = PixelSize::holding(placement.size);
    const Vec2 size{withRim(shown.width, texture.size.width), withRim(shown.height, texture.size.height)};
    const Vec2 exact = placement.centre - size / 2;
    // Software places turned pictures on whole pixels, and would cut the fraction off.
    const Vec2 corner = software_ ? Vec2{std::round(exact.x), std::round(exact.y)} : exact;
    const SDL_FRect target{corner.x, corner.y, size.x, size.y};
    if (software_ && texture.pixels.size().width > 1 && texture.pixels.size().height > 1)
        return turn(texture, target, placement, ink, blend);
    SDL_RenderCopyExF(sdl(), handle, nullptr, &target, placement.degrees, nullptr, flip);
}

/// Copies the solid middle of a picture shown at its texture's size, and blends only what lies around it: software
/// would blend every pixel.
void Renderer::blitAroundSolid(SDL_Texture* handle, PixelRect solid, PixelRect shown)
{
    const int right = solid.x + solid.width;
    const int bottom = solid.y + solid.height;
    const std::array pieces{solid, PixelRect{0, 0, shown.width, solid.y},
        PixelRect{0, bottom, shown.width, shown.height - bottom}, PixelRect{0, solid.y, solid.x, solid.height},
        PixelRect{right, solid.y, shown.width - right, solid.height}};
    for (const PixelRect piece : pieces) {
        const PixelRect place = piece.moved(shown.x, shown.y);
        if (piece.empty() || (!clip_.empty() && place.intersected(clip_).empty()))
            continue;
        const SDL_BlendMode blend = piece == solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (copyStraight(handle, piece, place, blend))
            continue;
        SDL_SetTextureBlendMode(handle, blend);
        const SDL_Rect from = toSdl(piece);
        const SDL_Rect to = toSdl(place);
        SDL_RenderCopy(sdl(), handle, &from, &to);
    }
}

/// Copies, untinted and at its own size, a part of a texture that lies at `from` to `to`, straight from its pixels
/// into the output's, where software lets both be reached: its own copy converts every pixel. False where they cannot
/// be reached, or the texture is blended, and nothing is drawn.
bool Renderer::copyStraight(SDL_Texture* handle, PixelRect from, PixelRect to, SDL_BlendMode blend)
{
    if (!software_ || blend != SDL_BLENDMODE_NONE)
        return false;
    const PixelRect shown = to.intersected(drawable());
    SDL_Surface* output = reachableOutput(shown);
    std::uint32_t format = 0;
    int access = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(handle, &format, &access, &width, &height);
    const PixelRect part = from.moved(shown.x - to.x, shown.y - to.y);
    if (!output || access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_BGRA32
        || !PixelRect{0, 0, width, height}.covers(part))
        return false;
    if (shown.empty())
        return true;
    SDL_RenderFlush(sdl()); // what was asked for before lies beneath
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect locked = toSdl(part);
    if (SDL_LockTexture(handle, &locked, &pixels, &pitch) != 0)
        return false;
    for (int y = 0; y < shown.height; ++y)
        std::copy_n(
            reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch),
            shown.width, outputRow(*output, shown.y + y) + shown.x);
    SDL_UnlockTexture(handle);
    return true;
}

/// Turns a picture in one pass over what it may reach: software would copy and turn all of its bounds for every blit,
/// and then blend them. A picture that a quarter turn leaves as it is, such as a wheel of rays, is turned for one
/// quarter of its square, and the other three are that quarter turned. A small picture is turned once for each angle
/// that looks different, and the copy kept for every other time it is shown so.
void Renderer::turn(
    const Texture& texture, const SDL_FRect& target, const Placement& placement, Pixel ink, SDL_BlendMode blend)
{
    turnedInFrame_ = true;
    const Image& source = texture.pixels;
    const auto [width, height] = source.size();
    // Software turns on whole pixels: all is reckoned from the target's top left, and is the same wherever that is.
    const int left = roundToPixel(target.x);
    const int top = roundToPixel(target.y);
    const Vec2 centre{target.w / 2, target.h / 2};
    const bool adding = blend == SDL_BLENDMODE_ADD;
    // A kept picture's angle goes to the nearest of steps in which its farthest pixels move by half a pixel.
    const bool kept = target.w * target.h <= mostTurnedPixels;
    float degrees = placement.degrees;
    int step = 0;
    if (kept) {
        const float stepDegrees = 180 / std::numbers::pi_v<float> / std::hypot(target.w, target.h);
        step = int(std::lround(std::remainder(degrees, 360.f) / stepDegrees));
        degrees = float(step) * stepDegrees;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float flipX = placement.flipsX ? -1 : 1;
    const float flipY = placement.flipsY ? -1 : 1;
    const float toU = float(width) / target.w;
    const float toV = float(height) / target.h;
    // Only the pixels that sample some of the picture's visible ones can show, so the rest need neither turning nor
    // blending: a sample at u reaches the pixels u and u + 1.
    const PixelRect visible = texture.visible;
    if (visible.empty())
        return;
    Rect reached{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const float u : {float(visible.x) - 0.5f, float(visible.x + visible.width) + 0.5f}) {
        for (const float v : {float(visible.y) - 0.5f, float(visible.y + visible.height) + 0.5f}) {
            // Through the flips, then the turn, out of the picture's pixels.
            const float along = flipX * (u - float(width) / 2) / toU;
            const float sideways = flipY * (v - float(height) / 2) / toV;
            const Vec2 corner = centre + Vec2{cosine * along - sine * sideways, sine * along + cosine * sideways};
            reached = {std::min(reached.left, corner.x), std::min(reached.bottom, corner.y),
                std::max(reached.right, corner.x), std::max(reached.top, corner.y)};
        }
    }
    const PixelRect bounds =
        PixelRect::nearest(Affine::place(centre, degrees).bounds(Rect::around({}, {target.w, target.h}))).grown(1);
    const PixelRect shows = bounds.intersected(PixelRect::nearest(reached).grown(2));
    const PixelRect area = shows.intersected(clip_.moved(-left, -top));
    if (area.empty())
        return;
    // A kept copy holds all that may show, for wherever it is shown next.
    const PixelRect wanted = kept ? shows : area;
    const std::optional<PixelRect> square =
        texture.turnsIntoItself && target.w == target.h ? squareAround(centre, bounds) : std::nullopt;
    const bool byQuarters =
        square && square->covers(wanted) && 2 * wanted.width * wanted.height > square->width * square->height;
    const PixelRect drawn = byQuarters ? *square : wanted;
    const auto turnInto = [&](Image& image, Pixel tint, Pixel under) {
        const int rows = byQuarters ? (drawn.height + 1) / 2 : drawn.height;
        const int columns = byQuarters ? (drawn.width + 1) / 2 : drawn.width;
        for (int y = 0; y < rows; ++y) {
            const float down = float(drawn.y + y) + 0.5f - centre.y;
            const float across = float(drawn.x) + 0.5f - centre.x;
            // Back through the clockwise turn, then the flips, into the picture's pixels.
            const float u = flipX * (cosine * across + sine * down) * toU + float(width) / 2 - 0.5f;
            const float v = flipY * (cosine * down - sine * across) * toV + float(height) / 2 - 0.5f;
            turnAlong(
                source, u, v, flipX * cosine * toU, -flipY * sine * toV, tint, adding, under, image.row(y), columns);
        }
        if (byQuarters)
            turnQuarter(image, drawn.width);
    };

    if (kept) {
        const TurnedKey key{
            texture.serial, int(target.w), int(target.h), step, placement.flipsX, placement.flipsY, adding};
        const TurnedCopy& copy = turnedCopies_.get(key, [&] {
            TurnedCopy made{Image({drawn.width, drawn.height}), drawn, draws_};
            turnInto(made.pixels, untinted, dark);
            ++turnsMade_;
            return made;
        });
        copy.frame = draws_;
        return show(copy.pixels, copy.drawn.moved(left, top), area.moved(left, top), ink, blend);
    }
    Image& turned = scratch({drawn.width, drawn.height});
    turnInto(turned, ink, plainGround_.value_or(dark));
    // Light added to a plain ground is added to it as it is turned, and the sum copied.
    show(turned, drawn.moved(left, top), area.moved(left, top), untinted,
        adding && plainGround_ ? SDL_BLENDMODE_NONE : blend);
}

/// Shows a picture upright at another size than its texture's, or in a tint that changes, in one pass over the pixels
/// that show of it, sampled between its pixels as a linear stretch does. Software would stretch all of it into a copy,
/// and then tint that pixel by pixel as it blends.
void Renderer::stretch(const Texture& texture, const Placement& placement, Pixel ink, SDL_BlendMode blend)
{
    const Image& source = texture.pixels;
    const PixelRect target = placement.snapped();
    const PixelRect area = target.intersected(drawable());
    if (area.empty())
        return;
    // For each column or row shown, the first of the two pixels that it lies between and how far towards the second,
    // from the centres of both, held within the picture's edges.
    const auto samples = [](int from, int count, int start, int length, int sourceLength, bool flipped) {
        std::vector<std::pair<int, std::uint32_t>> steps(static_cast<std::size_t>(count));
        const float step = float(sourceLength) / float(length);
        for (int index = 0; index < count; ++index) {
            const int at = flipped ? start + length - 1 - from - index : from + index - start;
            const float position = std::clamp((float(at) + 0.5f) * step - 0.5f, 0.f, float(sourceLength - 1));
            const int first = std::min(int(position), sourceLength - 2);
            steps[std::size_t(index)] = {first, std::uint32_t((position - float(first)) * whole)};
        }
        return steps;
    };
    const auto columns = samples(area.x, area.width, target.x, target.width, source.size().width, placement.flipsX);
    const auto rows = samples(area.y, area.height, target.y, target.height, source.size().height, placement.flipsY);
    const bool adding = blend == SDL_BLENDMODE_ADD;
    const TwoPixels tints{ink.b, ink.g, ink.r, ink.a, ink.b, ink.g, ink.r, ink.a};
    Image& stretched = scratch({area.width, area.height});
    for (int y = 0; y < area.height; ++y) {
        const auto [top, down] = rows[std::size_t(y)];
        const Pixel* upper = source.row(top);
        const Pixel* lower = source.row(top + 1);
        Pixel* row = stretched.row(y);
        std::size_t x = 0;
        // Two pixels at a time, the last alone with itself.
        for (; x + 2 <= std::size_t(area.width); x += 2)
            putTwo(row + x, stretchedTwo(upper, lower, columns[x], columns[x + 1], std::uint16_t(down), tints, adding));
        if (x < std::size_t(area.width))
            row[x] = std::bit_cast<Pixel>(
                std::uint32_t(stretchedTwo(upper, lower, columns[x], columns[x], std::uint16_t(down), tints, adding)));
    }
    show(stretched, area, area, untinted, blend);
}

/// Shows a picture whose sides do not meet square, by the whole of the map that places it: in software in one pass over
/// what it may reach, each pixel sampled back through the inverse of the map, as a turn is; else as two triangles.
void Renderer::skew(const Texture& texture, const Placement& placement, Pixel ink, SDL_BlendMode blend)
{
    const Image& source = texture.pixels;
    const auto [width, height] = source.size();
    // A pixel of the texture, its rim too, from its middle, to the output.
    const Vec2 across = placement.across / float(std::max(texture.size.width, 1));
    const Vec2 down = placement.down / float(std::max(texture.size.height, 1));
    const float determinant = across.x * down.y - across.y * down.x;
    constexpr float flat = 1e-6f;
    if (!(std::abs(determinant) > flat))
        return;
    if (!software_ || width < 2 || height < 2) {
        SDL_Texture* handle = texture.handle.get();
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_QueryTexture(handle, nullptr, nullptr, &textureWidth, &textureHeight);
        const auto corner = [&](float u, float v) {
            const Vec2 point = placement.centre + across * ((u - 0.5f) * float(textureWidth))
                + down * ((v - 0.5f) * float(textureHeight));
            return SDL_Vertex{{point.x, point.y}, {ink.r, ink.g, ink.b, ink.a}, {u, v}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        // The vertices carry the tint.
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
        SDL_SetTextureBlendMode(handle, blend);
        SDL_RenderGeometry(sdl(), handle, corners.data(), corners.size(), triangles.data(), triangles.size());
        return;
    }
    const PixelRect visible = texture.visible;
    if (visible.empty())
        return;
    turnedInFrame_ = true;
    const auto toOutput = [&](float u, float v) {
        return placement.centre + across * (u - float(width) / 2) + down * (v - float(height) / 2);
    };
    // A sample at u reaches the pixels u and u + 1.
    Rect reached{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const float u : {float(visible.x) - 0.5f, float(visible.x + visible.width) + 0.5f}) {
        for (const float v : {float(visible.y) - 0.5f, float(visible.y + visible.height) + 0.5f}) {
            const Vec2 corner = toOutput(u, v);
            reached = {std::min(reached.left, corner.x), std::min(reached.bottom, corner.y),
                std::max(reached.right, corner.x), std::max(reached.top, corner.y)};
        }
    }
    const PixelRect area = PixelRect::nearest(reached).grown(2).intersected(drawable());
    if (area.empty())
        return;
    // Back from the output to the texture's pixels, as far along the texture for each pixel to the right.
    const Vec2 rightwards{down.y / determinant, -across.y / determinant};
    const Vec2 downwards{-down.x / determinant, across.x / determinant};
    const bool adding = blend == SDL_BLENDMODE_ADD;
    const Pixel under = plainGround_.value_or(dark);
    Image& skewed = scratch({area.width, area.height});
    for (int y = 0; y < area.height; ++y) {
        const Vec2 from = Vec2{float(area.x) + 0.5f, float(area.y + y) + 0.5f} - placement.centre;
        const Vec2 at = rightwards * from.x + downwards * from.y;
        turnAlong(source, at.x + float(width) / 2 - 0.5f, at.y + float(height) / 2 - 0.5f, rightwards.x, rightwards.y,
            ink, adding, under, skewed.row(y), area.width);
    }
    // Light added to a plain ground is added to it as it is sampled, and the sum copied.
    show(skewed, area, area, untinted, adding && plainGround_ ? SDL_BLENDMODE_NONE : blend);
}

/// Pixels worked out in a frame, such as a turned picture's: room for a size, which grows to the largest asked for so
/// far, so that a turning picture does not make it anew in every frame.
Image& Renderer::scratch(PixelSize size)
{
    return roomFor(scratch_, size);
}

/// Puts an area of pixels worked out in the frame, such as a turned picture's, which lie at `drawn`, on the output.
/// Software blends and adds them a few times slower than mixing them in here: straight into the output's pixels where
/// those can be reached, or else into what lies beneath, read and copied back.
void Renderer::show(const Image& pixels, PixelRect drawn, PixelRect area, Pixel ink, SDL_BlendMode blend)
{
    if (SDL_Surface* output = reachableOutput(area); output && (blend != SDL_BLENDMODE_NONE || ink == untinted)) {
        SDL_RenderFlush(sdl()); // what was asked for before lies beneath
        for (int y = 0; y < area.height; ++y) {
            const Pixel* row = pixels.row(area.y - drawn.y + y) + (area.x - drawn.x);
            Pixel* under = outputRow(*output, area.y + y) + area.x;
            if (blend == SDL_BLENDMODE_NONE)
                std::copy_n(row, area.width, under);
            else
                (blend == SDL_BLENDMODE_ADD ? addLight : blendOver)(row, under, area.width, ink);
        }
        return;
    }
    if (!showing_ || showingSize_.width < area.width || showingSize_.height < area.height) {
        showingSize_ = {roomy(showingSize_.width, area.width), roomy(showingSize_.height, area.height)};
        showing_ = sdl::require(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STREAMING,
                                    showingSize_.width, showingSize_.height),
            "Cannot make a texture");
    }
    const SDL_Rect part{0, 0, area.width, area.height};
    const SDL_Rect place = toSdl(area);
    const Pixel* from = pixels.row(area.y - drawn.y) + (area.x - drawn.x);
    int pitch = pixels.size().width * int(sizeof(Pixel));
    if (blend != SDL_BLENDMODE_NONE) {
        roomFor(beneath_, {area.width, area.height});
        const int stride = beneath_.size().width;
        if (SDL_RenderReadPixels(sdl(), &place, beneathFormat_, beneath_.row(0), stride * int(sizeof(Pixel))) == 0) {
            const bool adding = blend == SDL_BLENDMODE_ADD;
            for (int y = 0; y < area.height; ++y) {
                const Pixel* row = from + std::ptrdiff_t{y} * pixels.size().width;
                (adding ? addLight : blendOver)(row, beneath_.row(y), area.width, ink);
            }
            from = beneath_.row(0);
            pitch = stride * int(sizeof(Pixel));
            blend = SDL_BLENDMODE_NONE;
            ink = untinted;
        }
    }
    SDL_SetTextureBlendMode(showing_.get(), blend);
    SDL_SetTextureColorMod(showing_.get(), ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(showing_.get(), ink.a);
    SDL_UpdateTexture(showing_.get(), &part, from, pitch);
    SDL_RenderCopy(sdl(), showing_.get(), &part, &place);
}

/// The surface that software draws on, if its pixels are laid out as a pixel is and hold the area.
SDL_Surface* Renderer::reachableOutput(PixelRect area) const
{
    if (!software_ || !output_)
        return nullptr;
    SDL_Surface* output = output_();
    if (!output || SDL_MUSTLOCK(output) || !output->pixels)
        return nullptr;
    const std::uint32_t format = output->format->format;
    const bool asPixel =
        (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) && SDL_BYTEORDER == SDL_LIL_ENDIAN;
    return asPixel && PixelRect{0, 0, output->w, output->h}.covers(area) ? output : nullptr;
}

/// The texture made in the tint, or light's pixels in it, once it has been asked for in the frame before too; none
/// while a tint changes. Copies are kept within their budget, the least recently shown going first, so that a screen
/// opened again finds them at once.
const Renderer::Tinted* Renderer::tinted(const Texture& texture, Pixel ink, bool light)
{
    constexpr std::size_t mostBytes = 4 * mebibyte;
    const TintKey key{texture.serial, packed(ink), light};
    if (const auto found = tinted_.find(key); found != tinted_.end()) {
        found->second.frame = frame_;
        return &found->second;
    }
    const auto [shown, isNew] = tintsShown_.try_emplace(key, frame_);
    const bool steady = !isNew && shown->second + 1 == frame_;
    shown->second = frame_;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture.handle.get(), nullptr, nullptr, &width, &height);
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * sizeof(Pixel);
    if (!steady || bytes > mostBytes)
        return nullptr;
    while (tintedBytes_ + bytes > mostBytes) {
        const auto oldest = std::ranges::min_element(tinted_, {}, [](const auto& entry) { return entry.second.frame; });
        if (oldest->second.frame == frame_)
            return nullptr; // all are in this frame
        tintedBytes_ -= oldest->second.bytes;
        tinted_.erase(oldest);
    }
    auto made = sdl::Handle<SDL_Texture>(
        SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!made)
        return nullptr;
    SDL_Texture* source = texture.handle.get();
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, ink.r, ink.g, ink.b);
    SDL_SetTextureAlphaMod(source, ink.a);
    SDL_SetRenderTarget(sdl(), made.get());
    SDL_RenderCopy(sdl(), source, nullptr, nullptr);
    Image pixels;
    if (light) {
        // Times its opacity, as software adds it.
        pixels = Image({width, height});
        if (SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_BGRA32, pixels.row(0), width * int(sizeof(Pixel)))
            != 0)
            pixels = Image();
        for (int y = 0; y < pixels.size().height; ++y)
            for (Pixel& pixel : std::span(pixels.row(y), std::size_t(width)))
                pixel = {std::uint8_t(pixel.b * pixel.a / 255), std::uint8_t(pixel.g * pixel.a / 255),
                    std::uint8_t(pixel.r * pixel.a / 255), 255};
    }
    SDL_SetRenderTarget(sdl(), nullptr);
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    // The output's clip came back with it; make sure it is the one kept.
    const SDL_Rect clip = toSdl(clip_);
    SDL_RenderSetClipRect(sdl(), clip_.empty() ? nullptr : &clip);
    if (light && pixels.size().width == 0)
        return nullptr;
    if (light)
        made.reset();
    tintedBytes_ += bytes;
    return &tinted_.insert_or_assign(key, Tinted{std::move(made), bytes, frame_, std::move(pixels)}).first->second;
}

void Renderer::clipTo(PixelRect region)
{
    if (std::exchange(clip_, region) == region)
        return;
    const SDL_Rect clip = toSdl(region);
    SDL_RenderSetClipRect(sdl(), &clip);
}

/// What may be drawn on now: the clip, or the whole output without one.
PixelRect Renderer::drawable() const
{
    return clip_.empty() ? viewport_.area() : clip_;
}

Placement Renderer::placementOf(const DrawItem& item) const
{
    return {areaOf(item.shape), viewport_.toPixels() * item.transform};
}

PixelRect Renderer::clipOf(const DrawItem& item) const
{
    return PixelRect::nearest(viewport_.toPixels().bounds(item.clip)).intersected(viewport_.area());
}

/// Every pixel that drawing the item may touch.
PixelRect Renderer::reachOf(const DrawItem& item) const
{
    const Placement placement = placementOf(item);
    if (placement.upright())
        return placement.snapped().grown(1).intersected(clipOf(item));
    constexpr int rimAndRounding = 5;
    if (placement.skewed)
        return PixelRect::nearest(placement.bounds()).grown(rimAndRounding).intersected(clipOf(item));
    const Rect turned = Affine::place(placement.centre, placement.degrees).bounds(Rect::around({}, placement.size));
    PixelRect reach = PixelRect::nearest(turned).grown(rimAndRounding).intersected(clipOf(item));
    // A round picture, such as a wheel of rays, reaches less far than the corners of its square.
    if (const auto* picture = std::get_if<PictureShape>(&item.shape))
        if (const std::optional<float> part = textures_.reach(*picture)) {
            const float across = *part * std::max(placement.size.x, placement.size.y);
            reach = reach.intersected(
                PixelRect::nearest(Rect::around(placement.centre, {across, across})).grown(rimAndRounding));
        }
    return reach;
}

} // namespace annals

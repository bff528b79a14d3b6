#include "Host/Platform/Textures.h"

#include "Host/Assets/Picture.h"

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

// The most pixels a texture may have, whatever its proportions.
constexpr float mostPixels = 12e6f;

bool same(Vec2 a, Vec2 b)
{
    // Sizes and scales come from float arithmetic, so equal ones may differ slightly.
    constexpr float roundingError = 2e-3f;
    return std::abs(a.x - b.x) < roundingError && std::abs(a.y - b.y) < roundingError;
}

PixelSize sizeAt(Vec2 area, Vec2 scale)
{
    return PixelSize::holding({area.x * scale.x, area.y * scale.y});
}

} // namespace

Textures::Textures(SDL_Renderer& renderer, Font& font, Log& log)
    : renderer_(renderer)
    , pictures_(log)
    , texts_(font)
{
    constexpr int roomForRim = 4;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Turned images gain a rim after their size is chosen, so the limit is lowered by 4: 16384
    // leaves 16380. A limit of 0 says nothing and is passed over.
    if (const int limit = std::min(info.max_texture_width, info.max_texture_height); limit > 0)
        longestSide_ = std::min(longestSide_, float(limit - roomForRim));
}

void Textures::reset(float scale)
{
    scale_ = scale;
    blanks_.clear();
    cache_.clear();
    painted_.clear();
}

Textures::Key Textures::keyOf(const PictureShape& shape, const Placement& placement, Vec2 area, Vec2 scale) const
{
    // Two sliced pictures of equal size still differ if their borders are scaled differently, so
    // the key holds that scale in hundredths.
    const int borderScale = shape.picture->sliced() ? roundToPixel(scale.x * 100) : 0;
    const bool turned = !placement.upright();
    return Key{shape.picture, sizeAt(area, scale), borderScale, shape.grey, turned, turned};
}

void Textures::prepare(std::span<const Shown> shown)
{
    constexpr int largeTexture = 64 * 1024; // pixels
    std::vector<PicturePainter::Wanted> wanted;
    std::vector<Key> large;
    for (const auto& [shape, placement] : shown) {
        const Vec2 area = shape->area.size();
        const Vec2 scale = withinLimits(area, placement.scale);
        const Key key = keyOf(*shape, placement, area, scale);
        // Asks motionOf rather than noteMiss, so that looking ahead records no miss. Shapes in
        // motion are left out, as `find` will choose another size for them.
        if (!cache_.find(key) && !painted_.find(key.painted())
            && motionOf(shape->picture, area, placement) == Motion::None) {
            wanted.push_back({shape->picture, key.size, scale});
            // A turned image is rimmed and would not fit a blank of the key's size.
            if (!key.grey && !key.turned && key.size.width * key.size.height >= largeTexture)
                large.push_back(key);
        }
    }
    if (large.empty())
        return pictures_.prepare(wanted);
    pictures_.prepare(wanted, [&] {
        // The same key may be listed twice, and the check avoids making a second texture just to
        // drop it.
        for (const Key& key : large)
            if (!blanks_.contains(key))
                blanks_.emplace(key, makeTexture(key.size));
    });
}

// Makes textures until the allowance of pixels is spent. `taken` counts the shapes dealt with,
// including those that needed nothing, so a caller can go on from there.
Textures::Ahead Textures::makeAhead(std::span<const Shown> shown, int pixels)
{
    struct Making {
        const Picture* picture;
        Key key;
        Vec2 scale;
    };
    std::vector<Making> making;
    std::vector<PicturePainter::Wanted> wanted;
    Ahead ahead;
    for (; ahead.taken < shown.size(); ++ahead.taken) {
        const auto& [shape, placement] = shown[ahead.taken];
        if (placement.upright() && swatch(*shape))
            continue;
        const Vec2 area = shape->area.size();
        const Vec2 scale = withinLimits(area, placement.scale);
        const Key key = keyOf(*shape, placement, area, scale);
        if (cache_.find(key))
            continue;
        const int cost = key.size.width * key.size.height;
        // The first one is made whatever it costs, or a picture above the allowance would never
        // get done. With 100000 pixels and costs of 60000, 30000 and 20000, the third finds 10000
        // left and waits.
        if (!making.empty() && cost > pixels)
            break;
        pixels -= cost;
        making.push_back({shape->picture, key, scale});
        if (!painted_.find(key.painted()))
            wanted.push_back({shape->picture, key.size, scale});
    }
    pictures_.prepare(wanted);
    for (const Making& item : making)
        ahead.bytes +=
            cache_.get(item.key, [&] { return upload(paint(*item.picture, item.key, item.scale), item.key); }).bytes();
    return ahead;
}

Textures::Found Textures::find(const PictureShape& shape, const Placement& placement)
{
    const Picture& picture = *shape.picture;
    Vec2 area = shape.area.size();
    Vec2 scale = withinLimits(area, placement.scale);
    const auto key = [&] { return keyOf(shape, placement, area, scale); };
    const Key exact = key();
    if (const Texture* found = cache_.find(exact))
        return {found, false};
    // Painted at this size already, upright or turned, it needs no stand-in.
    if (painted_.find(exact.painted()))
        return {&cache_.get(exact, [&] { return upload(paint(picture, exact, scale), exact); }), false};

    Motion motion = noteMiss(&picture, area, placement);
    if (motion == Motion::Resizing && picture.sliced())
        motion = Motion::None; // slicing again is cheap, and stretching would distort the border
    if (motion == Motion::Resizing) {
        // The box itself changes shape, so the picture is painted in its own proportions and
        // stretched to the box. A picture of 100 by 50 shown at 150 by 75 has scale 1.5, which
        // roundScale makes 2 when the output's scale is 1.
        area = picture.size;
        scale = {placement.size.x / area.x, placement.size.y / area.y};
    }
    if (motion != Motion::None)
        scale = withinLimits(area, {roundScale(scale.x), roundScale(scale.y)});

    Key chosen = key();
    chosen.keepsPixels |= motion != Motion::None && software_;
    const auto make = [&] { return upload(paint(picture, chosen, scale), chosen); };
    return {&cache_.get(chosen, make), motion != Motion::None};
}

Textures::Found Textures::find(const TextShape& shape, const Placement& placement)
{
    // Equal texts share one block, whose address serves as the key's source.
    const std::shared_ptr<const TextBlock> kept = sameText(shape.block);
    const TextBlock& block = *kept;
    const Vec2 area = TextPainter::areaOf(block).size();
    const auto evenScale = [&](float wanted) { return withinLimits(area, {wanted, wanted}).x; };
    // Letters are painted with one scale for both directions; the larger one avoids enlarging them
    // in either.
    float scale = evenScale(std::max(placement.scale.x, placement.scale.y));
    // Software turns a text itself, as it does a picture.
    const bool turned = !placement.upright();
    const auto key = [&] { return Key{&block, sizeAt(area, {scale, scale}), 0, false, turned, turned && software_}; };
    if (const Texture* exact = cache_.find(key()))
        return {exact, false};

    const bool provisional = noteMiss(&block, area, placement) == Motion::Scaling;
    if (provisional)
        scale = evenScale(roundScale(scale));
    Key chosen = key();
    chosen.keepsPixels |= provisional && software_;
    const auto make = [&] {
        ++made_;
        // The texture holds the block, so its address cannot pass to another text while the
        // texture lives.
        return upload(texts_.paint(block, scale), chosen, kept);
    };
    return {&cache_.get(chosen, make), provisional};
}

Image Textures::paint(const Picture& picture, const Key& key, Vec2 scale)
{
    constexpr std::size_t smallPicture = std::size_t{64} * 1024;
    const Key plain = key.painted();
    if (const Image* kept = painted_.find(plain))
        return *kept;
    ++made_;
    Image image = pictures_.paint(picture, key.size, scale);
    // Keeps images up to 64 KiB, such as 128 by 128 pixels of 4 bytes, for other textures of the
    // same painting.
    if (image.bytes() <= smallPicture)
        painted_.get(plain, [&] { return image; });
    return image;
}

std::optional<Color> Textures::swatch(const PictureShape& shape)
{
    // The swatch is in the picture's own colours, so it cannot stand for a grey one.
    return shape.grey ? std::nullopt : pictures_.swatch(*shape.picture);
}

std::shared_ptr<const TextBlock> Textures::sameText(const std::shared_ptr<const TextBlock>& block)
{
    // A new block may reuse the address of one that is gone, so an alias counts only while its own
    // block lives.
    if (const auto alias = aliases_.find(block.get()); alias != aliases_.end() && !alias->second.shown.expired())
        return alias->second.kept ? alias->second.kept : block;
    std::size_t hash = std::hash<float>{}(block->size) ^ std::hash<float>{}(block->bounds.right);
    // The hash only narrows the search; the full comparison below decides, so a collision costs
    // time but mixes up no texts.
    for (const TextBlock::Glyph& glyph : block->glyphs)
        hash = hash * 31 + std::hash<char32_t>{}(glyph.character) + std::hash<float>{}(glyph.position.x);
    std::shared_ptr<const TextBlock> kept = block;
    const auto [first, last] = textLooks_.equal_range(hash);
    if (const auto same = std::find_if(first, last, [&](const auto& entry) { return *entry.second == *block; });
        same != last)
        kept = same->second;
    else
        textLooks_.emplace(hash, block);
    // A block that is its own representative is not stored as kept, since the alias would then
    // hold it alive and never expire.
    aliases_[block.get()] = {block, kept == block ? nullptr : kept};
    return kept;
}

std::optional<float> Textures::reach(const PictureShape& shape) const
{
    // Empty until a turned texture of the picture has been uploaded.
    const auto found = reaches_.find(shape.picture);
    return found == reaches_.end() ? std::nullopt : std::optional(found->second);
}

void Textures::endFrame(std::size_t keptBeside)
{
    if (!misses_.empty()) {
        // The order matters: expired aliases release their texts first, then textures of unshown
        // texts go, and last the looks that nothing else holds.
        std::erase_if(aliases_, [](const auto& entry) { return entry.second.shown.expired(); });
        // Held by its texture and its look alone, a text is no longer shown.
        std::size_t unshown = 0;
        cache_.eraseIf([&](const Texture& texture) {
            // Pictures have no text and a count of 0, so they stay. Unshown texts are spared until
            // their sum exceeds `unshownTexts`.
            if (texture.text.use_count() != 2)
                return false;
            unshown += texture.bytes();
            return unshown > unshownTexts;
        });
        std::erase_if(textLooks_, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    // Capping the subtrahend keeps the unsigned difference from wrapping when more is kept beside
    // than the budget.
    cache_.setBudget(budget - std::min(keptBeside, budget));
    cache_.trim();
    painted_.trim();
    pictures_.endFrame();
    blanks_.clear();
    // Old misses age before the new ones join, so a miss with 1 frame left is still seen
    // throughout the next frame.
    for (Miss& miss : earlierMisses_)
        --miss.framesLeft;
    std::erase_if(earlierMisses_, [](const Miss& miss) { return miss.framesLeft == 0; });
    earlierMisses_.insert(earlierMisses_.end(), misses_.begin(), misses_.end());
    misses_.clear();
}

Textures::Motion Textures::noteMiss(const void* source, Vec2 area, const Placement& placement)
{
    // An exact texture may serve a slow tween for some frames, after which the tween must still be recognised.
    constexpr int framesOfASlowStep = 12;
    const Motion motion = motionOf(source, area, placement);
    // Goes into this frame's list, which motionOf does not read, so misses within one frame do not
    // influence each other.
    misses_.push_back({source, area, placement.size, motion == Motion::None ? framesOfASlowStep : 1});
    return motion;
}

Textures::Motion Textures::motionOf(const void* source, Vec2 area, const Placement& placement) const
{
    bool missedBefore = false;
    bool sameArea = false;
    for (const Miss& miss : earlierMisses_) {
        if (miss.source != source)
            continue;
        // The same size as at an earlier miss means that the shape has come to rest, or never
        // moved.
        if (same(miss.pixels, placement.size))
            return Motion::None;
        missedBefore = true;
        sameArea |= same(miss.area, area);
    }
    // A box that goes from 100 by 40 to 104 by 40 is resizing. If an earlier area matches, the
    // scale below decides.
    if (missedBefore && !sameArea)
        return Motion::Resizing;
    return same(placement.scale, {scale_, scale_}) ? Motion::None : Motion::Scaling;
}

/// The output's scale or a doubling of it. Most tweens start or end there, so their stand-in is needed anyway.
float Textures::roundScale(float scale) const
{
    // With an output scale of 1.5, a wanted 2 gives 1.5 and a wanted 2.5 gives 3. Smaller scales,
    // even 0, give the output's own.
    return scale_ * std::exp2(std::max(0.f, std::round(std::log2(scale / scale_))));
}

Vec2 Textures::withinLimits(Vec2 area, Vec2 scale) const
{
    const Vec2 size{area.x * scale.x, area.y * scale.y};
    // Both factors shrink width and height alike and never enlarge. 6000 by 8000 is 48 million
    // pixels, so the root of 12 / 48 halves it to 3000 by 4000, unless the longest side demands
    // less.
    const float fits = std::min({1.f, longestSide_ / size.x, longestSide_ / size.y});
    return scale * std::min(fits, std::sqrt(mostPixels / (size.x * size.y)));
}

Texture Textures::upload(Image image, const Key& key, std::shared_ptr<const TextBlock> text)
{
    // Done on this copy, so that the kept painting stays in colour.
    if (key.grey)
        image.makeGrey();
    if (key.turned && !text) {
        // With two of its pixels to spare, for what a coarser raster rounds away.
        const float spare = 2.f / float(std::max(1, std::min(image.size().width, image.size().height)));
        float& reach = reaches_.try_emplace(key.source, 0.f).first->second;
        // The widest reach of all rasters so far counts. The spare is a share of the shorter side:
        // 2 / 50 = 0.04 for 50 pixels.
        reach = std::max(reach, image.reach() + spare);
    }
    if (key.turned)
        image = image.rimmed();

    const auto [width, height] = image.size();
    sdl::Handle<SDL_Texture> handle;
    // The size is compared because a rim makes the image larger than its key says.
    if (const auto blank = blanks_.find(key); blank != blanks_.end() && image.size() == key.size) {
        handle = std::move(blank->second);
        blanks_.erase(blank);
    } else {
        handle = makeTexture(image.size());
    }
    SDL_UpdateTexture(handle.get(), nullptr, image.row(0), width * int(sizeof(Pixel)));
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    const bool opaque = image.opaque();
    // What is measured on the image must be read before the return, which may move the image away.
    const PixelRect visible = key.keepsPixels ? image.visible() : PixelRect{};
    const bool turnsIntoItself = key.turned && image.turnsIntoItself();
    constexpr int largePicture = 128 * 128;
    const PixelRect solid =
        !key.turned && !opaque && width * height >= largePicture ? image.solidMiddle() : PixelRect{};
    return {std::move(handle), key.size, key.turned ? 1 : 0, opaque, std::move(text),
        key.keepsPixels ? std::move(image) : Image(), visible, turnsIntoItself, ++uploads_, solid};
}

/// In software, a texture that the renderer can read, to copy or blend it into the output's pixels itself.
sdl::Handle<SDL_Texture> Textures::makeTexture(PixelSize size)
{
    // The pixel format matches the order of Pixel's bytes: blue, green, red, alpha.
    const int access = software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    return sdl::require(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_BGRA32, access, size.width, size.height),
        "Cannot make a texture");
}

} // namespace annals

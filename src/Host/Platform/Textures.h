#pragma once

#include "Host/Platform/PicturePainter.h"
#include "Host/Platform/Placement.h"
#include "Host/Platform/Sdl.h"
#include "Host/Platform/TextPainter.h"

#include <unordered_map>

namespace annals {

struct Texture {
    sdl::Handle<SDL_Texture> handle;
    PixelSize size; ///< without the rim
    int rim = 0;    ///< the clear pixels around a texture that is shown turned
    bool opaque = false;
    std::shared_ptr<const TextBlock> text; ///< held, so that no other block can take its address
    /// Kept, with the rim, for a picture that is turned, and in software for a turned text and a stand-in: the
    /// renderer turns or stretches them itself.
    Image pixels;
    PixelRect visible;            ///< of those pixels, the box around all that are not clear
    bool turnsIntoItself = false; ///< the kept pixels look the same turned a quarter
    unsigned serial = 0;          ///< tells it from a texture made since at the same address
    PixelRect solid;              ///< of a large upright one that is not opaque, a middle that is

    std::size_t bytes() const
    {
        return std::size_t(size.width + 2 * rim) * std::size_t(size.height + 2 * rim) * 4 + pixels.bytes();
    }
};

/// The textures of pictures and texts, each made for the size at which it is shown. While that size changes from
/// frame to frame a texture of a nearby, round size stands in, so that a tween does not rasterise every frame.
class Textures {
public:
    struct Found {
        const Texture* texture;
        bool provisional; ///< asking again in the next frame may give a sharper one
    };

    /// What the textures of pictures and texts may take, but for those of the current frame. A visit of every screen
    /// fills it, with the tinted copies that the renderer keeps beside, so that playing on does not take more.
    static constexpr std::size_t budget = 27 * mebibyte;
    static constexpr std::size_t unshownTexts = 2 * mebibyte;

    Textures(SDL_Renderer& renderer, Font& font, Log& log);

    /// Drops every texture; the scale is the output's, in pixels per UI unit.
    void reset(float scale);
    /// A picture and where it is to be shown.
    struct Shown {
        const PictureShape* shape;
        Placement placement;
    };

    /// Rasterises side by side what `find` will be asked for in this frame and would have to make.
    void prepare(std::span<const Shown> shown);
    /// What `makeAhead` dealt with: how many of the pictures, and the bytes of the textures it made.
    struct Ahead {
        std::size_t taken = 0;
        std::size_t bytes = 0;
    };
    /// Makes side by side the textures that later frames will ask for at these placements, as they would be made for
    /// a picture at rest, from the first until they would rasterise more than `pixels`, but at least one. Those that
    /// are kept already only count as used.
    Ahead makeAhead(std::span<const Shown> shown, int pixels);
    Found find(const PictureShape& shape, const Placement& placement);
    Found find(const TextShape& shape, const Placement& placement);
    std::optional<Color> swatch(const PictureShape& shape);
    /// For a picture that has been shown turned: how far from its centre it shows, as `Image::reach` tells it.
    std::optional<float> reach(const PictureShape& shape) const;
    /// What was found in this frame may go. What the renderer keeps beside them, such as tinted copies, comes out of
    /// the same budget, so that filling those does not make the whole grow.
    void endFrame(std::size_t keptBeside = 0);

    /// How many pictures and texts have been rasterised so far.
    int made() const { return made_; }
    /// Whether the renderer draws in software, which keeps the output's pixels.
    bool software() const { return software_; }

private:
    struct Key {
        const void* source;
        PixelSize size;
        int borderScale; ///< in hundredths; 0 for what is not sliced
        bool grey;
        bool turned;
        /// A turned picture's, which the renderer turns itself, or in software a turned text's, or a stand-in's,
        /// which it stretches
        bool keepsPixels = false;

        /// The same picture at the same size as it is painted: neither grey nor turned.
        Key painted() const { return {source, size, borderScale, false, false}; }
        auto operator<=>(const Key&) const = default;
    };

    /// A request for which there was no texture.
    struct Miss {
        const void* source;
        Vec2 area;
        Vec2 pixels;
        int framesLeft; ///< until it is forgotten
    };

    enum class Motion { None, Scaling, Resizing };

    Key keyOf(const PictureShape& shape, const Placement& placement, Vec2 area, Vec2 scale) const;
    Motion motionOf(const void* source, Vec2 area, const Placement& placement) const;
    Motion noteMiss(const void* source, Vec2 area, const Placement& placement);
    float roundScale(float scale) const;
    Vec2 withinLimits(Vec2 area, Vec2 scale) const;
    Texture upload(Image image, const Key& key, std::shared_ptr<const TextBlock> text = nullptr);
    sdl::Handle<SDL_Texture> makeTexture(PixelSize size);
    std::shared_ptr<const TextBlock> sameText(const std::shared_ptr<const TextBlock>& block);
    Image paint(const Picture& picture, const Key& key, Vec2 scale);

    SDL_Renderer& renderer_;
    PicturePainter pictures_;
    TextPainter texts_;
    Cache<Key, Texture> cache_{budget};
    /// Small pictures as painted, neither grey nor turned, so that showing one so, as a figure's limbs are when they
    /// swing, does not rasterise it again.
    Cache<Key, Image> painted_{4 * mebibyte};
    /// Made, empty, while the pictures that are to fill them are rasterised, since making a large one takes a while.
    /// What is not filled in the frame goes.
    std::map<Key, sdl::Handle<SDL_Texture>> blanks_;
    /// One block for each look of a text, so that a text shown again, by a screen opened again, is not rasterised
    /// again. The textures and the aliases hold them too; of those that nothing else holds, the most recently shown
    /// keep their textures within `unshownTexts` bytes.
    std::unordered_multimap<std::size_t, std::shared_ptr<const TextBlock>> textLooks_;
    /// The block that each block shown stands for, while the block shown is there; none for a block that is kept.
    struct Alias {
        std::weak_ptr<const TextBlock> shown;
        std::shared_ptr<const TextBlock> kept;
    };
    std::unordered_map<const TextBlock*, Alias> aliases_;
    std::map<const void*, float> reaches_;
    std::vector<Miss> misses_;
    std::vector<Miss> earlierMisses_;
    bool software_ = false; ///< which keeps the pixels of stand-ins and of turned texts
    float scale_ = 1;
    float longestSide_ = 8192;
    int made_ = 0;
    unsigned uploads_ = 0;
};

} // namespace annals

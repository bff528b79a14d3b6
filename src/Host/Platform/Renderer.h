#pragma once

#include "Host/Platform/Textures.h"
#include "Host/Platform/Viewport.h"

#include <deque>
#include <functional>
#include <optional>
#include <tuple>

namespace annals {

/// Draws display lists through an SDL renderer. In software, where the output keeps its pixels, it repaints only the
/// regions that have changed. The pictures of the lists must outlive it.
///
/// What a list asks to have ready ahead it makes a share of in each frame, drawn or not, within a share of the
/// textures' budget, so that the frame that first shows it need not rasterise it.
class Renderer {
public:
    /// The pixels of pictures prepared ahead in a frame, and what all that a list asks for may take.
    static constexpr int aheadPixelsPerFrame = 64 * 1024;
    static constexpr std::size_t aheadBytes = Textures::budget / 4;
    /// What the turned copies of small pictures may take, and the largest picture, in pixels, that has them.
    static constexpr std::size_t turnedBytes = 4 * mebibyte;
    static constexpr float mostTurnedPixels = 256 * 256;

    /// The format is that of the output's pixels, if it is known. In software, `output` gives the surface that the
    /// renderer draws on, if it can be had: what the renderer mixes itself then goes straight into its pixels.
    Renderer(sdl::Handle<SDL_Renderer> renderer, Font& font, Log& log,
        std::uint32_t outputFormat = SDL_PIXELFORMAT_UNKNOWN, std::function<SDL_Surface*()> output = {});

    SDL_Renderer* sdl() const { return renderer_.get(); }
    const Viewport& viewport() const { return viewport_; }
    void setViewport(const Viewport& viewport);

    /// False when the output already showed the list, and nothing was drawn.
    bool draw(const DisplayList& list);
    /// False while something is shown through a stand-in texture; drawing the same list again sharpens it.
    bool settled() const { return damage_.empty(); }
    /// The output has lost its pixels.
    void invalidate() { damage_ = {viewport_.whole()}; }
    /// The device has lost the textures too.
    void reset();

    int texturesMade() const { return textures_.made(); }
    /// How many turned copies of pictures have been made so far.
    int turnsMade() const { return turnsMade_; }

private:
    struct Ahead {
        PictureShape shape;
        Placement placement;
    };

    /// The list without what it asks to have ready ahead, which joins the waiting; null when it asks for nothing.
    std::optional<DisplayList> takeAhead(const DisplayList& list);
    void makeAhead();
    void findDamage(const DisplayList& list);
    void addDamage(PixelRect region);
    void prepare(const DisplayList& list);
    void repaint(const DisplayList& list, PixelRect region);
    std::vector<int> cutsBeneathFills(const DisplayList& list, PixelRect region) const;
    bool coversWithFill(const DrawItem& item, PixelRect region) const;
    DisplayList::const_iterator mixFills(
        DisplayList::const_iterator item, DisplayList::const_iterator end, PixelRect region, Pixel& ground) const;
    bool mayHide(const DrawItem& item, const Placement& placement, PixelRect region) const;
    bool hides(const DrawItem& item, PixelRect region);
    void paint(const DrawItem& item);
    void fill(const DrawItem& item, Color color, SDL_BlendMode blend);
    void blit(const Texture& texture, const Placement& placement, Color tint, SDL_BlendMode blend);
    void blitAroundSolid(SDL_Texture* handle, PixelRect solid, PixelRect shown);
    bool copyStraight(SDL_Texture* handle, PixelRect from, PixelRect to, SDL_BlendMode blend);
    void turn(
        const Texture& texture, const SDL_FRect& target, const Placement& placement, Pixel ink, SDL_BlendMode blend);
    void stretch(const Texture& texture, const Placement& placement, Pixel ink, SDL_BlendMode blend);
    void skew(const Texture& texture, const Placement& placement, Pixel ink, SDL_BlendMode blend);
    Image& scratch(PixelSize size);
    void show(const Image& pixels, PixelRect drawn, PixelRect area, Pixel ink, SDL_BlendMode blend);
    SDL_Surface* reachableOutput(PixelRect area) const;
    void forgetTurned();
    void forgetPictures(float scale);
    void clipTo(PixelRect region);
    struct Tinted;
    const Tinted* tinted(const Texture& texture, Pixel ink, bool light);

    Placement placementOf(const DrawItem& item) const;
    PixelRect clipOf(const DrawItem& item) const;
    PixelRect drawable() const;
    PixelRect reachOf(const DrawItem& item) const;

    sdl::Handle<SDL_Renderer> renderer_;
    Textures textures_;
    bool software_;
    Viewport viewport_;
    DisplayList shown_;
    std::vector<PixelRect> damage_;
    PixelRect clip_;
    /// While a turned light is painted: the one colour beneath it, if that is known.
    std::optional<Pixel> plainGround_;
    /// What `turn` or `stretch` last drew, and the texture that takes it, or what lay under it with it mixed in, to
    /// the output.
    Image scratch_;
    sdl::Handle<SDL_Texture> showing_;
    PixelSize showingSize_;
    Image beneath_; ///< what lay under it, with it mixed in
    bool turnedInFrame_ = false;
    unsigned lastTurned_ = 0;
    /// Read as the output keeps it, where that is laid out as a pixel is: no conversion in each read.
    std::uint32_t beneathFormat_;
    std::function<SDL_Surface*()> output_;
    /// Turned copies of small pictures, by texture, size, flips and an angle rounded to a step too small to see, so
    /// that a picture shown many times at one angle, or again at an angle it had, is turned once. Untinted, and light
    /// over dark: the tint and the ground are the blit's. Those not shown for a while go.
    struct TurnedKey {
        unsigned serial;
        int width;
        int height;
        int step;
        bool flipsX;
        bool flipsY;
        bool adding;
        auto operator<=>(const TurnedKey&) const = default;
    };
    struct TurnedCopy {
        Image pixels;
        PixelRect drawn;        ///< where they lie, from the top left of the turned picture's target
        mutable unsigned frame; ///< when last shown, counting frames not drawn too
        std::size_t bytes() const { return pixels.bytes(); }
    };
    Cache<TurnedKey, TurnedCopy> turnedCopies_{turnedBytes};
    int turnsMade_ = 0;
    unsigned draws_ = 0; ///< every frame asked for, drawn or not
    std::deque<Ahead> ahead_;
    std::size_t aheadMade_ = 0; ///< the bytes made for what waits, or waited
    /// Textures in a tint that they were shown in two frames running, made once and kept within a budget that comes
    /// out of the textures' own, so that software need not tint them pixel by pixel in every frame; by the texture's
    /// serial, the tint and whether it is light added at its own size. Such light is kept as pixels times their
    /// opacity, which the renderer adds to the output's itself.
    struct Tinted {
        sdl::Handle<SDL_Texture> handle;
        std::size_t bytes;
        unsigned frame; ///< when last shown
        Image light;
    };
    using TintKey = std::tuple<unsigned, std::uint32_t, bool>;
    std::map<TintKey, Tinted> tinted_;
    std::map<TintKey, unsigned> tintsShown_;
    std::size_t tintedBytes_ = 0;
    unsigned frame_ = 0;
};

} // namespace annals

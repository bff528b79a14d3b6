/*
 * Times a fixed scene drawn by SDL's software renderer into a picture in memory. BareFrame owns
 * the picture, the renderer and two textures, and paints the same scene on each draw. The median
 * of many draws is kept for the rest of the process as the unit for other benchmarks, while the
 * Floor benchmark reports the same draw by itself.
 */
#include "Bench/Floor.h"

#include "Host/Platform/Sdl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

namespace annals {

namespace {

class BareFrame {
public:
    void draw()
    {
        SDL_RenderCopy(renderer_.get(), background_.get(), nullptr, nullptr);
        for (int index = 0; index < sprites; ++index) {
            // The remainders keep each sprite wholly inside the picture without random numbers:
            // sprite 16 lands at 592 % 576 = 16 across and 1616 % 1072 = 544 down.
            const SDL_Rect place{index * 37 % (width - side), index * 101 % (height - side), side, side};
            SDL_RenderCopy(renderer_.get(), sprite_.get(), nullptr, &place);
        }
        // SDL may queue the copies; flushing runs them here, so that the caller's clock covers the
        // drawing itself.
        SDL_RenderFlush(renderer_.get());
    }

private:
    static constexpr int width = 640;
    static constexpr int height = 1136;
    static constexpr int side = 64;
    static constexpr int sprites = 300;

    /// Like the game's sprites: solid inside, clear outside and soft at the edge.
    static Uint32 discAlpha(int x, int y)
    {
        constexpr double radius = side / 2.;
        // Clamped before the cast, since a negative double has no Uint32 value. A pixel 30 from
        // the centre gives (32 - 30) / 4 = 0.5, hence 127.
        return Uint32(255 * std::clamp((radius - std::hypot(x - radius, y - radius)) / 4, 0., 1.));
    }

    sdl::Handle<SDL_Texture> texture(int columns, int rows, Uint32 argb, SDL_BlendMode blend) const
    {
        auto made = sdl::require(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, columns, rows),
            "Cannot make a texture");
        std::vector<Uint32> pixels;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                pixels.push_back(blend == SDL_BLENDMODE_NONE ? argb : discAlpha(x, y) << 24 | (argb & 0xffffff));
        SDL_UpdateTexture(made.get(), nullptr, pixels.data(), columns * int(sizeof(Uint32)));
        SDL_SetTextureBlendMode(made.get(), blend);
        return made;
    }

    // The order of these members matters: texture() needs renderer_, which needs surface_, and
    // destruction runs in reverse.
    sdl::Handle<SDL_Surface> surface_ = sdl::require(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "Cannot make a picture");
    sdl::Handle<SDL_Renderer> renderer_ = sdl::require(SDL_CreateSoftwareRenderer(surface_.get()), "Cannot draw");
    sdl::Handle<SDL_Texture> background_ = texture(width, height, 0xff2c4257, SDL_BLENDMODE_NONE);
    sdl::Handle<SDL_Texture> sprite_ = texture(side, side, 0xffd2a955, SDL_BLENDMODE_BLEND);
};

double medianFrame()
{
    BareFrame frame;
    std::array<double, 101> times{};
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        frame.draw();
        time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    // With 101 samples, index 50 has 50 on either side, so a few slow frames do not shift the
    // result.
    return times[times.size() / 2];
}

void Floor(benchmark::State& state)
{
    BareFrame frame;
    for ([[maybe_unused]] auto iteration : state)
        frame.draw();
}
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);

} // namespace

double floorSeconds()
{
    // Measured at the first call, which therefore costs 101 frames and belongs outside a timed
    // stretch.
    static const double seconds = medianFrame();
    return seconds;
}

} // namespace annals

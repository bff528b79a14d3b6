// The floor of start-up: bare SDL, in software, drawing its first frame with one line of text, rasterised by the
// game's font. It prints the moment on the monotonic clock, in nanoseconds, and its resident memory in MiB, before and
// after the allocator gives back what it keeps free, and ends;
// `annals-bench` starts it and compares the game with it.

#include "Host/Platform/Font.h"
#include "Host/Platform/Sdl.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace annals;

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

void firstFrame()
{
    constexpr int width = 640;
    constexpr int height = 1136;
    auto surface = sdl::require(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "Cannot make a picture");
    auto renderer = sdl::require(SDL_CreateSoftwareRenderer(surface.get()), "Cannot draw");
    Font font;
    constexpr int lineWidth = 400;
    constexpr int lineHeight = 48;
    constexpr float size = 32;
    std::vector<Uint32> line(std::size_t{lineWidth} * lineHeight, 0);
    float pen = 0;
    for (const char32_t character : std::u32string_view(U"青史 Annals 一行字")) {
        const Mask glyph = font.rasterise(character, size, false);
        const PixelRect area = glyph.area();
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x) {
                const int column = int(pen) + x;
                const int row = 36 + y;
                if (column >= 0 && column < lineWidth && row >= 0 && row < lineHeight)
                    line[std::size_t(row) * lineWidth + std::size_t(column)] = Uint32(glyph.at(x, y)) << 24 | 0xefe2c4;
            }
        pen += font.advance(character) * size;
    }
    auto text = sdl::require(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, lineWidth, lineHeight),
        "Cannot make a texture");
    SDL_UpdateTexture(text.get(), nullptr, line.data(), lineWidth * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(text.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), 0x2c, 0x42, 0x57, 0xff);
    SDL_RenderClear(renderer.get());
    const SDL_Rect place{120, 540, lineWidth, lineHeight};
    SDL_RenderCopy(renderer.get(), text.get(), nullptr, &place);
    SDL_RenderFlush(renderer.get());
}

} // namespace

int main()
try {
    firstFrame();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const double resident = residentMiB();
    malloc_trim(0);
    std::printf(
        "%lld %.2f %.2f\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), resident, residentMiB());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "annals-floor: %s\n", error.what());
    return 1;
}

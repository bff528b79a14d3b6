#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

// For this folder's own sources; the headers that others include stay free of SDL.

namespace annals::sdl {

struct Release {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Handle = std::unique_ptr<T, Release>;

/// Throws a `std::runtime_error` that says what could not be done, and SDL's reason.
[[noreturn]] void fail(std::string_view what);

template <class T>
Handle<T> require(T* made, std::string_view what)
{
    if (!made)
        fail(what);
    return Handle<T>(made);
}

} // namespace annals::sdl

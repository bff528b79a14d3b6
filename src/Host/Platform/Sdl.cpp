/*
 * Turns SDL's latest error into an exception, after the caller's own words.
 */
#include "Host/Platform/Sdl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace annals::sdl {

void fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

} // namespace annals::sdl

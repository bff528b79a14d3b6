#pragma once

#include "Define/Text.h"

namespace annals {

/// A row is named after a player, but a "/" in the name would read as a step of a path.
inline std::string rowName(std::string_view playerName)
{
    return Replace(playerName, "/", "\xE2\x88\x95"); // ∕
}

} // namespace annals

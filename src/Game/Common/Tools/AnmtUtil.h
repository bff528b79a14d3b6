#pragma once

#include "Host/Scene/Node.h"

#include <optional>

namespace annals::AnmtUtil {

/// Sends a card to the bag: it goes at once, without any motion.
inline void moveToPackage(const Ref<Node>& card, std::optional<Vec2> /*target*/ = {})
{
    card->destroy();
}

/// The bag has no place on the screen.
inline std::optional<Vec2> getPackagePos()
{
    return std::nullopt;
}

} // namespace annals::AnmtUtil

#pragma once

#include <cstdint>

namespace annals {

/// A reward or a cost.
struct ItemCount {
    std::int64_t id = 0;
    std::int64_t count = 0;

    bool operator==(const ItemCount&) const = default;
};

} // namespace annals

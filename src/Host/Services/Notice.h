#pragma once

#include <string_view>

namespace annals {

struct NoBody {};

/// The name of a notification and the type of its body, which may be incomplete where the notice is declared.
template <class Body = NoBody>
struct Notice {
    std::string_view name;
};

} // namespace annals

#pragma once

#include <string>

namespace annals {

/// One message from the game server: a reply or a push.
struct Session {
    int serviceId = 0;
    std::string body;
};

} // namespace annals

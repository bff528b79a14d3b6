#pragma once

#include "Game/Login/Logic/ServerInfo.h"

#include <optional>

namespace annals {

class SimpleCache;

/// The last three servers entered on this device. Slots count from 1, the most recent.
class RecentServers {
public:
    explicit RecentServers(SimpleCache& cache);

    /// The server to offer first: nothing unless slot 1 is complete.
    std::optional<ServerInfo> last() const;
    /// The id, name and address in a slot; nothing when it holds no name.
    std::optional<ServerInfo> at(int slot) const;
    /// Moves a server to the front.
    void record(const ServerInfo& server);

private:
    ServerInfo read(int slot) const;
    void write(int slot, const ServerInfo& server);

    SimpleCache& cache_;
};

} // namespace annals

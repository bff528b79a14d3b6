#pragma once

#include <memory>

namespace annals {
class Endpoint;
}

namespace annals::standin {

/// Serves an endpoint on 127.0.0.1, on the wall clock and from threads of its own, for as long as it lives. Nobody
/// else may use the endpoint meanwhile.
class SocketFront {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when a port cannot be had.
    SocketFront(Endpoint& endpoint, int gamePort, int httpPort);
    ~SocketFront();

    int gamePort() const;
    int httpPort() const;

private:
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
};

} // namespace annals::standin

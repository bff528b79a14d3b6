#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace annals {
class Endpoint;
}

namespace annals::standin {

/// How much one peer may take of the sockets' server.
struct SocketLimits {
    /// A web request must have arrived whole within this time, or its connection is closed unanswered.
    std::chrono::milliseconds webRequestTime{5000};
    /// Bytes of a web request, head and body. Past it, the request is refused.
    std::size_t webRequestSize = 64 << 10;
    /// Web connections served at once, each by a thread of its own; the threads end when idle. More wait their turn.
    std::size_t webThreads = 1024;
    /// Connections that the kernel keeps waiting for each port.
    int backlog = 1024;
    /// Bytes that may wait for a game client to read them. Past it, the connection is closed.
    std::size_t queuedBytes = 8 << 20;
};

/// Serves an endpoint on 127.0.0.1, on the wall clock and from threads of its own, for as long as it lives. Nobody
/// else may use the endpoint meanwhile.
class SocketFront {
public:
    /// Port 0 picks a free one. Throws std::runtime_error when a port cannot be had.
    SocketFront(Endpoint& endpoint, int gamePort, int httpPort, SocketLimits limits = {});
    ~SocketFront();

    int gamePort() const;
    int httpPort() const;

private:
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
};

} // namespace annals::standin

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace annals {

/// One direction of a byte stream.
class ByteSink {
public:
    virtual ~ByteSink() = default;

    /// Takes any piece of the stream: part of a frame, or several frames.
    virtual void write(std::string_view bytes) = 0;
    /// Ends the stream after what has been written. Later calls do nothing.
    virtual void close() = 0;
};

struct HttpReply {
    int status = 0; ///< 0 when nothing answered
    std::string body;
};

/// A GET answered in turns, so that a transport with threads of its own can do the slow part (a password's hash)
/// while the endpoint serves others: `meanwhile`, if there is one, on any thread and without the endpoint, then
/// `finish` at the endpoint.
struct WebCall {
    std::function<void()> meanwhile;
    std::function<HttpReply()> finish;
};

/// A server as its transports see it, whether they are sockets or a client in the same process. Single-threaded.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    /// Opens a game connection: the server writes to `toClient`, the client to the result. Either may outlive the
    /// other.
    virtual std::shared_ptr<ByteSink> accept(std::shared_ptr<ByteSink> toClient) = 0;
    /// Answers a GET of a path with its query.
    virtual HttpReply get(std::string_view target) = 0;
    /// Answers a HEAD as a GET where the path only reads; a path that acts, as a login does, refuses it.
    virtual HttpReply head(std::string_view) { return {methodNotAllowed, {}}; }

    static constexpr int methodNotAllowed = 405;
    /// The same in turns; this part runs at the endpoint.
    virtual WebCall call(std::string_view target)
    {
        return {{}, [this, target = std::string(target)] { return get(target); }};
    }
    /// Tells the time, in milliseconds since the epoch, and runs whatever has become due.
    virtual void advance(std::int64_t now) = 0;
};

} // namespace annals

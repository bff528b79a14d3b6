#pragma once

#include <cstdint>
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
    /// Tells the time, in milliseconds since the epoch, and runs whatever has become due.
    virtual void advance(std::int64_t now) = 0;
};

} // namespace annals

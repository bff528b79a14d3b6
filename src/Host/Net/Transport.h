#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace annals {

/// Carries the bytes of one game connection at a time. No call blocks, and none calls back.
class Transport {
public:
    /// What has happened since the last poll, in this order.
    struct News {
        bool opened = false;
        std::string bytes;
        std::optional<std::string> closed; ///< why the connection ended, or could not be made
    };

    virtual ~Transport() = default;

    /// Closes any earlier connection and begins a new one.
    virtual void open(const std::string& host, int port) = 0;
    /// Nothing more is heard of the connection, not even that it has closed.
    virtual void close() = 0;
    /// Does nothing without a connection.
    virtual void send(std::string_view bytes) = 0;
    /// Once a frame.
    virtual News poll() = 0;
};

} // namespace annals

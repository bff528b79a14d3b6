#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace annals {

/// One message: on the wire, the body's length, the service and the request as big-endian 32-bit numbers, then the
/// body.
struct Frame {
    static constexpr std::size_t maxBodySize = 1 << 20;

    int service = 0;
    std::uint32_t request = 0; ///< A reply repeats its request's number; a push has 0.
    std::string body;

    bool operator==(const Frame&) const = default;
};

std::string encode(const Frame& frame);

/// Cuts a byte stream into frames, however it arrives.
class FrameReader {
public:
    void feed(std::string_view bytes);
    /// The next complete frame, if any.
    std::optional<Frame> next();
    /// `next` met a length above the limit. Nothing more can be read, and the connection should be closed.
    bool broken() const { return broken_; }
    /// Bytes are waiting that `next` has not handed out.
    bool midFrame() const { return read_ < buffer_.size(); }

private:
    std::string buffer_;
    std::size_t read_ = 0;
    bool broken_ = false;
};

} // namespace annals

#include "Protocol/Frame.h"

namespace annals {
namespace {

constexpr std::size_t wordSize = 4;
constexpr std::size_t headerSize = 3 * wordSize;
constexpr std::size_t keptCapacity = 64 << 10;

void appendWord(std::string& bytes, std::uint32_t word)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(word >> shift));
}

std::uint32_t wordAt(std::string_view bytes, std::size_t index)
{
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(index * wordSize, wordSize))
        word = word << 8 | static_cast<unsigned char>(byte);
    return word;
}

} // namespace

std::string encode(const Frame& frame)
{
    std::string bytes;
    bytes.reserve(headerSize + frame.body.size());
    appendWord(bytes, static_cast<std::uint32_t>(frame.body.size()));
    appendWord(bytes, static_cast<std::uint32_t>(frame.service));
    appendWord(bytes, frame.request);
    bytes += frame.body;
    return bytes;
}

void FrameReader::feed(std::string_view bytes)
{
    if (broken_)
        return;
    buffer_.erase(0, read_);
    read_ = 0;
    // A large frame leaves a large buffer behind; it is given back once the frame is read.
    if (buffer_.empty() && buffer_.capacity() > keptCapacity)
        std::string().swap(buffer_);
    buffer_ += bytes;
}

std::optional<Frame> FrameReader::next()
{
    const auto waiting = std::string_view(buffer_).substr(read_);
    if (waiting.size() < headerSize)
        return std::nullopt;

    const std::size_t length = wordAt(waiting, 0);
    broken_ = length > Frame::maxBodySize;
    if (broken_ || waiting.size() < headerSize + length)
        return std::nullopt;

    read_ += headerSize + length;
    return Frame{
        static_cast<int>(wordAt(waiting, 1)), wordAt(waiting, 2), std::string(waiting.substr(headerSize, length))};
}

} // namespace annals

#pragma once

#include <array>
#include <optional>
#include <vector>

namespace annals {

class Attributes;
enum class Ease;

enum class Channel { MoveX, MoveY, Turn, Zoom, ZoomX, ZoomY, Fade, Shown, Count };

/// How one bone or node changes over time: a list of moments and, for any channel, a value at each of them.
class Keyframes {
public:
    /// Reads `times`, `ease` and the channels. A list that does not fit the times is complained of and dropped.
    Keyframes(const Attributes& attributes, Ease defaultEase);

    float length() const { return times_.empty() ? 0 : times_.back(); }
    /// Nothing for a channel without values. The first and the last value hold outside the times; `Shown` jumps.
    std::optional<float> at(Channel channel, float seconds) const;

private:
    std::vector<float> times_;
    std::array<std::vector<float>, static_cast<std::size_t>(Channel::Count)> values_;
    Ease ease_;
};

} // namespace annals

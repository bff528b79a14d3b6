/*
 * Turns attributes into a list of times with values per channel, and samples them at a given
 * moment. The constructor keeps a channel only if it has exactly one value for each time. Sampling
 * relies on that, since an index found in the times is used directly on the channel's values.
 */
#include "Host/Animation/Keyframes.h"

#include "Host/Animation/Tweens.h"
#include "Host/Assets/Attributes.h"

#include <algorithm>
#include <cmath>

namespace annals {
namespace {

// In the order of the enumerators, because a Channel is also the index into this table and into
// values_.
constexpr std::string_view channelNames[] = {"moveX", "moveY", "turn", "zoom", "zoomX", "zoomY", "fade", "shown"};
static_assert(std::size(channelNames) == static_cast<std::size_t>(Channel::Count));

} // namespace

Keyframes::Keyframes(const Attributes& attributes, Ease defaultEase)
    : ease_(defaultEase)
{
    attributes.choose("ease", ease_,
        {"linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutSine", "outBack", "outBounce"});
    if (attributes.read("times", times_) && !std::ranges::is_sorted(times_)) {
        attributes.malformed("times", "in rising order");
        // With no times left, any channel that has values fails the size check below and is
        // dropped too.
        times_.clear();
    }
    for (std::size_t channel = 0; channel < values_.size(); ++channel) {
        std::vector<float>& values = values_[channel];
        if (attributes.read(channelNames[channel], values) && values.size() != times_.size()) {
            attributes.malformed(channelNames[channel], "one value for each of the times");
            values.clear();
        }
    }
}

std::optional<float> Keyframes::at(Channel channel, float seconds) const
{
    const std::vector<float>& values = values_[static_cast<std::size_t>(channel)];
    if (values.empty())
        return std::nullopt;
    // Index of the first time after the moment: with times 0 1 3, second 2 gives 2, so the
    // progress below is (2 - 1) / (3 - 1) = 0.5.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times_, seconds) - times_.begin());
    if (next == 0)
        return values.front();
    if (next == values.size() || channel == Channel::Shown)
        return values[next - 1];
    // The divisor is above zero even when times repeat, since times_[next - 1] <= seconds <
    // times_[next].
    const float progress = (seconds - times_[next - 1]) / (times_[next] - times_[next - 1]);
    return std::lerp(values[next - 1], values[next], eased(ease_, progress));
}

} // namespace annals

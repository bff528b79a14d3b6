#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>

namespace annals::standin {

/// Seeded chance. The standard distributions are avoided because they differ between libraries.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : engine_(seed)
    {
    }

    /// From `low` to `high`, both included.
    template <std::integral Number>
    Number between(Number low, std::type_identity_t<Number> high)
    {
        return high <= low ? low : static_cast<Number>(low + engine_() % (static_cast<std::uint64_t>(high - low) + 1));
    }

    /// From 0 up to, but without, 1.
    double fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    bool chance(double probability) { return fraction() < probability; }

    /// A copy of one element.
    auto pick(const auto& range)
    {
        if (std::empty(range))
            throw std::logic_error("nothing to pick from");
        return *std::next(std::begin(range), between<std::ptrdiff_t>(0, std::ssize(range) - 1));
    }

    void shuffle(auto& range)
    {
        for (auto last = std::ssize(range) - 1; last > 0; --last)
            std::iter_swap(std::begin(range) + last, std::begin(range) + between<std::ptrdiff_t>(0, last));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace annals::standin

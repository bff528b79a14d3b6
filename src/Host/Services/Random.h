#pragma once

#include <cstdint>

namespace annals {

/// Seeded draws that are the same on every platform, which the standard distributions are not. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 0)
        : state_(seed)
    {
    }

    void seed(std::uint64_t seed) { state_ = seed; }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int integer(int low, int high);
    double real(double low, double high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace annals

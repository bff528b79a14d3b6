#include "Host/Services/Random.h"

namespace annals {

int Random::integer(int low, int high)
{
    if (high <= low)
        return low;
    // With 64 bits drawn for a range of at most 32, the bias of the remainder cannot be seen.
    const auto count = std::uint64_t(std::int64_t(high) - low + 1);
    return int(low + std::int64_t(next() % count));
}

double Random::real(double low, double high)
{
    const double fraction = double(next() >> 11) * 0x1p-53;
    return low + (high - low) * fraction;
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t Random::next()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

} // namespace annals

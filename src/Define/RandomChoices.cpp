#include "Define/RandomChoices.h"

#include "Define/Numbers.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Random.h"

#include <algorithm>
#include <string>

namespace annals {
namespace {

/// The last digits of the time change fastest, so they go first.
int seedFrom(const Clock& clock)
{
    std::string digits = std::to_string(clock.nowMillis() / 1000);
    std::ranges::reverse(digits);
    return clampToInt(toInteger(digits.substr(0, 6)));
}

} // namespace

int RandomWithoutZero(Random& random, int low, int high)
{
    const std::int64_t size = random.integer(low, high);
    return clampToInt(random.integer(0, 1) == 0 ? -size : size);
}

int RandomIndex(Random& random, int count, int maxDraw)
{
    if (count <= 1 || maxDraw < 1)
        return 1;
    const double band = static_cast<double>(maxDraw) / count;
    const std::int64_t position = GetIntPart(random.integer(1, maxDraw) / band) + 1;
    return position <= count ? static_cast<int>(position) : 1;
}

int UpdateRandomSeed(Random& random, const Clock& clock, std::optional<int> seed, std::optional<int> previous)
{
    if (!seed) {
        seed = seedFrom(clock);
        while (seed == previous)
            seed = random.integer(0, 999999);
    }
    random.seed(static_cast<std::uint64_t>(*seed));
    return *seed;
}

int TagGenerator::operator()(Random& random)
{
    if (last_ == 0)
        last_ = random.integer(1000, 9999);
    return ++last_;
}

} // namespace annals

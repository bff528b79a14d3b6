#pragma once

#include <iterator>
#include <optional>
#include <utility>

namespace annals {

class Clock;
class Random;

/// A whole number from `low` to `high`, with a random sign.
int RandomWithoutZero(Random& random, int low, int high);
/// A position from 1 to `count`, by equal bands of a draw from 1 to `maxDraw`.
int RandomIndex(Random& random, int count, int maxDraw);

/// An element and its position from 1; nothing for an empty sequence.
template <class Sequence>
auto RandomMember(Random& random, const Sequence& sequence)
    -> std::optional<std::pair<std::iter_value_t<decltype(std::begin(sequence))>, int>>
{
    const int count = static_cast<int>(std::size(sequence));
    if (count == 0)
        return std::nullopt;
    const int position = RandomIndex(random, count, 100);
    return std::pair(*std::next(std::begin(sequence), position - 1), position);
}

/// Seeds a generator with `seed`, or else from the clock, but never with `previous` again. Gives the seed used.
int UpdateRandomSeed(
    Random& random, const Clock& clock, std::optional<int> seed = {}, std::optional<int> previous = {});

/// Gives rising tags from a random start.
class TagGenerator {
public:
    int operator()(Random& random);

private:
    int last_ = 0;
};

} // namespace annals

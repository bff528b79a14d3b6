#pragma once

#include <map>
#include <optional>
#include <string>

namespace annals {

class HeroClass;

/// What an opener hands the picker, and gets back with the choice: `flag` from the formation screen, `sw` from
/// inheritance.
using PickerExtra = std::map<std::string, int>;

/// A controller that opens the hero picker takes its choice here, before the picker closes. The model belongs to
/// the picker's cell: copy what you keep.
class HeroChangeReceiver {
public:
    virtual ~HeroChangeReceiver() = default;
    virtual void changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra) = 0;
};

} // namespace annals

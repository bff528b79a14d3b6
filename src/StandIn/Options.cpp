#include "StandIn/Options.h"

namespace annals::standin {

std::string_view nameOf(Preset preset)
{
    switch (preset) {
    case Preset::New: return "new";
    case Preset::Veteran: return "veteran";
    case Preset::War: return "war";
    }
    return {};
}

std::optional<Preset> presetNamed(std::string_view name)
{
    for (const Preset preset : {Preset::New, Preset::Veteran, Preset::War}) {
        if (nameOf(preset) == name)
            return preset;
    }
    return std::nullopt;
}

} // namespace annals::standin

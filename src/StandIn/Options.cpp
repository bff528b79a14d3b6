/*
 * Turns presets into their names and back, and derives from the name the path of each preset's
 * save.
 */
#include "StandIn/Options.h"

#include <fmt/format.h>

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
    // A preset left out of this list is not found by name, even when nameOf knows it.
    for (const Preset preset : {Preset::New, Preset::Veteran, Preset::War}) {
        if (nameOf(preset) == name)
            return preset;
    }
    return std::nullopt;
}

std::filesystem::path saveFile(const Options& options)
{
    if (options.dataDir.empty())
        return {};
    // With Preset::War this gives standin-war.db inside dataDir.
    return options.dataDir / fmt::format("standin-{}.db", nameOf(options.preset));
}

} // namespace annals::standin

#pragma once

#include "Host/Base/Geometry.h"

#include <map>
#include <string>

namespace annals {

/// The piece worn in each slot; an empty name leaves the slot bare.
using Outfit = std::map<std::string, std::string, std::less<>>;
using Palette = std::map<std::string, Color, std::less<>>;

/// One character's look: the pieces that it wears and the colours that they are painted in.
struct Skin {
    std::string name;
    std::string skeleton;
    Outfit outfit;
    Palette palette;
};

} // namespace annals

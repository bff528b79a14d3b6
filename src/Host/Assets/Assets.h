/*
 * Gathers the pictures, animations and typeface that components reach through their scene.
 */
#pragma once

#include "Host/Animation/Animations.h"
#include "Host/Assets/Pictures.h"

#include <filesystem>

namespace annals {

class Log;
class Typeface;

/// What components need in order to show themselves.
class Assets {
public:
    Assets(Log& log, const std::filesystem::path& folder, Typeface& typeface)
        : folder(folder)
        , typeface(typeface)
        , pictures(log, folder / "Sprites")
        , animations(log, folder, pictures)
    {
    }

    const std::filesystem::path folder;
    Typeface& typeface;
    // Must stay declared before the animations, whose constructor receives it.
    Pictures pictures;
    Animations animations;
};

} // namespace annals

#pragma once

#include "Game/Common/Const/ModuleName.h"
#include "Game/Common/Global.h"
#include "Host/Platform/Pixels.h"
#include "StandIn/Options.h"

#include <filesystem>
#include <optional>

namespace annals {

enum class Program { Game, Driver };

/// What the user may choose when starting a client.
struct Options {
    /// Nothing when the arguments only asked for help or the version, which has then been printed. A bad argument is
    /// a `std::runtime_error` that names it.
    static std::optional<Options> parse(Program program, int argc, const char* const* argv);

    /// Applies "FLAG=VALUE" to the flags, or throws likewise.
    void set(std::string_view assignment);
    /// In UI units.
    Vec2 screenSize() const;

    standin::Preset preset = standin::Preset::New;
    std::filesystem::path dataDir; ///< empty: the program decides
    std::filesystem::path assetDir = shippedAssets();
    std::optional<PixelSize> size;
    std::optional<std::uint64_t> seed;
    Global flags;
    bool embedsServer = true;
    std::optional<ModuleName> open; ///< once the home screen shows
    bool drawsEveryFrame = false;   ///< the driver's; the game always does

private:
    static std::filesystem::path shippedAssets();
};

} // namespace annals

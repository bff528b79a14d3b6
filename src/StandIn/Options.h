#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace annals::standin {

class Registry;

/// What a first-time identity finds. Each preset has its own save.
enum class Preset {
    New,     ///< no role yet
    Veteran, ///< a role far into the game, with plenty of everything
    War,     ///< a veteran whose guild war is about to start
};

std::string_view nameOf(Preset preset);
std::optional<Preset> presetNamed(std::string_view name);

struct Options {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir; ///< Empty: nothing is kept beyond the server's life.
    Preset preset = Preset::New;
    std::uint64_t seed = 0;
    std::int64_t startTime = 0; ///< Milliseconds since the epoch.
    int utcOffset = 0;          ///< Seconds east of UTC; decides when a day ends.
    bool cheapHashing = false;  ///< For tests: passwords are hashed at the lowest cost.
    /// Hears of the server's own faults, never of refusals. Standard error when unset.
    std::function<void(std::string_view)> onFault;
    /// For tests: installed after the features.
    std::function<void(Registry&)> extraFeature;
};

/// The save file of the options' preset; empty when nothing is kept.
std::filesystem::path saveFile(const Options& options);

/// The save file is no database, or a record in it does not read: unlike a save that another server holds, it may be
/// set aside.
class DamagedSave final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace annals::standin

#pragma once

#include "Host/Services/History.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace annals {

class AudioDevice;
class Files;
class Log;

/// Plays the assets `Sounds/<name>.ogg`. A missing one is a warning, with or without a device.
class SoundManager {
public:
    /// `device` is null when the machine has none.
    SoundManager(Log& log, Files& files, AudioDevice* device);

    /// Replaces the music, and loops.
    void PlayMusic(std::string_view name);
    void StopMusic();
    void PlayEffectNew(std::string_view name);

    /// The music last asked for; empty once it is stopped.
    const std::string& music() const { return music_; }
    /// The last effects asked for, oldest first.
    const std::vector<std::string>& effects() const { return effects_.lines(); }

private:
    std::optional<std::filesystem::path> find(std::string_view name) const;

    Log& log_;
    Files& files_;
    AudioDevice* device_;
    std::string music_;
    History effects_;
};

} // namespace annals

#pragma once

#include <filesystem>

namespace annals {

/// What the platform offers for playing sound files.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Loops until it is stopped or replaced.
    virtual void playMusic(const std::filesystem::path& file) = 0;
    virtual void stopMusic() = 0;
    /// Plays once, over the music and other effects.
    virtual void playEffect(const std::filesystem::path& file) = 0;
};

} // namespace annals

#pragma once

#include "Host/Services/AudioDevice.h"

#include <memory>
#include <mutex>
#include <thread>

namespace annals {

/// The system's sound output. It opens in the background, and music asked for meanwhile starts once it is open.
/// Without a device, or with a file that cannot be played, there is simply silence.
class Speakers final : public AudioDevice {
public:
    Speakers();
    ~Speakers() override;

    void playMusic(const std::filesystem::path& file) override;
    void stopMusic() override;
    void playEffect(const std::filesystem::path& file) override;

private:
    class Mixer;

    void open();

    std::mutex mutex_;
    std::unique_ptr<Mixer> mixer_;
    std::filesystem::path music_;
    std::jthread opener_; // last, so that it has ended before the rest goes
};

} // namespace annals

/*
 * Turns sound names into asset paths and passes them to the device, remembering what was asked for
 * even when nothing can play.
 */
#include "Host/Services/SoundManager.h"

#include "Host/Services/AudioDevice.h"
#include "Host/Services/Files.h"
#include "Host/Services/Log.h"

namespace annals {

SoundManager::SoundManager(Log& log, Files& files, AudioDevice* device)
    : log_(log)
    , files_(files)
    , device_(device)
{
}

void SoundManager::PlayMusic(std::string_view name)
{
    // Looked up before the device is checked, so a missing file is reported on a machine without
    // one too.
    const auto file = find(name);
    music_ = name;
    if (!device_)
        return;
    // A missing piece silences the previous music, which would otherwise play on under the new
    // name.
    if (file)
        device_->playMusic(*file);
    else
        device_->stopMusic();
}

void SoundManager::StopMusic()
{
    music_.clear();
    if (device_)
        device_->stopMusic();
}

void SoundManager::PlayEffectNew(std::string_view name)
{
    const auto file = find(name);
    effects_.add(std::string(name));
    if (file && device_)
        device_->playEffect(*file);
}

std::optional<std::filesystem::path> SoundManager::find(std::string_view name) const
{
    const std::string relative = fmt::format("Sounds/{}.ogg", name);
    auto file = files_.findAsset(relative);
    if (!file)
        log_.warn("The sound {} is missing", relative);
    return file;
}

} // namespace annals

#include "Host/Platform/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace annals {

class Speakers::Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open()
    {
        constexpr int rate = 44100;
        constexpr int stereo = 2;
        constexpr int samplesPerBuffer = 1024;
        constexpr int effectsAtOnce = 16;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return nullptr;
        if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(effectsAtOnce);
        return std::make_unique<Mixer>();
    }

    ~Mixer()
    {
        Mix_FreeMusic(music_);
        for (const auto& [file, effect] : effects_)
            Mix_FreeChunk(effect);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// No file stops the music.
    void playMusic(const std::filesystem::path& file)
    {
        constexpr int forever = -1;
        Mix_FreeMusic(music_);
        music_ = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
        if (music_)
            Mix_PlayMusic(music_, forever);
    }

    void playEffect(const std::filesystem::path& file)
    {
        constexpr int anyChannel = -1;
        const auto [effect, isNew] = effects_.try_emplace(file);
        if (isNew)
            effect->second = Mix_LoadWAV(file.c_str());
        if (effect->second)
            Mix_PlayChannel(anyChannel, effect->second, 0);
    }

private:
    Mix_Music* music_ = nullptr;
    std::map<std::filesystem::path, Mix_Chunk*> effects_;
};

Speakers::Speakers()
{
    // Without a sound card only a sound server can help, and probing for cards would fill the console with errors.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored))
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
    opener_ = std::jthread([this] {
        open();
        SDL_TLSCleanup(); // SDL keeps its error text per thread, and this thread is not one of its own
    });
}

Speakers::~Speakers() = default;

void Speakers::open()
{
    auto mixer = Mixer::open();
    const std::scoped_lock lock(mutex_);
    mixer_ = std::move(mixer);
    if (mixer_)
        mixer_->playMusic(music_);
}

void Speakers::playMusic(const std::filesystem::path& file)
{
    const std::scoped_lock lock(mutex_);
    music_ = file;
    if (mixer_)
        mixer_->playMusic(file);
}

void Speakers::stopMusic()
{
    playMusic({});
}

void Speakers::playEffect(const std::filesystem::path& file)
{
    const std::scoped_lock lock(mutex_);
    if (mixer_)
        mixer_->playEffect(file);
}

} // namespace annals

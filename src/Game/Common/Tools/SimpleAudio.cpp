/*
 * Checks the switches before passing music and effects to the host's sound. Music starts through a
 * delayed call whose handle is kept in one member, so a new request or a stop can cancel the one
 * still waiting.
 */
#include "Game/Common/Tools/SimpleAudio.h"

#include "Game/Common/Client.h"
#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Host/Host.h"

namespace annals {
namespace {

constexpr double musicDelay = 1;

} // namespace

SimpleAudio::SimpleAudio(Client& client)
    : client_(client)
{
}

void SimpleAudio::PlayMusic(std::string_view name)
{
    if (!client_.audioConst.musicIsOn())
        return;
    start_.cancel();
    // The switch is read at the request, not when the delay ends. The name is copied because the
    // view may no longer be valid by then.
    start_ = client_.host.calls.invokeCall(
        musicDelay, owned([this, name = std::string(name)] { client_.host.sound.PlayMusic(name); }));
}

void SimpleAudio::StopMusic(const Action& stopped)
{
    start_.cancel();
    client_.host.sound.StopMusic();
    stopped();
}

void SimpleAudio::PlayEffect(std::string_view name)
{
    if (client_.audioConst.effectsAreOn())
        client_.host.sound.PlayEffectNew(name);
}

void SimpleAudio::playScreenMusic(std::string_view name)
{
    if (client_.audioConst.GetBgmName() == name)
        return;
    // Stops the old music now; otherwise it would play on through the delay of the new one.
    StopMusic();
    PlayMusic(name);
    client_.audioConst.SetBgmName(name);
}

void SimpleAudio::loadSwitches()
{
    client_.audioConst.SetBgmStatus(client_.simpleCache.getCacheVal(SimpleCache::soundBG));
    client_.audioConst.SetEffectStatus(client_.simpleCache.getCacheVal(SimpleCache::soundBtn));
}

} // namespace annals

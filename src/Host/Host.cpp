/*
 * Builds the host's parts from one setup and steps them in a fixed order, clock first, so the game
 * already sees the new time.
 */
#include "Host/Host.h"

namespace annals {

// Members are built in their order of declaration, so `scene` must stay declared after `assets`
// and `calls`.
Host::Host(const Setup& setup)
    : log(setup.log)
    , clock(setup.startMillis, setup.utcOffset)
    , random(setup.seed)
    , files(log, setup.dataDir, setup.assetDir, programDir())
    , assets(log, setup.assetDir, setup.typeface)
    , scene(log, assets, calls, random, setup.screenSize)
    , net(log, clock, gameDefine, setup.transport)
    , web(log, setup.http)
    , sound(log, files, setup.audio)
{
}

void Host::step(double seconds, const std::function<void()>& game)
{
    clock.advance(seconds);
    game();
    calls.Step();
    tweens.Step(static_cast<float>(seconds));
    scene.update(static_cast<float>(seconds));
    scene.endFrame();
}

} // namespace annals

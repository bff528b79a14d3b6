/*
 * Counts early defeats in the cache and leads the player back from the defeat screen. The count
 * made when the screen opens decides, on leaving, whether the hint shows.
 */
#include "Game/FightFailure/Logic/FightFailureControler.h"

#include "Game/Common/Data/FBData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Game/Common/UI/ViewManager.h"

namespace annals {
namespace {

constexpr int firstChapterEnd = 10105;
constexpr int hintedDefeats = 2;

} // namespace

bool FightFailureControler::isEarly() const
{
    return !client.fbData.IsPassedGate(firstChapterEnd, 1);
}

// Stops counting once the gate is passed, so the cached number covers early defeats only.
void FightFailureControler::countDefeat()
{
    if (!isEarly())
        return;
    SimpleCache& cache = client.simpleCache;
    cache.setCache(SimpleCache::simpleCacheFBPkFail, cache.getCacheVal(SimpleCache::simpleCacheFBPkFail) + 1);
}

void FightFailureControler::leave()
{
    client.viewUtil.closeAllViews();
    client.simpleAudio.playScreenMusic("main");
    client.viewUtil.openLastView(owned([this] {
        // The current defeat is already counted, so counts 1 and 2 show the hint and 3 does not.
        if (isEarly() && client.simpleCache.getCacheVal(SimpleCache::simpleCacheFBPkFail) <= hintedDefeats)
            client.viewUtil.showEasyGuide(ConstantNames::EasyGuide_FBPKFail);
        if (client.viewManager.lastModule == ModuleName::LeaguePVPFighting)
            client.network.ReqLeaguePVPJoin();
    }));
    advanceGuide(client);
}

} // namespace annals

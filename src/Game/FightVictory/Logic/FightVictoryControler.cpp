#include "Game/FightVictory/Logic/FightVictoryControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/UI/ViewManager.h"

namespace annals {
namespace {

/// The saved tutorial step at which the rewards' buttons move the tutorial on.
constexpr int rewardsGuideStep = 521;
constexpr int lastGate = 5;

} // namespace

void FightVictoryControler::advanceCampaign()
{
    FBData& fb = client.fbData;
    if (client.viewUtil.getLastModule(ModuleName::WIN) != ModuleName::FB || fb.GetLastHouseId() != lastGate)
        return;
    // Only a win in the frontier chapter opens the next one; an old chapter's fifth gate must not.
    const bool atFrontier = fb.GetCurChapterId() == fb.GetLastChapterId();
    fb.IncLastHardLevel();
    fb.InsertPastedFB(fb.GetCurChapterIdRPC(), fb.GetLastHardLevel());
    if (atFrontier)
        fb.IncLastChapterId();
}

void FightVictoryControler::leave(Exit exit)
{
    client.viewUtil.closeAllViews();
    if (exit != Exit::Beside)
        client.simpleAudio.playScreenMusic("main");
    client.viewUtil.openLastView(owned([this, exit] {
        const std::optional<ModuleName> reopened = client.viewManager.lastModule;
        if (reopened == ModuleName::FB)
            client.host.facade.sendNotification(MVCConst::UPDATE_FB);
        if (reopened == ModuleName::LeaguePVPFighting && exit != Exit::Button)
            client.network.ReqLeaguePVPJoin();
        client.viewUtil.showNewHeros();
        if (exit != Exit::Button)
            advanceGuide(client);
        else if (client.playerData.getMyGuideStep() == rewardsGuideStep)
            client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    }));
}

} // namespace annals

/*
 * Asks the server for the selected chapter and difficulty and hands the reply on to the screen and
 * the tutorial. request notes the reply in the guide record and then calls accept, which treats a
 * reply of no bytes as no data but runs both tutorial hooks either way. The hooks read the
 * selected gate and the passed gates from the model, so they run after the base class has taken
 * the reply. Update saves the timers when the scene clock enters a new span of ten seconds, and
 * two notifications refresh the view if there is one.
 */
#include "Game/FB/Logic/FBControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Host/Host.h"

namespace annals {
namespace {

constexpr double saveInterval = 10;
constexpr double guideResumeDelay = 0.5;

// A one-time hint: it shows when gateId is selected and passed at hardLevel while the cached flag
// is still 0.
struct EasyGuideRule {
    int gateId;
    int hardLevel;
    CacheKey<int> flag;
    ConstantNames::EasyGuideKind kind;
};

constexpr EasyGuideRule easyGuides[] = {
    {10505, 1, SimpleCache::simpleCacheFBMidCard, ConstantNames::EasyGuide_FBMidCard},
    {11005, 2, SimpleCache::simpleCacheFBHardCard, ConstantNames::EasyGuide_FBHardCard},
};

/// The saved tutorial steps that wait on the dungeon: the gate that must have been passed, or the next one that must
/// not have been.
struct GuideResume {
    int step;
    int passedGate;
    int nextGate;
};

constexpr GuideResume guideResumes[] = {
    {220, 10103, 10104},
    {310, 10105, 10201},
    {381, 10202, 10203},
    {441, 10205, 10301},
    {490, 10305, 10401},
};

} // namespace

void FBControler::request()
{
    const FBData& campaign = client.fbData;
    client.network.SendMoData<TeamDungeonsData>(ServerID::FB,
        {campaign.GetCurChapterIdRPC(), campaign.GetCurHardLevel()}, owned([this](const TeamDungeonsData& reply) {
            client.fbData.guide.guideCurChapterMaxHouseAndLvl(reply);
            accept(reply);
        }));
}

void FBControler::accept(const TeamDungeonsData& data)
{
    // An empty reply, such as a refusal, changes nothing on the screen.
    ModuleControler::accept(data.ByteSizeLong() > 0 ? std::optional(data) : std::nullopt);
    goGuide();
    goEasyGuide();
}

void FBControler::Update()
{
    ModuleControler::Update();
    // The cast drops the fraction: at 29.9 s the count is 2, and the next save comes at 30 s, when
    // it reaches 3.
    const int tens = static_cast<int>(client.host.clock.timeSinceLevelLoad() / saveInterval);
    if (tens <= countTimes)
        return;
    countTimes = tens;
    client.fbData.timers.SaveData();
}

void FBControler::listNotificationInterests()
{
    handleNotification(MVCConst::UPDATE_FB, [this] {
        if (view)
            view->slideTabGate(client.fbData.GetCurHouseId(), true);
    });
    handleNotification(MVCConst::SHOWREDICON, [this] {
        if (view)
            view->showHintPoint();
    });
}

// The tutorial's hooks, which run after every dungeon reply of the controller.

void FBControler::goGuide()
{
    const PlayerData& player = client.playerData;
    if (!player.guideNotEnd())
        return;
    // The tutorial may not be showing: then there is nothing to resume.
    const Ref<Node> guide = client.viewUtil.getUIRoot()->find("GuideMain(Clone)");
    if (!guide || !guide->find("Container"))
        return;

    const FBData& campaign = client.fbData;
    const int gateId = campaign.GetCurGateId();
    const int step = player.getMyGuideStep();
    // Step 220, for example, is due on gate 10103 once that is passed at difficulty 1, or on 10104
    // while that is not yet passed.
    const bool due = std::ranges::any_of(guideResumes, [&](const GuideResume& resume) {
        return resume.step == step
            && ((gateId == resume.passedGate && campaign.IsPassedGate(resume.passedGate, 1))
                || (gateId == resume.nextGate && !campaign.IsPassedGate(resume.nextGate, 1)));
    });
    if (!due)
        return;
    client.host.calls.invokeCall(guideResumeDelay, owned([&client = client] {
        client.host.facade.sendNotification(MVCConst::GUIDE_NEXT, {.fromPK = false, .state = GuideState::Running});
    }));
}

void FBControler::goEasyGuide()
{
    const FBData& campaign = client.fbData;
    const int gateId = campaign.GetCurGateId();
    for (const EasyGuideRule& rule : easyGuides) {
        if (gateId != rule.gateId || !campaign.IsPassedGate(rule.gateId, rule.hardLevel)
            || client.simpleCache.getCacheVal(rule.flag) != 0)
            continue;
        // Set before the hint shows, so that later replies find the flag and do not show it again.
        client.simpleCache.setCache(rule.flag, 1);
        client.viewUtil.showEasyGuide(rule.kind);
    }
}

} // namespace annals

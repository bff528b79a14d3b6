// The gate idled on: its income, its lock, its chests, and the dialogs of the fight and of the chests.

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Define/TimeText.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/FB/View/FBView.h"
#include "Host/Host.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr double guideAfterGate = 0.15;

/// A whole number of a reply, or 0.
std::int64_t numberOr0(const std::vector<std::string>& values, std::size_t index)
{
    // Short replies are allowed: with two values, index 2 gives 0.
    if (index >= values.size())
        return 0;
    return toInteger(values[index]);
}

std::vector<std::string> chestEntries(const DefaultData& reply)
{
    return split(reply.msg(), ",");
}

} // namespace

void FBView::updateGateInfo()
{
    updateChapterTips();
    const FBData& campaign = client.fbData;
    // A selected gate of 0 means none is chosen; the labels then describe the gate idled on.
    if (campaign.GetCurHouseId() > 0) {
        showGateLabels(campaign.GetCurChapterId(), campaign.GetCurHardLevel(), campaign.GetCurHouseId());
    } else {
        const HangUpGate& hangUp = campaign.GetHangUpGate();
        showGateLabels(hangUp.chapterId, hangUp.hardLevel, hangUp.houseId);
    }
    // These titles follow the selected chapter, even where the labels above describe a gate of
    // another one.
    for (int i = 1; i <= FBData::gatesPerChapter; ++i)
        houses_[i - 1]->child("gateNum")->require<Label>()->setText(
            FBData::GetGateTitle(campaign.GetCurChapterId(), i));
    updateRewardsCount();
    updateFightTitle();
}

void FBView::updateChapterTips()
{
    // Three outcomes: a failed power check for the last chapter hides the tips, a passed chapter
    // with a later one after it shows them, and everything else leaves them as they are.
    FBData& campaign = client.fbData;
    if (!campaign.checkPower(campaign.GetLastChapterIdRPC(), true))
        return campaign.showChapterTips(false);
    const int selectedMost = campaign.GetLastSelectedChapterId();
    if (campaign.IsPassedChapter(selectedMost) && selectedMost < campaign.GetLastChapterId())
        campaign.showChapterTips(true);
}

void FBView::showGateLabels(int chapter, int hardLevel, int gate)
{
    const FBData& campaign = client.fbData;
    goldNum_->setText(campaign.GetGateGold(chapter, hardLevel, gate));
    expNum_->setText(campaign.GetGateExp(chapter, hardLevel, gate));
    chapterName_->setText(campaign.GetChapterName(FBData::GetChapterIdRPC2(chapter)));
    gateNum_->setText(FBData::GetGateTitle(chapter, gate));
    gateName_->setText(campaign.GetGateName(FBData::GetGateId(chapter, gate), hardLevel));
}

void FBView::updateFightTitle()
{
    // A passed gate wins over a finished lock: with both true the button shows FightNext.
    // FightReady stays when neither holds.
    const FBData& campaign = client.fbData;
    const char* face = "FightReady";
    if (campaign.IsPassedCurGate())
        face = "FightNext";
    else if (campaign.timers.GetHangTimeProcess() >= 1)
        face = "FightNow";
    for (const char* each : {"FightNow", "FightNext", "FightReady"})
        fightBtn_->child(each)->setActive(std::string_view(each) == face);
}

void FBView::stepLock(double delta, bool passed)
{
    GateTimers& timers = client.fbData.timers;
    if (passed) {
        timers.SetHangGateTime(0);
    } else {
        timers.SetHangGateTime(timers.GetHangGateTime() - delta);
        // Called in each frame that finds the time used up, so the button can change its face
        // without a tap.
        if (timers.GetHangGateTime() <= 0)
            updateFightTitle();
    }
    gateTime_->setText(Time2String(timers.GetHangGateTime()));
    lockBar_->setValue(timers.GetHangTimeProcess());
}

// Counts down to the next chest and reports to the server when the time runs out. At maxChests the
// display stands still at a full bar, while the timer below goes on counting and reporting.
void FBView::stepChest(double delta, int gateId, int hardLevel)
{
    GateTimers& timers = client.fbData.timers;
    if (chestCount < GateTimers::maxChests) {
        chestTime_->setText(Time2String(timers.GetHangBoxTime()));
        chestBar_->setValue(timers.GetChestTimeProcess(hasSend ? ChestKind::Later : ChestKind::First));
    } else {
        chestTime_->setText(Time2String(timers.GetCfgBoxTime()));
        chestBar_->setValue(1);
    }
    timers.SetHangBoxTime(timers.GetHangBoxTime() - delta);
    // hasSend lets one report out per countdown: the time can stay used up for many frames until
    // the reply arrives, and each of them would send again without it. The reply in sendGate
    // clears it.
    if (timers.GetHangBoxTime() <= 0 && !hasSend) {
        hasSend = true;
        sendGate(gateId, hardLevel);
    }
}

// The reply reads as seconds, earned and chest count, so "200,0,3" puts three chests on the
// screen. The timer is set anew only while hasSend is true; a gate tapped in mid-countdown updates
// the count and leaves the time running.
void FBView::sendGate(int gateId, int hardLevel, bool guideClick)
{
    client.network.SendMoData<DefaultData>(
        ServerID::Gate, {gateId, hardLevel}, whileOpen([this](const DefaultData& reply) {
            const std::vector<std::string> values = split(reply.msg(), ",");
            const std::int64_t seconds = numberOr0(values, 0);
            const std::int64_t earned = numberOr0(values, 1);
            showChestCount(numberOr0(values, 2));
            if (!hasSend)
                return;
            GateTimers& timers = client.fbData.timers;
            // Nothing earned yet selects the period of the first chest; after that the regular one
            // applies.
            const double period = earned == 0 ? timers.GetCfgFirstBoxTime() : timers.GetCfgBoxTime();
            double remaining = period;
            // With a period of 600, 200 seconds gone leave 400, while 0 or 700 give the full 600.
            if (seconds > 0 && period - seconds > 0)
                remaining = period - seconds;
            timers.SetHangBoxTime(remaining);
            if (remaining > 0)
                hasSend = false;
        }));
    // Scheduled when the request goes out, not when the reply comes, so the tutorial does not wait
    // for the server.
    if (guideClick && client.playerData.guideNotEnd())
        client.host.calls.invokeCall(guideAfterGate, owned([this] { advanceGuide(client); }));
}

void FBView::showChestCount(std::int64_t count)
{
    // Negative counts become 0 before the cast to int.
    chestCount = static_cast<int>(std::max<std::int64_t>(count, 0));
    GateTimers::SetRewardsCount(chestNum_, chestCount);
}

void FBView::updateRewardsCount()
{
    // The same request as a tap on the chest makes, used here just for the number of entries.
    client.network.SendMoData<DefaultData>(ServerID::ChestRewards, {},
        whileOpen([this](const DefaultData& reply) { showChestCount(std::ssize(chestEntries(reply))); }));
}

void FBView::tapChest()
{
    client.network.SendMoData<DefaultData>(ServerID::ChestRewards, {}, whileOpen([this](const DefaultData& reply) {
        const std::vector<std::string> entries = chestEntries(reply);
        if (entries.empty()) {
            client.viewUtil.showMsg("还没有奖励");
        } else {
            showChestCount(std::ssize(entries));
            showAwards(entries);
        }
        // Reached with and without rewards, so that an empty chest does not hold up the tutorial.
        advanceGuide(client);
    }));
}

void FBView::showAwards(const std::vector<std::string>& entries)
{
    const Ref<Node> pane = instantiate("UI/FBAwardPane", gameObject);
    // The shade's callback only removes the pane; unlike both buttons it does not advance the
    // tutorial.
    client.viewUtil.CreateShadeView(whileOpen([pane] { pane->destroy(); }))->hangUnder(pane);
    pane->child("ShadeView")->setSiblingIndex(0);
    client.viewUtil.sortLayerOrder(pane, LayerName::Dialog, true);

    const Ref<Node> panel = pane->child("Mode/Center/Panel");
    const Ref<Node> grid = panel->child("ScrollViewBG/ScrollView/Panel/Grid");
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = split(entry, ":");
        if (parts.empty())
            continue;
        const std::int64_t propId = toInteger(parts[0]);
        // An entry of "1001:5" stands for five of prop 1001; "1001" alone passes a count of 0.
        client.viewUtil.CreateDropItem(propId, parts.size() > 1 ? toInteger(parts[1]) : 0, grid);
    }
    onClick(panel->child("BtnClose"), [this, pane] {
        pane->destroy();
        advanceGuide(client);
    });
    onClick(panel->child("BtnGain"), [this, pane] {
        gainAwards(pane);
        advanceGuide(client);
    });
}

void FBView::gainAwards(const Ref<Node>& pane)
{
    // Success is told only when the server has confirmed it.
    client.network.SendMoData<DefaultData>(ServerID::GainRewards, {}, whileOpen([this](const DefaultData& reply) {
        if (reply.code() == 0)
            client.viewUtil.showMsg("领取成功");
        else
            client.viewUtil.showRefusal(reply.code());
    }));
    // The count and the pane go at once, without waiting for the confirmation. The gate report
    // sent afterwards brings back the server's count, which replaces this 0.
    showChestCount(0);
    pane->destroy();
    const FBData& campaign = client.fbData;
    sendGate(campaign.GetCurGateId(), campaign.GetCurHardLevel());
}

void FBView::createFightMsgBox()
{
    const Ref<Node> box = instantiate("UI/FightMsgBox", gameObject);
    // OnFocus looks for a leftover box by this name and destroys it.
    box->setName("FightMsgBox");
    client.viewUtil.CreateShadeView()->hangUnder(box);
    box->child("ShadeView")->setSiblingIndex(0);
    client.viewUtil.sortLayerOrder(box, LayerName::Dialog, true);

    const FBData& campaign = client.fbData;
    const std::string title = campaign.GetCurGateTitle();
    box->child("Panel/Content")->require<Label>()->setText(campaign.GetFBStory(campaign.GetCurGateId()));
    box->child("Panel/GateTitle")->require<Label>()->setText(title);
    // The handlers hold the box and the title by value, as they run after this method has
    // returned.
    onClick(box->child("Panel/BtnFight"), [this, box, title] {
        client.host.analytics.levelStarted(title);
        client.network.ReqFightFB();
        if (client.playerData.guideNotEnd())
            client.host.facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
        box->destroy();
    });
    onClick(box->child("Panel/BtnBack"), [box] { box->destroy(); });
}

} // namespace annals

// Choosing a difficulty and a gate, and the fight button.

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Global.h"
#include "Game/Common/Network/Network.h"
#include "Game/FB/Logic/FBControler.h"
#include "Game/FB/View/FBView.h"
#include "Host/Host.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Records/Dungeons.pb.h"

namespace annals {
namespace {

/// Quick taps at these passed gates would run ahead of the tutorial until it has reached the step.
struct GuideHold {
    int gateId;
    // Held while the saved step is below this number: on gate 10105, step 320 waits and step 330
    // goes on.
    int step;
};

constexpr GuideHold nextChapterHolds[] = {{10105, 330}, {10205, 450}, {10305, 500}};
constexpr GuideHold nextGateHolds[] = {{10104, 250}, {10202, 390}};

// True while the tutorial is still behind at the selected gate; the caller then gives up the tap.
// With openGuide off nothing is held.
bool heldByGuide(const Client& client, std::span<const GuideHold> holds)
{
    if (!client.global.openGuide)
        return false;
    const FBData& campaign = client.fbData;
    const int gateId = campaign.GetCurGateId();
    const int step = client.playerData.getMyGuideStep();
    return std::ranges::any_of(holds, [&](const GuideHold& hold) {
        return gateId == hold.gateId && campaign.IsPassedGate(hold.gateId, 1) && step < hold.step;
    });
}

} // namespace

void FBView::refreshTabLevel()
{
    const FBData& campaign = client.fbData;
    const int selected = campaign.GetCurHardLevel();
    const int offered = campaign.GetMaxHardLevel(campaign.GetCurChapterIdRPC());
    // With difficulty 2 selected and 2 offered, tab 1 can be tapped, tab 2 shows FG1 and is
    // disabled, and tab 3 is hidden. The selected tab is tested first, so it stays visible even
    // above the offered range.
    for (int i = 1; i <= 3; ++i) {
        const Ref<Node>& tab = tabs_[i - 1];
        if (i == selected) {
            tab->setActive(true);
            EnableButton(tab, ButtonState::Disabled, false);
            tab->child("FG1")->setActive(true);
            tab->child("FG2")->setActive(false);
        } else if (i <= offered) {
            tab->setActive(true);
            EnableButton(tab, ButtonState::Normal, true);
            tab->child("FG1")->setActive(false);
            tab->child("FG2")->setActive(true);
        } else {
            tab->setActive(false);
            EnableButton(tab, ButtonState::Disabled, false);
        }
    }
}

void FBView::tapDifficulty(int hardLevel)
{
    const FBData& campaign = client.fbData;
    if (hardLevel > campaign.GetLastHardLevelRPC())
        return client.viewUtil.showMsg("请先通过当前难度");
    const int serverId = campaign.GetCurChapterIdRPC();
    refreshData(serverId, campaign.CheckHardLevel(serverId, hardLevel));
}

// The model takes the new difficulty before the server has agreed to it. It is read back so that
// the request carries what the model kept, and the old value is remembered for a refusal.
void FBView::refreshData(int serverId, int hardLevel)
{
    const int before = client.fbData.GetCurHardLevel();
    client.fbData.SetCurHardLevel(hardLevel);
    const int chosen = client.fbData.GetCurHardLevel();
    client.network.SendMoData<TeamDungeonsData>(
        ServerID::FB, {serverId, chosen}, whileOpen([this, before, chosen](const TeamDungeonsData& reply) {
            // A refusal holds no chapter: the model keeps its progress, and the difficulty stays the one shown.
            if (reply.ByteSizeLong() == 0)
                return client.fbData.SetCurHardLevel(before);
            client.fbData.timers.InitTimeList(reply, chosen);
            // The first flag keeps the chosen difficulty instead of the one in the reply; the
            // second returns before the hang-up gate is touched.
            resetData(reply, true, true);
            slideTabLevel(chosen);
        }));
}

void FBView::slideTabLevel(int hardLevel, bool guideClick)
{
    refreshTabLevel();
    const FBData& campaign = client.fbData;
    const HangUpGate& hangUp = campaign.GetHangUpGate();
    // The gate idled on is preselected only on its own chapter and difficulty; elsewhere 0 is
    // passed for no gate.
    const bool hangUpShown = campaign.GetCurChapterId() == hangUp.chapterId && hardLevel == hangUp.hardLevel;
    slideTabGate(hangUpShown ? hangUp.houseId : 0, guideClick);
}

// Selects a gate, redraws the houses and reports the selected one to the server if it is open.
// guideClick lets the tutorial advance with the report; forceClick records the choice in the guide
// and resets the idle scene.
void FBView::slideTabGate(int gate, bool guideClick, bool forceClick)
{
    FBData& campaign = client.fbData;
    const int chapter = campaign.GetCurChapterId();
    const int hardLevel = campaign.GetCurHardLevel();
    const int serverLevel = campaign.GetLastHardLevelRPC();
    const int frontierGate = campaign.GetLastHouseId();

    campaign.SetCurHouseId(gate);
    const int selected = campaign.GetCurHouseId();
    campaign.SetHangUpGate();
    if (forceClick) {
        const int serverId = FBData::GetChapterIdRPC2(chapter);
        // Server id 103 and gate 4 make 10304, the same form that resetData takes apart.
        campaign.guide.guideSetCurHangHouseInfo(serverId, serverId * 100 + selected, hardLevel);
    }
    chestCount = 0;

    for (int i = 1; i <= FBData::gatesPerChapter; ++i) {
        const Ref<Node>& house = houses_[i - 1];
        const Ref<Button> button = house->require<Button>();
        button->setState(ButtonState::Normal);
        button->setNormalSprite(fmt::format("gate{}", chapter));
        // On difficulties below the server's, every gate is open. On the server's own they are
        // open up to the frontier: with level 2 and frontier 3, that is gates 1 to 3 on level 2
        // and none on level 3.
        const bool open = hardLevel < serverLevel || (hardLevel == serverLevel && i <= frontierGate);
        if (!open) {
            EnableButton(house, ButtonState::Disabled, false);
            // Leaves before the report, so a closed gate is not sent even when it is selected.
            continue;
        }
        EnableButton(house, i == selected ? ButtonState::Pressed : ButtonState::Normal, true);
        if (i == selected)
            sendGate(FBData::GetGateId(chapter, i), hardLevel, guideClick);
    }
    updateGateInfo();
    if (forceClick)
        idle.resetFBDH();
}

// An unpassed gate is fought; from a passed one the button moves on, to the next chapter after the
// last gate or else to the next gate.
void FBView::tapFight()
{
    FBData& campaign = client.fbData;
    if (campaign.GetCurHardLevel() > campaign.GetLastHardLevelRPC())
        return client.viewUtil.showMsg("请先通过之前难度");
    if (!campaign.IsPassedCurGate())
        return fightUnpassedGate();
    // The last chapter has no next one: its fifth gate stays where it is.
    const bool lastOfChapter =
        campaign.GetCurHouseId() == FBData::gatesPerChapter && campaign.IsPassedChapter(campaign.GetCurChapterId());
    if (lastOfChapter && campaign.GetCurChapterId() < campaign.finalChapter())
        return enterNextChapter();
    goToNextGate();
}

void FBView::fightUnpassedGate()
{
    FBData& campaign = client.fbData;
    if (campaign.timers.GetHangGateTime() <= 0) {
        createFightMsgBox();
        advanceGuide(client);
    } else {
        client.viewUtil.showMsg("倒计时未结束!");
    }
    // Checked whether or not the fight box opened: if the idling is on another chapter or
    // difficulty, the hang-up gate is reset and the chapter fetched again.
    const HangUpGate& hangUp = campaign.GetHangUpGate();
    if (hangUp.chapterId != campaign.GetCurChapterId() || hangUp.hardLevel != campaign.GetCurHardLevel()) {
        campaign.ResetHangUpGate();
        client.GetCtrl<FBControler>().request();
    }
}

void FBView::enterNextChapter()
{
    FBData& campaign = client.fbData;
    if (campaign.checkPower(campaign.GetCurChapterIdRPC() + 1)) {
        // Set ahead of the request: resetData then idles the first reply on difficulty 1 and
        // clears the flag.
        isNewChapter = true;
        if (heldByGuide(client, nextChapterHolds))
            return;
        campaign.IncChapterId();
        client.GetCtrl<FBControler>().request();
        // The guide moves to the first gate of the chapter after its own: 101 becomes 102, with
        // gate 10201 on difficulty 1.
        const int serverId = campaign.guide.guideCurChapterId + 1;
        campaign.guide.guideSetCurHangHouseInfo(serverId, serverId * 100 + 1, 1);
    }
    idle.resetFBDH();
}

void FBView::goToNextGate()
{
    FBData& campaign = client.fbData;
    campaign.ResetHangUpGate();
    refreshTabLevel();
    campaign.IncCurHouseId();
    if (heldByGuide(client, nextGateHolds))
        return;
    slideTabGate(campaign.GetCurHouseId(), true, true);
}

} // namespace annals

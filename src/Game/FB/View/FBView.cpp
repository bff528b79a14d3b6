/*
 * Drives the dungeon screen from two sides, the replies of the server and the frames of the host.
 * A reply enters through initData, which first copies its numbers into the shared FBData and then
 * redraws the tabs, the gates and the drop icons from there. In a frame, Update measures the time
 * since the one before and moves the lock, the chest and the idle scene on by it. initPanel has to
 * run before any of this, as it looks up the nodes; OnFocus and LostFocus start and stop the
 * updates and fill and clear the idle scene.
 */
#include "Game/FB/View/FBView.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/FB/Logic/FBControler.h"
#include "Game/FB/View/HeroDrop.h"
#include "Host/Host.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Records/Dungeons.pb.h"

namespace annals {
namespace {

constexpr std::array tabNames{"BtnSoldier", "BtnGeneral", "BtnKing"};
constexpr int dropIconCount = 3;

} // namespace

// idle is given this->gameObject, the member set by the base, because the parameter of the same
// name has been moved from by then.
FBView::FBView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , idle(client, this->gameObject)
{
}

void FBView::initPanel()
{
    chapterName_ = label("Mode/Top/Panel/FBInfo/GateTitle");
    for (int i = 0; i < 3; ++i)
        tabs_[i] = info_->child(std::string("CallBG/") + tabNames[i]);
    for (int i = 0; i < dropIconCount; ++i)
        dropIcons_[i] = info_->child(fmt::format("CallBG/DropPanel/DropIcon{}", i + 1));
    gateNum_ = info_->child("nameBG/gateNum")->require<Label>();
    gateName_ = info_->child("nameBG/gateName")->require<Label>();
    gateTime_ = info_->child("nameBG/gateTime")->require<Label>();
    lockBar_ = info_->child("nameBG/process")->require<ProgressBar>();
    goldNum_ = info_->child("GoldNum")->require<Label>();
    expNum_ = info_->child("ExpNum")->require<Label>();
    chestNum_ = info_->child("Chest/ChestNum")->require<Label>();
    chestTime_ = info_->child("Chest/ChestTime")->require<Label>();
    chestBar_ = info_->child("Chest/process")->require<ProgressBar>();
    chestBox_ = info_->child("Chest/Box");
    fightBtn_ = center_->child("FightBtn");
    for (int i = 0; i < FBData::gatesPerChapter; ++i)
        houses_[i] = center_->child(fmt::format("fightBG/house{}", i + 1));
    hintPoint_ = child("Mode/Bottom/Panel/ListBG/Space/HintPoint");
    intensify_ = child("Mode/Bottom/Panel/ListBG/Intensify");

    // A reset of the idle scene also restarts the time measurement, so that the next frame counts
    // no time, and sorts the layers anew.
    idle.onReset = [this] {
        preTime = 0;
        curTime = 0;
        initLayers();
    };
    lockBar_->setValue(0);
    chestBar_->setValue(0);
    idle.hideDropGoods();
    updateFightTitle();
    // No gate can be tapped until slideTabGate has opened it.
    for (const Ref<Node>& house : houses_)
        EnableButton(house, ButtonState::Disabled, false);
    showHintPoint();

    onClick(fightBtn_, [this] { tapFight(); });
    for (int i = 0; i < 3; ++i)
        onClick(tabs_[i], [this, i] { tapDifficulty(i + 1); });
    for (int i = 0; i < FBData::gatesPerChapter; ++i)
        onClick(houses_[i], [this, i] { slideTabGate(i + 1, true, true); });
    onClick(chestBox_, [this] { tapChest(); });
    wireBottomButtons();
}

void FBView::wireBottomButtons()
{
    const Ref<Node> list = child("Mode/Bottom/Panel/ListBG");
    onClick(list->child("Space"), [this] {
        client.viewUtil.gotoView(ModuleName::SPACE);
        advanceGuide(client);
    });
    onClick(list->child("Package"), [this] {
        client.viewUtil.openView(ModuleName::PROP, true);
        advanceGuide(client);
    });
    onClick(intensify_, [this] {
        // This screen loses the display, so the client owns the callback.
        client.viewUtil.gotoView(ModuleName::HU, false, client.owned([&client = client] { advanceGuide(client); }));
    });
}

void FBView::OnFocus(std::optional<ModuleName> previousModule)
{
    // With preTime at 0 the first frame back gives a delta of 0, so Update does not count the time
    // away.
    preTime = 0;
    curTime = 0;
    idle.initBosses();
    idle.initHeros();
    initLayers();
    FBData& campaign = client.fbData;
    // Coming back from SPACE keeps the hang-up gate; any other way in resets it.
    if (previousModule != ModuleName::SPACE)
        campaign.ResetHangUpGate();
    if (const Ref<Node> box = gameObject->find("FightMsgBox"))
        box->destroy();

    auto& controller = client.GetCtrl<FBControler>();
    controller.request();
    controller.addUpdate();
    client.simpleAudio.playScreenMusic("main");
}

void FBView::initLayers()
{
    for (const Ref<Node>& layer : {idle.dropGoods(), child("Mode/Center/FGPanel"), top_, center_, bottom_})
        client.viewUtil.sortLayerOrder(layer, LayerName::UI);
}

void FBView::LostFocus()
{
    client.GetCtrl<FBControler>().removeUpdate();
    idle.clearBosses();
    idle.clearHeros();
}

void FBView::initData(const TeamDungeonsData& data)
{
    FBData& campaign = client.fbData;
    // Must come first: slideTabLevel and the chapter name read the model that this fills.
    resetData(data);
    slideTabLevel(campaign.GetCurHardLevel());
    chapterName_->setText(campaign.GetCurChapterName());
    showDropHeroes();
}

// Takes the server's progress into the model. withoutLevel is for a caller that has just set the
// difficulty itself and skips the three level setters; notHangUp leaves the hang-up gate alone.
void FBView::resetData(const TeamDungeonsData& data, bool withoutLevel, bool notHangUp)
{
    FBData& campaign = client.fbData;
    // An index of 10304 gives chapter 3, gate 4 and server id 103.
    const int index = data.curindex();
    // In 64 bits, so that no number from the server overflows.
    const int chapter = static_cast<int>((std::int64_t{index} - 10000) / 100);
    const int gate = static_cast<int>((std::int64_t{index} - 10000) % 100);
    const int serverId = index / 100;
    // Without a level in the reply, the first difficulty counts as the server's.
    const int serverLevel = data.has_curlevel() ? data.curlevel() : 1;
    int idleLevel = data.curgatelevel();
    if (isNewChapter) {
        // The first reply for a chapter just entered does not carry a difficulty to idle on.
        isNewChapter = false;
        idleLevel = 1;
    }
    // Both levels go through CheckHardLevel for this chapter, but SetLastHardLevelRPC and
    // UpdateRPCInfo below receive the server's level as it came.
    const int idleClamped = campaign.CheckHardLevel(serverId, idleLevel);
    const int serverClamped = campaign.CheckHardLevel(serverId, serverLevel);

    campaign.timers.InitTimeList(data, idleClamped);
    campaign.SetLastGateIdRPC(index);
    if (!withoutLevel) {
        campaign.SetCurHardLevel(idleClamped);
        campaign.SetLastHardLevel(serverClamped);
        campaign.SetLastHardLevelRPC(serverLevel);
    }
    campaign.SetLastHouseId(gate);
    campaign.SetCurDataList(data);
    campaign.UpdateRPCInfo(chapter, serverLevel, gate);
    // Applies with withoutLevel too: a selected difficulty above the server's falls back to it,
    // for example from 3 to 2.
    if (campaign.GetCurHardLevel() > campaign.GetLastHardLevelRPC())
        campaign.SetCurHardLevel(campaign.GetLastHardLevelRPC());

    if (notHangUp)
        return;
    const HangUpGate& hangUp = campaign.GetHangUpGate();
    const int hangUpServerId = FBData::GetChapterIdRPC2(hangUp.chapterId);
    // The hang-up gate is set only if its present chapter is passed or the power check succeeds;
    // otherwise it stays as it was.
    if (!campaign.IsPassedChapter(hangUp.chapterId) && !campaign.checkPower(hangUpServerId, true))
        return;
    campaign.SetHangUpGate();
}

void FBView::showHintPoint()
{
    hintPoint_->setActive(client.playerData.status().chapter());
}

// Does nothing until initPanel has found the button.
void FBView::sortLvlupBtnDepth()
{
    if (intensify_)
        client.viewManager.SortDepth(intensify_);
}

void FBView::showDropHeroes()
{
    // Without a configuration for the chapter, the icons already drawn stay.
    const ChapterConfig chapter = client.fbData.chapterConfig(client.fbData.GetCurChapterIdRPC());
    if (!chapter)
        return;
    // Each entry has its own holder; one that names no hero leaves its holder as it was.
    const std::vector<std::string> heroIds = chapter.heroIds();
    for (int i = 0; i < dropIconCount && i < std::ssize(heroIds); ++i) {
        if (heroIds[i].empty())
            continue;
        // Cleared first, as each reply draws into the same holders again and the icons would pile
        // up.
        dropIcons_[i]->destroyChildren();
        HeroDrop::create(client, toInteger(heroIds[i]), dropIcons_[i]);
    }
}

void FBView::Update()
{
    // A preTime of 0 marks the first frame after a reset: it takes the present time, so the delta
    // is 0. Later on, 12.00 after 11.98 gives 0.02.
    const double now = client.host.clock.timeSinceLevelLoad();
    if (preTime <= 0)
        preTime = now;
    curTime = now;
    const double delta = curTime - preTime;
    preTime = curTime;

    const FBData& campaign = client.fbData;
    const HangUpGate& hangUp = campaign.GetHangUpGate();
    stepLock(delta, hangUp.isPassed);
    stepChest(delta, campaign.GetCurGateId(), hangUp.hardLevel);
    idle.updateBoss(delta);
    idle.updateHero(delta);
}

} // namespace annals

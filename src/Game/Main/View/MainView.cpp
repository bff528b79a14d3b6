/*
 * Builds the home screen and leads from it to the other modules. initPanel does the whole setup,
 * since this screen takes no open data: sound, figure, buttons, labels, then red dots. Some
 * buttons open their module directly, others first ask fbData whether a gate is open. After that,
 * Update polls the figure each time it runs, and showRedTips runs again whenever the controller
 * hears of a change.
 */
#include "Game/Main/View/MainView.h"

#include "Define/Text.h"
#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Const/DaojianConst.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Host/Animation/Clip.h"
#include "Host/Animation/Figure.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Records/Friend.pb.h"

namespace annals {
namespace {

constexpr Vec2 figurePlace{0, 23};

} // namespace

void MainView::initPanel()
{
    applySound();
    top_->child("MonthCard")->setActive(false);
    top_->child("Clouds")->require<Clip>()->play("Cloud", true);
    bottom_->child("Role")->require<Button>()->setNormalSprite(client.teamData.GetRoleLogo());
    // Sets people_ and skeletonAni_, which AniMainContrl uses without a test, so it must run
    // before the first Update.
    createFigure();
    wireButtons();
    initData();
    // Catches up with flags that changed while this screen was not there to hear the notice.
    showRedTips();
}

void MainView::applySound()
{
    SimpleAudio& audio = client.simpleAudio;
    audio.loadSwitches();
    if (!client.audioConst.musicIsOn())
        audio.StopMusic();
    audio.playScreenMusic("main");
}

void MainView::createFigure()
{
    const Ref<Node> figure = instantiate("Effects/AnimationMain", child("Mode/Center/Panel/MainBG"));
    figure->setPosition(figurePlace);
    people_ = figure->child("people");
    skeletonAni_ = people_->child("daojian/body")->require<Figure>();
}

void MainView::wireButtons()
{
    using enum ModuleName;
    onClick(bottom_->child("Risk"), [this] { openDungeon(); });
    onClick(top_->child("Friend"), [this] { openFriends(); });
    onClick(top_->child("Mail"), [this] { client.viewUtil.openView(MAIL); });
    onClick(top_->child("Setting"), [this] { client.viewUtil.openView(SETTING, true); });
    onClick(top_->child("MonthCard"), [this] { client.viewUtil.openView(MONTHCARD, true); });
    // Membership is tested at the tap, so joining or leaving a league needs no new wiring.
    onClick(top_->child("League"),
        [this] { client.viewUtil.openView(client.teamData.IsJoinedLeague() ? LeagueJoined : LeagueApply); });

    wireLocked(top_->child("Shop"), SHOP, &Unlocks::FouthOpen);
    wireLocked(top_->child("Activity"), ACT, &Unlocks::FouthOpen);
    wireLocked(top_->child("SignIn"), SIGN, &Unlocks::FouthOpen);
    wireLocked(top_->child("Archievement"), HONOR, &Unlocks::FirOpen, Guided::Yes);
    wireLocked(bottom_->child("Role"), ROLE, &Unlocks::FirOpen, Guided::Yes);
}

// Takes the gate as a pointer to member and reads it from OpenData at each tap. A gate that opens
// while the screen is up therefore works at once.
void MainView::wireLocked(const Ref<Node>& button, ModuleName module, Unlock Unlocks::*gate, Guided guided)
{
    onClick(button, [=, this] {
        if (client.fbData.checkOpen(client.fbData.OpenData.*gate))
            client.viewUtil.openView(module);
        if (guided == Guided::Yes)
            advanceGuide(client);
    });
}

void MainView::openDungeon()
{
    // This screen has gone by the time the other has opened, so the client owns the callback.
    client.viewUtil.gotoView(ModuleName::FB, false, client.owned([&client = client] {
        // The guide moves on only while steps remain: with a final step of 12, step 11 sends the
        // notice and step 12 does not.
        if (client.playerData.getMyGuideStep() < client.hooks.getFinalGuideStep())
            client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    }));
}

// Checks the gate before asking the server, so a locked button costs no request. The reply then
// picks the screen: FriendNotice if at least one notice is waiting, otherwise the friend list.
void MainView::openFriends()
{
    if (!client.fbData.checkOpen(client.fbData.OpenData.FouthOpen))
        return;
    client.network.SendMoData<FriendNotifyMainData>(
        ServerID::FriendNotice, {}, whileOpen([this](const FriendNotifyMainData& reply) {
            const bool pending = !reply.notifylist().empty();
            client.viewUtil.openView(pending ? ModuleName::FriendNotice : ModuleName::Friend, pending);
        }));
}

void MainView::initData()
{
    const FBData& dungeon = client.fbData;
    label("Mode/Top/Panel/RoleName")->setText(client.teamData.GetRoleName());
    label("Mode/Top/Panel/FightValue")->setText(LogicUtil::getShowNum(client.teamData.GetPower()));
    label("Mode/Bottom/Panel/Context")
        ->setText(fmt::format("章节{} {}", NumToChar(dungeon.GetCurChapterId()),
            dungeon.GetGateName(dungeon.GetCurGateId(), dungeon.GetCurHardLevel())));
}

// Copies all four flags afresh on every call, so it can be called at any time and also puts out
// dots that no longer apply.
void MainView::showRedTips()
{
    const auto& status = client.playerData.status();
    signDot_->setActive(status.sign());
    friendDot_->setActive(status.friend_());
    honorDot_->setActive(status.honor());
    mailDot_->setActive(status.mail());
}

// Gives the guest a new skin each time people_ comes into view, not on every update. needsSkin_
// starts true, so the first visible update picks a skin and clears it; further visible ones do
// nothing; a hidden one sets it again for the next appearance. The pick is random, so the same
// skin may come twice running.
void MainView::AniMainContrl()
{
    const bool shown = people_->activeSelf();
    if (shown && needsSkin_)
        skeletonAni_->setSkin(DaojianConst[client.host.random.integer(0, DaojianConst.size() - 1)]);
    needsSkin_ = !shown;
}

} // namespace annals

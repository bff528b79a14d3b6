/*
 * Drives the entry screen of the boss hunt, where a status record decides which of the start,
 * finished and reset controls is shown. initPanel wires the buttons and hides those three until
 * initData has a status to judge by. The chest dialog works from chests_: openChests empties it,
 * showChests fills it from the reply, and openChest lowers one entry after the server agrees.
 * showChest draws a chest from its entry in both cases.
 */
#include "Game/League/View/LeaguePVEView.h"

#include "Define/Numbers.h"
#include "Define/TimeText.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeaguePVEBoards.h"
#include "Host/Host.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

// Bounds both the chest buttons that are wired and the boxes taken from a reply.
constexpr int chestCount = 3;
constexpr Color finishedTint{0, 0, 0, 1};

} // namespace

void LeaguePVEView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.openView(ModuleName::LeagueJoined); });
    onClick(panel_->child("BtnRank"), [this] { openRankBoard(client, gameObject); });
    onClick(panel_->child("BtnReward"), [this] { openRewardBoard(client, gameObject); });
    onClick(panel_->child("BtnRule"), [this] { openRules(); });
    onClick(panel_->child("BtnChest"), [this] { openChests(); });
    onClick(apply_, [this] { client.viewUtil.openView(ModuleName::LeaguePVEMap); });
    onClick(reset_, [this] { reset(); });
    for (const Ref<Node>& control : {apply_, finished_, reset_})
        control->setActive(false);
}

void LeaguePVEView::initData(const DefaultData& status)
{
    // A record with no field set takes up no bytes; it is taken as no status, and the three
    // controls stay as they were.
    if (status.ByteSizeLong() == 0)
        return;
    const bool running = status.code() == 0;
    apply_->setActive(running);
    finished_->setActive(!running);
    // Three conditions must hold together: with code 1, msg "0" and a captain the button shows,
    // while code 0 hides it whatever the other two say.
    reset_->setActive(!running && status.msg() == "0" && client.get<LeagueData>().IsCaptain());
    tint(!running);
}

void LeaguePVEView::tint(bool finished)
{
    backdrop_->setColor(finished ? finishedTint : Color{});
}

void LeaguePVEView::reset()
{
    // An accepted reset puts the controls into the state that initData gives a running hunt,
    // without asking for the status again. A refusal changes nothing but the message.
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVEReset, {}, whileOpen([this](const DefaultData& reply) {
        if (reply.code() != 0)
            return client.viewUtil.showMsg("刷新失败！");
        panel_->child("Finish")->setActive(false);
        panel_->child("BtnReset")->setActive(false);
        panel_->child("BtnApply")->setActive(true);
        tint(false);
        client.viewUtil.showMsg("刷新成功！");
    }));
}

void LeaguePVEView::openRules()
{
    const Ref<Node> dialog = client.viewUtil.openDialog("UI/LeaguePVERule", gameObject);
    onClick(dialog->child("Mode/Bottom/Panel/BtnExit"), [dialog] { dialog->destroy(); });
}

void LeaguePVEView::openChests()
{
    const Ref<Node> dialog = client.viewUtil.openDialog("UI/LeaguePVEChest", gameObject);
    onClick(dialog->child("Mode/Top/Panel/BtnClose"), [dialog] { dialog->destroy(); });
    for (int number = 1; number <= chestCount; ++number)
        onClick(dialog->child(fmt::format("Mode/Center/Panel/Chest_{}", number)),
            [this, dialog, number] { openChest(dialog, number); });
    // chests_ belongs to the view and outlasts the dialog, so counters from an earlier opening
    // would let taps through before this reply lands.
    chests_.clear();
    client.network.SendMoData<LeagueHuntBoxMainData>(ServerID::LeaguePVEChest, {},
        dialog.owned([this, dialog](const LeagueHuntBoxMainData& reply) { showChests(dialog, reply); }));
}

void LeaguePVEView::showChests(const Ref<Node>& dialog, const LeagueHuntBoxMainData& reply)
{
    const Ref<Node> pattern = dialog->child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/Label");
    for (int i = 0; i < reply.logs_size(); ++i) {
        const LeagueHuntBoxLogData& log = reply.logs(i);
        const Ref<Node> row = cloneBeside(pattern);
        row->setName(fmt::format("Log_{}", i + 1));
        row->require<Label>()->setText(fmt::format("{}开启狩猎宝箱，获得{}个{}", log.name(), log.num(),
            client.propDataProxy.getPropCfgById(log.pid()).getPropName()));
    }
    pattern->parent()->require<Grid>()->reposition();
    dialog->child("Mode/Center/Panel/ScrollViewBG/Quiet")->setActive(reply.logs().empty());

    chests_.clear();
    // The dialog has three chests, so further boxes are dropped. With two boxes chests_ holds two
    // entries, and a tap on chest 3 stops at the size check in openChest.
    for (int i = 0; i < std::min(reply.boxs_size(), chestCount); ++i) {
        const LeagueHuntBoxData& box = reply.boxs(i);
        const Ref<Node> chest = dialog->child(fmt::format("Mode/Center/Panel/Chest_{}", i + 1));
        // Whole division turns milliseconds into seconds and drops the rest: 1500 gives 1.
        const std::int64_t openSeconds = box.time() / 1000;
        chest->child("Time")->require<Label>()->setText(
            Date2String(client.host.clock, static_cast<double>(openSeconds)));
        chest->child("Status")->setActive(true);
        // The subtraction is done in 64 bits so that it cannot overflow, then brought back to int.
        // A maxcount of 5 with a count of 2 leaves 3. Entry i belongs to chest i + 1.
        chests_.push_back({clampToInt(std::int64_t{box.maxcount()} - box.count()), box.maxcount()});
        showChest(chest, chests_.back());
    }
}

// Called for the first fill and again after each opening, so the last opening of a chest also
// switches it to its used-up look.
void LeaguePVEView::showChest(const Ref<Node>& chest, const Chest& counters)
{
    chest->child("Count")->require<Label>()->setText(fmt::format("{}/{}", counters.left, counters.maxCount));
    if (counters.left > 0)
        return;
    EnableButton(chest, ButtonState::Disabled, false);
    chest->child("Status/Open")->setActive(false);
    chest->child("Status/Close")->setActive(true);
    chest->child("Sprite")->require<Sprite>()->setSprite("League_ChestOpen");
}

void LeaguePVEView::openChest(const Ref<Node>& dialog, int number)
{
    // Before the counters have come, a tap has nothing to open.
    if (number > std::ssize(chests_))
        return;
    client.network.SendMoData<DefaultData>(
        ServerID::LeaguePVEOpenBox, {number}, dialog.owned([this, dialog, number](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("领取成功！");
            Chest& counters = chests_[number - 1];
            // Several taps can go out before the first reply returns, so the counter stops at
            // zero: 1, 0, then 0 again.
            counters.left = std::max(0, counters.left - 1);
            showChest(dialog->child(fmt::format("Mode/Center/Panel/Chest_{}", number)), counters);
        }));
}

} // namespace annals

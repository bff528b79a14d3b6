/*
 * Runs the hunt map, where bosses trade places, teams fill the slots of the joined boss, and
 * attempts are counted and bought. initPanel must come before initData, as it finds each boss's
 * widgets and records its home. EnterSlot joins a boss: its reply clears the boss left behind,
 * ShowSlot moves joined_ to the new one, and AnmtRotate then sends each boss to its next home.
 * UpdateLife, AddTeam and RmvTeam find a boss by npc id and change the same life, player and slot
 * state. Bosses, slots and positions count from 1, and 0 stands for none.
 */
#include "Game/League/View/LeaguePVEMapView.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/League/View/LeaguePVEBoards.h"
#include "Host/Host.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// The full length of every boss's life bar: a life of 2,500,000 fills a quarter of it.
constexpr double fullLife = 10'000'000;
constexpr int attemptsADay = 5;
// The question in CreateAddCountPane spells out the same price in its text, so the two must change
// together.
constexpr std::int64_t attemptPrice = 100;
constexpr Timing moving{0.4f, Ease::OutQuad};
constexpr Timing growing{0.4f, Ease::Linear};
// Longer than the 0.4 of a move, so the hunt button comes back only after the bosses have arrived.
constexpr double huntRest = 0.6;
constexpr Vec2 frontSize{1, 1};
constexpr Vec2 backSize{0.5f, 0.5f};
constexpr int finishedStatus = 2;
constexpr int attemptsBought = 80084;
// Also serves as the mark of a free slot: ClearSlotWhenQuit skips slots that already show this
// sprite.
constexpr std::string_view emptySlot = "alpha";

} // namespace

void LeaguePVEMapView::initPanel()
{
    for (int number = 1; number <= bossCount; ++number) {
        Boss& entry = boss(number);
        entry.node = panel_->child(fmt::format("Boss_{}", number));
        entry.lifeLabel = entry.node->child("Life")->require<Label>();
        entry.lifeBar = entry.node->child("Life/Process")->require<ProgressBar>();
        entry.tip = entry.node->child("Tip")->require<Label>();
        entry.killed = entry.node->child("Killed")->require<Label>();
        entry.name = entry.node->child("Name")->require<Sprite>();
        entry.slots = entry.node->child("Slots");
        for (int slot = 1; slot <= slotCount; ++slot)
            entry.slot[static_cast<std::size_t>(slot - 1)] = entry.slots->child(fmt::format("Slot_{}", slot));
        // Homes must be recorded before anything moves. positionOf compares with them and
        // AnmtRotate moves to them, so a value taken after a rotation would mix up the places.
        entry.home = entry.node->position();
        onClick(entry.node, [this, number] { EnterSlot(number); });
    }
    onClick("Mode/Bottom/Panel/BtnBack", [this] { QuitMap(); });
    onClick(panel_->child("BtnRank"), [this] { openRankBoard(client, gameObject); });
    onClick(panel_->child("BtnReward"), [this] { openRewardBoard(client, gameObject); });
    onClick(info_->child("AddCount"), [this] { CreateAddCountPane(); });
}

void LeaguePVEMapView::initData(const LeagueHuntMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    if (data.status() == finishedStatus)
        client.viewUtil.openView(ModuleName::LeaguePVE);

    const LeagueHuntPlayerData& me = data.player();
    damage_->setText(me.hurt());
    // A rank of -1 is shown as 0; other ranks are shown as they come.
    rank_->setText(me.rank() == -1 ? 0 : me.rank());
    // More attempts used than a day has leaves none, never fewer than none.
    attemptsLeft_ = clampToInt(std::max(std::int64_t{0}, std::int64_t{attemptsADay} - me.count()));
    showAttempts();

    // Stops at the shorter of the two, so a short list leaves the remaining bosses without an npc
    // id, and EnterSlot ignores taps on those.
    for (int number = 1; number <= std::min(bossCount, data.npcs_size()); ++number) {
        const LeagueHuntNPCInfoData& npc = data.npcs(number - 1);
        Boss& entry = boss(number);
        entry.npcId = npc.npcid();
        showLife(number, npc.boold());
        entry.players = npc.playercount();
        showCount(number);
        // A dead boss can't be entered, and its life and player labels give way to the name of its
        // killer.
        if (npc.boold() <= 0) {
            enable(number, false);
            entry.lifeLabel->node()->setActive(false);
            entry.tip->node()->setActive(false);
        }
        if (!npc.lastname().empty()) {
            entry.killed->node()->setActive(true);
            entry.killed->setText(npc.lastname());
        }
        entry.name->setSprite(fmt::format("League_HuntBoss_{}", npc.npcid()));
    }
}

void LeaguePVEMapView::enable(int number, bool enabled)
{
    EnableButton(boss(number).node, enabled ? ButtonState::Normal : ButtonState::Pressed, enabled);
}

// Besides drawing, it stores the life that ShowSlot and AnmtRotate later read to decide whether a
// boss may be enabled again.
void LeaguePVEMapView::showLife(int number, std::int64_t life)
{
    Boss& entry = boss(number);
    entry.life = life;
    entry.lifeLabel->setText(life);
    entry.lifeBar->setValue(static_cast<double>(life) / fullLife);
}

void LeaguePVEMapView::showCount(int number)
{
    boss(number).tip->setText(boss(number).players);
}

// Gives 0 for an id that no boss on the map has; callers must stop there, as 0 is no boss number.
int LeaguePVEMapView::FindBossIdxById(std::int64_t npcId) const
{
    for (int number = 1; number <= bossCount; ++number)
        if (bosses_[static_cast<std::size_t>(number - 1)].npcId == npcId)
            return number;
    return 0;
}

// Finds the home at which a boss now stands. The comparison is for equality, so a boss on its way
// between two homes matches none and gives 0.
int LeaguePVEMapView::positionOf(int number) const
{
    const Vec2 place = bosses_[static_cast<std::size_t>(number - 1)].node->position();
    for (int position = 1; position <= bossCount; ++position)
        if (bosses_[static_cast<std::size_t>(position - 1)].home == place)
            return position;
    return 0;
}

void LeaguePVEMapView::EnterSlot(int number)
{
    const Boss& entry = boss(number);
    if (!entry.npcId)
        return;
    client.network.SendMoData<LeagueHuntNPCData>(
        ServerID::LeaguePVEJoin, {*entry.npcId}, whileOpen([this, number](const LeagueHuntNPCData& reply) {
            // A refusal reads as a record without a status.
            if (!reply.has_status() || reply.status() != 0)
                return client.viewUtil.showMsg("进入失败！");
            enable(number, false);
            client.host.tweens.scaleTo(boss(number).node, frontSize, growing);
            for (int other = 1; other <= bossCount; ++other)
                if (other != number && boss(other).node->scale() != backSize)
                    client.host.tweens.scaleTo(boss(other).node, backSize, growing);
            // Here joined_ still names the boss being left, because ShowSlot overwrites it further
            // down. Run after ShowSlot, this block would lower the count and clear the slots of
            // the boss just joined.
            if (joined_ != 0) {
                --boss(joined_).players;
                showCount(joined_);
                ClearSlotWhenQuit(joined_);
                boss(joined_).tip->node()->setActive(true);
            }
            ++boss(number).players;
            showCount(number);
            boss(number).tip->node()->setActive(false);
            ShowSlot(reply, number);
            // A boss already in front needs no rotation, and the hunt button stays as ShowSlot
            // left it.
            if (positionOf(number) != 1) {
                EnableButton(huntButton_, ButtonState::Pressed, false);
                // Stored before the loop, because the target of every boss depends on where the
                // joined one started.
                startedFrom_ = positionOf(number);
                for (int each = 1; each <= bossCount; ++each)
                    AnmtRotate(each);
                after(huntRest, [this] { EnableButton(huntButton_, ButtonState::Normal, true); });
            }
        }));
}

// Resets only the sprites and labels; the matching entries in occupants_ are dropped by ShowSlot.
void LeaguePVEMapView::ClearSlotWhenQuit(int number)
{
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Ref<Node>& node = slotOf(number, slot);
        if (node->require<Sprite>()->spriteName() == emptySlot)
            continue;
        node->require<Sprite>()->setSprite(emptySlot);
        node->child("Label")->require<Label>()->setText("");
    }
}

void LeaguePVEMapView::ShowSlot(const LeagueHuntNPCData& reply, int number)
{
    // Comes before joined_ changes, so that the boss left behind can be entered again, unless it
    // is dead.
    if (joined_ != 0 && boss(joined_).life > 0)
        enable(joined_, true);
    // Has to be set before the slots are filled, because fill writes to the boss that joined_
    // names.
    joined_ = number;
    if (slotsShown_)
        slotsShown_->setActive(false);
    huntButton_->setActive(false);
    slotsShown_ = boss(number).slots;
    slotsShown_->setActive(true);
    occupants_.clear();
    // Slots count from 1 and players from 0, so slot 1 takes player 0. Players beyond the last
    // slot are not drawn.
    for (int k = 1; k <= std::min(slotCount, reply.players_size()); ++k)
        fill(k, reply.players(k - 1).teamname(), reply.players(k - 1).heroid());
    huntButton_->setActive(true);
    onClick(huntButton_, [this, number] { hunt(number); });
}

// Changes the widgets and occupants_ together. AddTeam and RmvTeam trust the map to tell which
// slots are taken, so a slot drawn without an entry could be given away twice.
void LeaguePVEMapView::fill(int slot, const std::string& teamName, std::int64_t heroId)
{
    const Ref<Node>& node = slotOf(joined_, slot);
    node->child("Label")->require<Label>()->setText(teamName);
    node->require<Sprite>()->setSprite(client.heroDataProxy.getHeroCfgById(heroId).getHeroAtlasName());
    occupants_[slot] = teamName;
}

// Moves one boss a step in a rotation that brings the joined one to place 1. If it started at 3,
// it goes to 1, the boss at 1 goes to 2, and the boss at 2 goes to 3. If it started at 2, the boss
// at 1 goes to 3 and the boss at 3 goes to 2. No two bosses share a target.
void LeaguePVEMapView::AnmtRotate(int number)
{
    Boss& entry = boss(number);
    // Living bosses can't be tapped while they move, since positionOf has no answer for them
    // between homes.
    if (entry.life > 0)
        enable(number, false);
    int target = startedFrom_;
    if (number == joined_)
        target = 1;
    else if (positionOf(number) == 1)
        target = startedFrom_ == 2 ? 3 : 2;
    client.host.tweens.moveTo(entry.node, boss(target).home, moving, whileOpen([this, number] {
        // Life is read again on arrival, because UpdateLife may have reported the boss dead during
        // the move. The joined boss stays disabled.
        if (boss(number).life > 0 && number != joined_)
            enable(number, true);
    }));
}

void LeaguePVEMapView::hunt(int number)
{
    // With no attempts left the tap ends here and no request is sent.
    if (attemptsLeft_ <= 0)
        return client.viewUtil.showMsg("今日挑战次数使用完毕！");
    client.network.SendMoData<DefaultData>(
        ServerID::LeaguePVEFight, {*boss(number).npcId}, whileOpen([this](const DefaultData& reply) {
            if (reply.code() != 0)
                client.viewUtil.showRefusal(reply.code());
        }));
}

void LeaguePVEMapView::showAttempts()
{
    attempts_->setText(attemptsLeft_);
}

void LeaguePVEMapView::CreateAddCountPane()
{
    // Having exactly the price is enough; with less, neither the question nor the request appears.
    if (client.teamData.GetGem() < attemptPrice)
        return client.viewUtil.showMsg("血钻数量不足！");
    client.viewUtil.comCfmPanel("消耗100血钻购买一次狩猎次数，是否确认购买？", whileOpen([this] {
        client.network.SendMoData<DefaultData>(
            ServerID::LeaguePVEHuntAdd, {}, whileOpen([this](const DefaultData& reply) {
                // Must precede the general check, where this nonzero code would end as an ordinary
                // refusal.
                if (reply.code() == attemptsBought)
                    return client.viewUtil.showMsg("每日可购买狩猎次数5次！");
                if (reply.code() != 0)
                    return client.viewUtil.showRefusal(reply.code());
                // Raised only once the server has agreed; going from 0 to 1 lets hunt send its
                // request again.
                ++attemptsLeft_;
                showAttempts();
                client.viewUtil.showMsg("购买成功！");
            }));
    }));
}

// The screen changes only after the server accepts the exit; on a refusal the player stays on the
// map.
void LeaguePVEMapView::QuitMap()
{
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVEExit, {}, whileOpen([this](const DefaultData& reply) {
        if (reply.code() != 0)
            return client.viewUtil.showMsg("退出失败！");
        client.viewUtil.openView(ModuleName::LeaguePVE);
    }));
}

void LeaguePVEMapView::UpdateLife(const PushLeagueHuntBossBloodData& life)
{
    // The index in this message is matched against npc ids, not against the boss numbers used on
    // the map.
    const int number = FindBossIdxById(life.index());
    if (number == 0)
        return;
    // The life is stored before the check for death, so a move that ends later won't enable a dead
    // boss.
    showLife(number, life.blood());
    if (life.blood() > 0)
        return;
    enable(number, false);
    boss(number).lifeLabel->node()->setActive(false);
    boss(number).killed->node()->setActive(true);
    boss(number).killed->setText(life.killname());
    if (number == joined_)
        huntButton_->setActive(false);
}

void LeaguePVEMapView::AddTeam(const LeagueHuntNPCTeamData& team)
{
    const int number = FindBossIdxById(team.npcid());
    if (number == 0)
        return;
    if (number == joined_) {
        // A new team takes the slot after the highest one held, unless there is a gap below, and
        // then the gap nearest the top. With 1 and 2 held it gets 3; with 1 and 4 held it gets 3,
        // not 2. With none held it gets 1.
        const int highest = occupants_.empty() ? 0 : occupants_.rbegin()->first;
        int slot = highest + 1;
        for (int below = highest - 1; below >= 1; --below)
            if (!occupants_.contains(below)) {
                slot = below;
                break;
            }
        // A team that finds no slot isn't drawn, yet the player count below still rises.
        if (slot <= slotCount)
            fill(slot, team.teamname(), team.heroid());
    }
    ++boss(number).players;
    showCount(number);
}

void LeaguePVEMapView::RmvTeam(const LeagueHuntNPCTeamData& team)
{
    const int number = FindBossIdxById(team.npcid());
    if (number == 0)
        return;
    if (number == joined_) {
        // The map holds names, not ids, so the slot is found by team name. Erasing its entry
        // leaves a gap that AddTeam can fill later.
        const auto held = std::ranges::find(occupants_, team.teamname(), &std::pair<const int, std::string>::second);
        if (held != occupants_.end()) {
            const Ref<Node>& node = slotOf(number, held->first);
            node->child("Label")->require<Label>()->setText("");
            node->require<Sprite>()->setSprite(emptySlot);
            occupants_.erase(held);
        }
    }
    // Falls even if the team held no slot, matching AddTeam, which counts such teams too.
    --boss(number).players;
    showCount(number);
}

} // namespace annals

/*
 * Runs the line-up before a guild battle: teams stand as markers in the slots of several fields
 * while a countdown runs. One key names a slot throughout, read back as key / slotCount for the
 * field and key % slotCount for the slot. initData builds the markers and ChooseUpdate changes
 * single slots; taps only send requests, and their replies move no marker. Update counts the time
 * down and asks to join at the end. markers_ and counts_ have to change together, which
 * placeMarker and removeMarker see to.
 */
#include "Game/League/View/LeaguePVPReadyFightView.h"

#include "Define/TimeText.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Network/Network.h"
#include "Host/Host.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Indexed by field, this is how far to scroll once the player's team has been put there: field 1
// scrolls by 280.
constexpr Vec2 fieldOffsets[] = {{0, 0}, {0, 280}, {0, 520}};
// The countdown runs one second past zero before the request to join goes out.
constexpr double joinAt = -1;

// Field and slot numbers come from server records and index fixed arrays, so both are checked
// before a key is made of them.
bool inRange(int field, int slot)
{
    return field >= 0 && field < LeaguePVPReadyFightView::fieldCount && slot >= 0
        && slot < LeaguePVPReadyFightView::slotCount;
}

} // namespace

void LeaguePVPReadyFightView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] {
        client.network.SendMoData(ServerID::LeaguePVPRFQuit);
        client.network.ReqLeaguePVP();
    });
    for (int field = 0; field < fieldCount; ++field) {
        const Ref<Node> node = grid_->child(fmt::format("Field_{}", field));
        Field& found = fields_[static_cast<std::size_t>(field)];
        found.status = node->child("Status");
        found.count = node->child("FieldBG/Label")->require<Label>();
        for (int slot = 0; slot < slotCount; ++slot) {
            found.slots[static_cast<std::size_t>(slot)] = node->child(fmt::format("Slots/Slot_{}", slot));
            onClick(found.slots[static_cast<std::size_t>(slot)],
                [this, key = ConvertToIndex(field, slot)] { clickSlot(key); });
        }
    }
    // Serves only as the pattern that placeMarker clones.
    choose_->setActive(false);
}

void LeaguePVPReadyFightView::initData(const LeagueFightBattleMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    leagueA_->setText(data.otherleaguename());
    leagueB_->setText(data.leaguename());
    time_ = static_cast<double>(data.second());
    // A countdown that starts again starts afresh, without counting the time that it stood still.
    preTime_.reset();
    showTime();
    // A record with no seconds left does not set the countdown going.
    if (time_ > 0)
        canUpdate_ = true;

    clearMarkers();
    std::vector<int> freeKeys;
    freeKeys.reserve(static_cast<std::size_t>(fieldCount) * slotCount);
    // Starts with every slot of every field; the loop below strikes out the taken ones, leaving
    // those that placeSelf may draw from.
    for (int key = 0; key < fieldCount * slotCount; ++key)
        freeKeys.push_back(key);
    for (int field = 0; field < std::min(fieldCount, data.battlelist_size()); ++field) {
        const LeagueFightBattleFieldData& entry = data.battlelist(field);
        if (entry.status() != 0) {
            const Ref<Node>& status = fields_[static_cast<std::size_t>(field)].status;
            status->setActive(true);
            status->require<Sprite>()->setSprite(entry.iswin() ? "League_PVPWin" : "League_PVPLose");
        }
        // clearMarkers leaves counts_ alone, and placeMarker counts up from here.
        counts_[static_cast<std::size_t>(field)] = 0;
        for (const LeagueFightBattleTeamData& team : entry.teamlist()) {
            if (team.teamid() == 0 || !inRange(field, team.pkindex()))
                continue;
            const int key = ConvertToIndex(field, team.pkindex());
            // If two entries name the same slot, the later one wins. Taking the first off keeps
            // the count at 1 and leaves no stray node under the slot.
            if (markers_.contains(key))
                removeMarker(key);
            placeMarker(key, team.teamid(), team.name());
            std::erase(freeKeys, key);
        }
        showCount(field);
    }
    // The player's team is placed unasked only while there is time left.
    if (data.second() != 0)
        placeSelf(freeKeys);
}

void LeaguePVPReadyFightView::clearMarkers()
{
    for (auto& [key, marker] : markers_)
        marker.node->destroy();
    markers_.clear();
}

// Expects a key in range whose slot is empty, as it adds one to the field's count without looking
// for an earlier marker.
void LeaguePVPReadyFightView::placeMarker(int key, std::int64_t teamId, const std::string& name)
{
    const int field = key / slotCount;
    const Ref<Node> node = cloneBeside(choose_);
    node->moveUnder(fields_[static_cast<std::size_t>(field)].slots[static_cast<std::size_t>(key % slotCount)]);
    node->resetTransform();
    node->child("Label")->require<Label>()->setText(name);
    // Every team here is one of the guild's own, so it stands under the guild's badge once the guild has one.
    if (const int badge = client.get<LeagueData>().GetLeagueBadgeId(); badge > 0)
        node->child("Badge")->require<Sprite>()->setSprite(fmt::format("LeagueBadge_{}", badge));
    Marker& marker = markers_[key] = {node, {teamId, key, name}};
    // Only a captain can choose a marker, so first_ stays empty for everyone else and their taps
    // on slots move their own team.
    if (client.get<LeagueData>().IsCaptain())
        onClick(node, [this, team = marker.team] { chooseMarker(team); });
    ++counts_[static_cast<std::size_t>(field)];
}

void LeaguePVPReadyFightView::removeMarker(int key)
{
    const auto found = markers_.find(key);
    // A slot without a marker has nobody to take off its field's count.
    if (found == markers_.end())
        return;
    found->second.node->destroy();
    markers_.erase(found);
    --counts_[static_cast<std::size_t>(key / slotCount)];
}

void LeaguePVPReadyFightView::showCount(int field)
{
    fields_[static_cast<std::size_t>(field)].count->setText(
        fmt::format("{}/10人", counts_[static_cast<std::size_t>(field)]));
}

void LeaguePVPReadyFightView::placeSelf(const std::vector<int>& freeKeys)
{
    // With every slot taken there is nothing to draw, and the range below would end at -1.
    if (freeKeys.empty())
        return;
    const int key = freeKeys[static_cast<std::size_t>(client.host.random.integer(0, std::ssize(freeKeys) - 1))];
    // Team 0 stands for the player's own team, as it does in clickSlot.
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVPRFMove, {0, key / slotCount, key % slotCount},
        whileOpen([this, key](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showMsg("参与失败");
            child("Mode/Center/Panel/ScrollViewBG/ScrollView")
                ->require<ScrollView>()
                ->moveRelative(fieldOffsets[key / slotCount]);
            client.viewUtil.showMsg("参与成功");
        }));
}

void LeaguePVPReadyFightView::clickSlot(int key)
{
    if (!first_)
        return move(0, key, true);
    // The question names the team chosen now: the selection may be cleared before it is answered.
    client.viewUtil.comCfmPanel("是否确认变换位置？",
        whileOpen([this, teamId = first_->teamId, key] { move(teamId, key, false); }),
        whileOpen([this] { clearSelection(); }));
}

// own picks the messages, and a success clears the selection only for a chosen team. After a
// refusal the selection stays, so the captain can try another slot.
void LeaguePVPReadyFightView::move(std::int64_t teamId, int key, bool own)
{
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVPRFMove, {teamId, key / slotCount, key % slotCount},
        whileOpen([this, own](const DefaultData& reply) {
            if (own)
                return client.viewUtil.showMsg(reply.code() == 0 ? "参与成功" : "参与失败");
            if (reply.code() != 0)
                return client.viewUtil.showMsg("移动失败！");
            clearSelection();
            client.viewUtil.showMsg("移动成功！");
        }));
}

void LeaguePVPReadyFightView::chooseMarker(const Selection& marker)
{
    // Tapping A and then A again drops the choice; A and then B asks about the pair. If the server
    // refuses, A is kept, and tapping C asks about A and C.
    if (!first_)
        first_ = marker;
    else if (first_->teamId == marker.teamId)
        return clearSelection(); // a second one kept from a refusal goes with it
    else
        second_ = marker;
    if (second_)
        client.viewUtil.comCfmPanel("是否确认变换位置？",
            whileOpen([this, teamId = first_->teamId, key = second_->key] { ExchangeSlot(teamId, key); }),
            whileOpen([this] { clearSelection(); }));
}

// Names only the first team and the slot of the second; the team standing there is not part of the
// request.
void LeaguePVPReadyFightView::ExchangeSlot(std::int64_t teamId, int key)
{
    client.network.SendMoData<DefaultData>(ServerID::LeaguePVPRFMove, {teamId, key / slotCount, key % slotCount},
        whileOpen([this](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showMsg("移动失败！");
            clearSelection();
            client.viewUtil.showMsg("移动成功！");
        }));
}

void LeaguePVPReadyFightView::clearSelection()
{
    first_.reset();
    second_.reset();
}

void LeaguePVPReadyFightView::ChooseUpdate(const LeagueFightBattleTeamDataPush& data)
{
    for (const LeagueFightBattleTeamDataEntry& entry : data.teamdatas()) {
        if (!inRange(entry.index(), entry.pkindex()))
            continue;
        const int key = ConvertToIndex(entry.index(), entry.pkindex());
        // Emptying the slot first serves both cases: team 0 just leaves it empty, and a
        // replacement keeps the count, say 4 to 3 and back to 4.
        removeMarker(key);
        if (entry.teamid() != 0)
            placeMarker(key, entry.teamid(), entry.name());
        showCount(entry.index());
    }
}

void LeaguePVPReadyFightView::Update()
{
    if (!canUpdate_)
        return;
    if (time_ <= joinAt) {
        // Cleared before the request, or each later update would send another.
        canUpdate_ = false;
        return client.network.ReqLeaguePVPJoin();
    }
    const double now = client.host.clock.realtimeSinceStartup();
    // The first pass after a reset only notes the time and subtracts nothing. With 10 seconds
    // left, a first pass at 100.0 keeps 10 and the next at 100.5 leaves 9.5.
    if (!preTime_ || *preTime_ <= 0)
        preTime_ = now;
    time_ -= now - *preTime_;
    preTime_ = now;
    showTime();
}

void LeaguePVPReadyFightView::showTime()
{
    tip_->setText(Time2String(time_));
}

} // namespace annals

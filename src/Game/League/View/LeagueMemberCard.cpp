/*
 * Shows one guild member, with buttons to befriend or write to them. The constructor wires the
 * buttons and asks the server for the team, and show fills the card when the reply arrives. The
 * icon, id and job come from what the caller passed in, while the name, properties and heroes come
 * from the reply.
 */
#include "Game/League/View/LeagueMemberCard.h"

#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/League/View/LeagueMailBoard.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "Records/Team.pb.h"

namespace annals {
namespace {

// The names count rows from one: the first row is odd and starts at -195, the second starts 35
// further right, which staggers the grid.
constexpr int cardsARow = 5;
constexpr float oddRowStart = -195;
constexpr float evenRowStart = -160;
constexpr float cardStep = 90;
constexpr float firstRowY = 70;
constexpr float rowStep = 90;
constexpr float cardScale = 0.8f;
constexpr Vec2 shadowPlace{0, -35};

} // namespace

LeagueMemberCard::LeagueMemberCard(Client& client, Ref<Node> card, const LeagueTeamListData& member, std::string job)
    : Script(client, std::move(card))
    , member_(member)
    , job_(std::move(job))
{
    client.viewUtil.raiseAsDialog(gameObject);
    onClick("Mode/Top/Panel/BtnExit", [this] { gameObject->destroy(); });
    onClick("Mode/Bottom/Panel/BtnAdd", [this] { addFriend(); });
    onClick("Mode/Bottom/Panel/BtnSend", [this] { mail(); });
    client.network.SendMoData<TeamInfoData>(
        ServerID::FriendInfo, {member.teamid()}, whileOpen([this](const TeamInfoData& info) { show(info); }));
}

void LeagueMemberCard::addFriend()
{
    if (member_.teamid() == client.playerData.GetRoleTeamId())
        return client.viewUtil.showMsg("无法添加自己！");
    client.network.SendMoData<DefaultData>(
        ServerID::FriendAdd, {member_.teamid()}, whileOpen([this](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            const Ref<Node> button = child("Mode/Bottom/Panel/BtnAdd");
            // Done only after the server accepts, so a refused request can be repeated.
            EnableButton(button, ButtonState::Pressed, false);
            button->child("Text")->require<Label>()->setText(client.config.GetWord("FriendApplyed"));
        }));
}

void LeagueMemberCard::mail()
{
    if (member_.teamid() == client.playerData.GetRoleTeamId())
        return client.viewUtil.showMsg("无法给自己发邮件！");
    // The one receiver is known already, so the board's buttons work at once.
    CreateLeagueMailBoard(client, gameObject, member_.name()).setReceivers({member_.teamid()});
}

void LeagueMemberCard::show(const TeamInfoData& info)
{
    label("Mode/Center/Panel/Name")->setText(info.name());
    showHeroIcon(client, centre_->child("Hero"), member_.logoid());
    const auto& ability = info.ability();
    const std::int64_t properties[] = {ability.xg(), ability.fy(), ability.sb(), ability.wz()};
    for (int i = 0; i < 4; ++i)
        centre_->child(fmt::format("Prop{}", i + 1))->require<Label>()->setText(properties[i]);
    centre_->child("Prop5")->require<Label>()->setText(LogicUtil::getShowNum(static_cast<double>(ability.power())));
    // The reply's own fields are not used for this; the guild name is the one stored for the
    // player.
    centre_->child("League")->require<Label>()->setText(client.teamData.GetLeagueName());
    centre_->child("Job")->require<Label>()->setText(job_);
    layOutHeroes(info.heroids());
}

void LeagueMemberCard::layOutHeroes(const std::string& heroIds)
{
    const Ref<Node> grid = centre_->child("ScrollViewBG/ScrollView/Panel/Grid");
    const Ref<Node> shadow = grid->child("Shadow");
    // An empty string is handled apart, so that it gives no heroes at all.
    const std::vector<std::int64_t> ids = heroIds.empty() ? std::vector<std::int64_t>{} : splitIntegers(heroIds, ",");
    for (int i = 0; i < std::ssize(ids); ++i) {
        const int row = i / cardsARow;
        // For i = 7 the row is 1 and the column 2, so x is -160 + 90 * 2 = 20, and y below is 70 -
        // 90 = -20.
        const float x = (row % 2 == 0 ? oddRowStart : evenRowStart) + cardStep * static_cast<float>(i % cardsARow);
        const Ref<Node> card = client.viewUtil.CreateFriendHeroes(ids[i], grid);
        card->setPosition({x, firstRowY - rowStep * static_cast<float>(row)});
        card->setScale(cardScale);
        // The collider and the background are optional parts of a card, so each is touched only if
        // found.
        if (const Ref<Collider> collider = card->get<Collider>())
            collider->setEnabled(false);
        if (const Ref<Node> background = card->find("BG"))
            background->setActive(false);
        const Ref<Node> under = cloneBeside(shadow);
        // The shadow becomes the card's first child, and its offset is set after the move so that
        // it applies under the new parent.
        under->moveUnder(card);
        under->setSiblingIndex(0);
        under->setPosition(shadowPlace);
    }
}

} // namespace annals

/*
 * Lists the guilds a player may apply to and lets the player found one. The list reply is copied,
 * sorted by power and turned into one row per guild, whose button sends the application. The
 * founding dialog has its name and the player's gems checked locally before the server is asked,
 * and success moves on to the joined screen. Both requests treat code 0 as success and word one
 * refusal themselves, leaving other codes to showRefusal.
 */
#include "Game/League/View/LeagueApplyView.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

constexpr std::int64_t foundingPrice = 500;
constexpr int memberCap = 30;
constexpr int quitRecently = 80086;
constexpr int inAnotherGuild = 80080;

/// Strongest first, by exchange: ties end where these swaps leave them.
void sortByPower(google::protobuf::RepeatedPtrField<LeagueListData>& guilds)
{
    // Each pass leaves the strongest remaining guild at place i. Powers 5a, 5b, 9 end as 9, 5b,
    // 5a, so equal guilds may change order.
    for (int i = 0; i + 1 < guilds.size(); ++i)
        for (int j = i + 1; j < guilds.size(); ++j)
            if (guilds[j].totalpower() > guilds[i].totalpower())
                guilds.SwapElements(i, j);
}

} // namespace

// Used when a row is built for a guild already applied to and again after a successful
// application, so the two look alike.
void markApplied(Client& client, const Ref<Node>& button)
{
    button->child("Text")->require<Label>()->setText(client.config.GetWord("Applying"));
    EnableButton(button, ButtonState::Disabled, false);
}

void LeagueApplyView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.openView(ModuleName::MAIN); });
    onClick("Mode/Bottom/Panel/BtnCreate", [this] { createLeagueDialog(); });
}

void LeagueApplyView::initData(const LeagueAllMainData& data)
{
    // The reply is const, so the sort works on a copy.
    LeagueAllMainData sorted = data;
    sortByPower(*sorted.mutable_allleague());
    // Old rows go first, otherwise a second reply would add to the list instead of replacing it.
    grid_->destroyChildren();
    for (int i = 0; i < sorted.allleague_size(); ++i)
        addRow(sorted.allleague(i), i + 1);
    grid_->require<Grid>()->reposition();
    child("Mode/Center/Panel/ScrollViewBG/ScrollView")->require<ScrollView>()->resetPosition();
}

void LeagueApplyView::addRow(const LeagueListData& guild, int position)
{
    const Ref<Node> row = instantiate("UI/LeagueApply", grid_);
    row->setName(fmt::format("Army{}", position));
    row->child("Name")->require<Label>()->setText(guild.leaguename());
    row->child("Member")->require<Label>()->setText(fmt::format("{}/{}", guild.count(), memberCap));
    row->child("FightValue")->require<Label>()->setText(guild.totalpower());
    row->child("Leader")->require<Label>()->setText(guild.teamname());
    row->child("Require")->require<Label>()->setText(guild.limitpower());
    row->child("Badge")->require<Sprite>()->setSprite(fmt::format("LeagueBadge_{}", guild.logoid()));

    const Ref<Node> button = row->child("BtnReq");
    // The guild is captured by value, since the reference points into initData's local copy, which
    // is gone by the time of a tap.
    onClick(button, [this, guild, button] { apply(guild, button); });
    if (guild.status() == 1)
        markApplied(client, button);
}

void LeagueApplyView::apply(const LeagueListData& guild, const Ref<Node>& button)
{
    const std::int64_t id = guild.leagueid();
    // An id of zero or less sends nothing and shows nothing.
    if (id <= 0)
        return;
    client.network.SendMoData<DefaultData>(
        ServerID::LeagueApplyJoin, {id}, whileOpen([this, button](const DefaultData& reply) {
            if (reply.code() == 0) {
                client.viewUtil.showMsg(client.config.GetWord("ApplySuccess"));
                markApplied(client, button);
            } else if (reply.code() == quitRecently) {
                client.viewUtil.showMsg("距离上次退出军团不足4小时，无法申请！");
            } else {
                client.viewUtil.showRefusal(reply.code());
            }
        }));
}

void LeagueApplyView::createLeagueDialog()
{
    const Ref<Node> dialog = client.viewUtil.openDialog("UI/LeagueCreate", gameObject);
    dialog->child("Mode/Name")->require<TextInput>()->setPlaceholder(client.config.GetWord("InputTips"));
    onClick(dialog->child("Mode/BtnCancel"), [dialog] { dialog->destroy(); });
    onClick(dialog->child("Mode/BtnConfirm"), [this, dialog] { found(dialog); });
}

void LeagueApplyView::found(const Ref<Node>& dialog)
{
    const std::string name = withoutSeparators(dialog->child("Mode/Name")->require<TextInput>()->value());
    // The placeholder text counts as no name, and the dialog stays open for another try.
    if (isBlank(name) || name == client.config.GetWord("InputTips"))
        return client.viewUtil.showMsg(client.config.GetWord("InputError"));
    // Exactly 500 gems are enough. The message spells the figure out, so a new foundingPrice needs
    // a new text too.
    if (client.teamData.GetGem() < foundingPrice)
        return client.viewUtil.showMsg("钻石不足，需要500钻石！");

    client.network.SendMoData<DefaultData>(ServerID::LeagueCreate, {name}, whileOpen([this](const DefaultData& reply) {
        if (reply.code() == inAnotherGuild)
            return client.viewUtil.showMsg("您已加入其他军团！");
        if (reply.code() != 0)
            return client.viewUtil.showRefusal(reply.code());
        client.viewUtil.showMsg(client.config.GetWord("CreateSuccess"));
        client.viewUtil.gotoView(ModuleName::LeagueJoined);
    }));
}

} // namespace annals

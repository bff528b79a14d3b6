/*
 * Shows the heroes to be collected, marks those that the server reports and claims the reward. The
 * constructor takes the first configuration row and hangs a mark on each of its heroes, so marks_
 * is filled before request asks for progress. setData then turns marks and picks between the
 * button and the completed sign, and a successful claim switches that pair without another
 * request.
 */
#include "Game/Activity/View/ActCollectRwdPane.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Activity/Logic/ActRowCfg.h"
#include "Game/Activity/View/ActRewards.h"
#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"

#include <array>
#include <set>

namespace annals {
namespace {

/// The i-th mark stands for the i-th of these, whatever the configuration lists.
constexpr std::array collected{14042, 14043, 14045, 14046};
constexpr float heroScale = 1.8f;
constexpr Vec2 markPlace{0, -30}; // on the card's lower edge
constexpr auto rule = "活动期间集齐西施、王昭君、貂蝉、杨玉环四位英雄，即可领取英雄周瑜。";

// Takes the id before "=" in each item: "14042=1;14045=1" gives 14042 and 14045. Blank items are
// passed over, and what follows "=" is not used.
std::set<std::int64_t> collectedHeroes(std::string_view source)
{
    std::set<std::int64_t> heroes;
    for (const std::string& item : split(source, ";"))
        if (const std::vector<std::string> values = split(item, "="); !isBlank(item) && !values.empty())
            heroes.insert(toInteger(Trim(values.front())));
    return heroes;
}

} // namespace

ActCollectRwdPane::ActCollectRwdPane(Client& client, Ref<Node> pane)
    : ActPane(client, std::move(pane), ConstantNames::Act_CollectRwd)
{
    showRuleWhilePressed(child("BtnRule"), rule);
    onClick("BtnObtain", [this] { getRwd(); });

    const std::vector<ActRowCfg> rows = parseActRows(config());
    // The rule and the button are wired before this point, so they work even when no row could be
    // read.
    if (rows.empty())
        return;
    const Ref<Node> grid = child("ScrollViewBG/ScrollView/Panel/Grid");
    const Ref<Node> markPattern = grid->child("Situation");
    // Four heroes fit, so the grid is laid out in place and does not scroll.
    for (const Ref<Node>& hero : showActRewards(client, grid, rows.front().rewards)) {
        hero->setScale(heroScale);
        const Ref<Node> mark = markPattern->clone();
        mark->hangUnder(hero->child("Sprite"));
        mark->setPosition(markPlace);
        mark->setActive(true);
        marks_.push_back(mark->require<Sprite>());
    }
    // The first item of the fourth field is read as a hero id; without one the template's own
    // picture stays.
    if (!rows.front().extra.empty())
        sprite("Reward")->setSprite(
            client.heroDataProxy.getHeroCfgById(rows.front().extra.front().id).getHeroAtlasName());
}

void ActCollectRwdPane::request()
{
    client.network.SendMoData<CollectActiveMain>(
        ServerID::Act_Collect_Ety, {*actId}, whileOpen([this](const CollectActiveMain& reply) { setData(reply); }));
}

void ActCollectRwdPane::setData(const CollectActiveMain& reply)
{
    setButton(reply.gifts() != 0);
    // With 14043 and 14046 reported, marks_[1] and marks_[3] turn. Nothing here turns a mark back.
    const std::set<std::int64_t> heroes = collectedHeroes(reply.source());
    // A configuration with fewer heroes has fewer marks to turn.
    for (std::size_t index = 0; index < collected.size() && index < marks_.size(); ++index)
        if (heroes.contains(collected[index]))
            marks_[index]->setSprite("act_CollectYes");
}

void ActCollectRwdPane::setButton(bool claimed)
{
    child("BtnObtain")->setActive(!claimed);
    child("complete")->setActive(claimed);
}

void ActCollectRwdPane::getRwd()
{
    client.network.SendMoData<DefaultData>(ServerID::Act_Collect_Get, {*actId, 0},
        whileOpen([this](const DefaultData& reply) { getRwdHandle(reply.code()); }));
}

void ActCollectRwdPane::getRwdHandle(int code)
{
    // A refusal leaves the button up, so the player can try again.
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("领取成功！");
    setButton(true);
}

} // namespace annals

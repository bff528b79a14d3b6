/*
 * Offers one hero for sale at a price in up to two currencies. The button opens a quantity dialog,
 * whose confirmed count is checked against the player's amounts and then sent to the server; the
 * reply leads to a message and a delayed refresh of the amounts. One list of prices serves both
 * the check and the question, so the two agree.
 */
#include "Game/Common/UI/ComShopHeroRow.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr double refreshDelay = 1;

} // namespace

ComShopHeroRow::ComShopHeroRow(Client& client, Ref<Node> row, const HeroOffer& offer, Action showMyMny)
    : Script(client, std::move(row))
    , heroId_(offer.propId)
    , prices_{{{ComShopPane::suipian, offer.honor}, {ComShopPane::xunzhang, offer.medal}}}
    , showMyMny_(std::move(showMyMny))
{
    showHeroIcon(client, child("Hero"), heroId_);
    label("heroName")->setText(client.heroDataProxy.getHeroCfgById(heroId_).getHeroName());
    label("cost_suipian")->setText(offer.honor);
    label("cost_xunzhang")->setText(offer.medal);
    label("buyBtn/Label")->setText("购 买");
    onClick(
        "buyBtn", [this] { buyFunc(); }, ClickSound::Silent);
}

void ComShopHeroRow::buyFunc()
{
    // The first question is for 1, and each new count builds the text again. The callbacks use
    // this row, so they are wrapped in whileOpen.
    client.viewUtil.comNumChgePanel(question(1), whileOpen([this](int count) { buy(count); }), {},
        whileOpen([this](int count) { return question(count); }));
}

void ComShopHeroRow::buy(int count)
{
    // The first currency that falls short ends the purchase before anything is sent. A product too
    // large for its type stays at the limit, so it counts as too expensive instead of wrapping
    // round to a small number.
    for (const Price& price : prices_)
        if (saturatingMultiply(price.each, count) > client.propDataProxy.getPropNumByPropId(price.currency))
            return client.viewUtil.showMsg(nameOf(price) + "不足");

    // The answer is shown even when the shop has been closed meanwhile; the amounts are then left alone.
    client.network.SendMoData<DefaultData>(ServerID::ShopPkBuy, {heroId_, count},
        client.owned([&client = client, refresh = showMyMny_](
                         const DefaultData& reply) { afterBuyProp(client, reply.code(), refresh); }));
}

// Gets all it needs as arguments, because the row may be gone when the reply arrives. A code other
// than 0 is a refusal and skips the refresh.
void ComShopHeroRow::afterBuyProp(Client& client, int code, const Action& showMyMny)
{
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("购买成功");
    client.host.calls.invokeCall(refreshDelay, showMyMny);
}

std::string ComShopHeroRow::question(int count) const
{
    std::vector<std::string> costs;
    // Currencies that cost nothing are left out: with prices 30 and 0, a count of 2 lists only the
    // first, as its name and "*60".
    for (const Price& price : prices_)
        if (price.each > 0)
            costs.push_back(fmt::format("{}*{}", nameOf(price), saturatingMultiply(price.each, count)));
    return fmt::format("兑换 {} 个 {}，需要消耗{}", count, client.heroDataProxy.getHeroCfgById(heroId_).getHeroName(),
        fmt::join(costs, ","));
}

std::string ComShopHeroRow::nameOf(const Price& price) const
{
    return client.propDataProxy.getPropCfgById(price.currency).getPropName();
}

} // namespace annals

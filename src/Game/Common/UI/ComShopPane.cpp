/*
 * Asks the server for the exchange offers, turns the reply into plain offers and builds a pane
 * with one cloned row for each. The rows get a callback into the pane, so the balances are read
 * anew from the item data whenever a row asks for it.
 */
#include "Game/Common/UI/ComShopPane.h"

#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ComShopHeroRow.h"
#include "Host/Widgets/Label.h"
#include "Records/Shop.pb.h"

namespace annals {

ComShopPane::ComShopPane(Client& client, Ref<Node> pane, const std::vector<HeroOffer>& offers, Action onClose)
    : Script(client, std::move(pane))
{
    label("title")->setText("兑换奖励");
    showMyMny();
    // A bare `client` in this lambda would name the constructor's parameter, which is not
    // captured, hence `this->client`.
    const auto close = [this, onClose] {
        onClose();
        gameObject->destroy();
        advanceGuide(this->client);
    };
    onClick("closeBtn", close, ClickSound::Silent);

    const Ref<Node> pattern = child("ScrollView/Panel/Grid/HeroBarBase");
    // `whileOpen` ties the refresh to the pane: a row that calls it after the pane has closed
    // changes nothing.
    for (const HeroOffer& offer : offers)
        BindScript<ComShopHeroRow>(client, cloneBeside(pattern), offer, whileOpen([this] { showMyMny(); }));
    child("QuietArea/Quiet")->setActive(offers.empty());
}

void ComShopPane::showMyMny()
{
    ownSuipian_->setText(client.propDataProxy.getPropNumByPropId(suipian));
    ownXunzhang_->setText(client.propDataProxy.getPropNumByPropId(xunzhang));
}

void showPvpShop(Client& client, const Ref<Node>& screen)
{
    // The reply is tied to the screen, so no pane is built for a screen that closed while the
    // request was under way.
    client.network.SendMoData<PVPShopMainData>(
        ServerID::ShopPkEty, {}, screen.owned([&client, screen](const PVPShopMainData& reply) {
            std::vector<HeroOffer> offers;
            for (const PVPShopData& offer : reply.proplist())
                offers.push_back({offer.propid(), offer.honor(), offer.medal()});
            const Ref<Node> pane = instantiate(client, "UI/ComShopPane", screen);
            client.viewUtil.CreateShadeView()->hangUnder(pane);
            BindScript<ComShopPane>(client, pane, offers);
            client.viewUtil.sortLayerOrder(pane, LayerName::Dialog);
        }));
}

} // namespace annals

/*
 * Shows two tabs of goods and carries a purchase from the count panel to the server and back. A
 * tab whose list is stored is drawn at once, while one without a list sends SHOP_OPEN and is drawn
 * when setData brings the goods. tp picks the currency both for the prices drawn and for the
 * purchase.
 */
#include "Game/Shop/View/ShopView.h"

#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Network/Network.h"
#include "Game/Shop/View/ShopSellRow.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

void ShopView::initPanel()
{
    rowPattern_->setActive(false);
    refreshFriMny();
    onClick(diamondTab_, [this] { showSellProps(0); });
    onClick(friendTab_, [this] { showSellProps(1); });
    onClick("Mode/Bottom/Panel/backBtn", [this] { backFunc(); });
}

void ShopView::showSellProps(int tab)
{
    // The optional tells a list that never came from one that came empty, so an empty shop is not
    // asked for again.
    if (!listOf(tab))
        return client.host.facade.sendNotification(MVCConst::SHOP_OPEN, tab);
    chgeTab(tab);
}

void ShopView::setData(Goods list, int tab)
{
    // The list must be stored before the tab changes, because drawPanel reads the optional of tp
    // without a check.
    listOf(tab) = std::move(list);
    chgeTab(tab);
}

void ShopView::chgeTab(int tab)
{
    // tp starts at -1, so the first list to arrive passes this test and is drawn.
    if (tab == tp)
        return;
    tp = tab;
    for (const auto& [button, chosen] : {std::pair{diamondTab_, tp == 0}, std::pair{friendTab_, tp != 0}}) {
        button->child("Sprite")->require<Sprite>()->setSprite(chosen ? "prop_tabChoseBG" : "prop_tabNormalBG");
        button->require<Button>()->setTappable(!chosen);
    }
    friendGroup_->setActive(tp != 0);
    drawPanel();
}

void ShopView::drawPanel()
{
    const Goods& list = *listOf(tp);
    grid_->setActive(false);
    scrollView_->setActive(false);
    // With 3 rows in the pool, a list of 5 refills those and clones 2 more, and a list of 2
    // refills the first two and leaves the third to the loop below.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (index >= rowList.size())
            rowList.push_back(&BindScript<ShopSellRow>(client, cloneBeside(rowPattern_)));
        ShopSellRow& row = *rowList[index];
        row.setData(list[index], tp);
        row.SetGOActive(true);
        row.gameObject->hangUnder(grid_);
    }
    // Spare rows are moved out of the grid as well as hidden, so that it holds just the rows in
    // use when it is repositioned.
    for (std::size_t index = list.size(); index < rowList.size(); ++index) {
        rowList[index]->gameObject->hangUnder(scrollView_->parent());
        rowList[index]->SetGOActive(false);
    }
    grid_->setActive(true);
    grid_->require<Grid>()->reposition();
    scrollView_->setActive(true);
    scrollView_->require<ScrollView>()->resetPosition();
}

void ShopView::buyCfm(std::int64_t propId, std::int64_t price)
{
    // Fixed when the panel opens and copied into the callbacks, so a later change of tp cannot
    // switch the currency halfway through a purchase.
    const bool diamonds = tp == 0;
    const std::string currency = diamonds ? "血钻" : "友情点";
    const ServerID service = diamonds ? ServerID::ShopDiamondBuy : ServerID::ShopFriendBuy;
    const std::string name = client.propDataProxy.getPropCfgById(propId).getPropName();
    const auto text = [=](int count) {
        return fill("购买 {1} 个 {2}，消耗 {3}{4}", count, name, price * count, currency);
    };

    client.viewUtil.comNumChgePanel(text(1), whileOpen([=, this](int count) {
        const std::int64_t balance = diamonds ? client.playerData.getMyDiamond() : client.playerData.getMyFriendMny();
        // The whole sum has to be covered, and an exact match is enough: 3 goods at 20 pass with a
        // balance of 60 and are refused with 59.
        if (price * count > balance)
            return client.viewUtil.showMsg(currency + "不足");
        client.network.SendMoData<DefaultData>(
            service, {propId, count}, whileOpen([this](const DefaultData& reply) { afterBuyProp(reply); }));
    }),
        {}, whileOpen(text));
}

void ShopView::afterBuyProp(const DefaultData& reply)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    client.viewUtil.showMsg("购买成功");
    refreshFriMny();
}

void ShopView::refreshFriMny()
{
    friendMoney_->setText(std::to_string(client.playerData.getMyFriendMny()));
}

} // namespace annals

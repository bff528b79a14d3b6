/*
 * Asks the server for a tab's goods and gives them to the view, and passes notices of purchases
 * and of changed money on to it. Tab 0 sends the diamond request and any other tab the friendship
 * one.
 */
#include "Game/Shop/Logic/ShopControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Network/Network.h"
#include "Protocol/Records.h"
#include "Records/Shop.pb.h"

namespace annals {
namespace {

// Fits both reply types, as each has a proplist.
template <class Reply>
std::vector<ShopPropData> goods(const Reply& reply)
{
    return {reply.proplist().begin(), reply.proplist().end()};
}

} // namespace

void ShopControler::request(int tp)
{
    // tp is copied, so the goods are shown under the tab they were asked for.
    const auto show = [this, tp](const auto& reply) {
        client.viewUtil.closeLoading();
        if (view)
            view->setData(goods(reply), tp);
    };
    if (tp == 0)
        client.network.SendMoData<DiamondsShopMainData>(ServerID::ShopDiamondEty, {}, whileOpen(show));
    else
        client.network.SendMoData<FriendShopMainData>(ServerID::ShopFriendEty, {}, whileOpen(show));
}

void ShopControler::listNotificationInterests()
{
    handleNotification(MVCConst::SHOP_BUYPROPNOTI, [this](const ShopPurchase& purchase) {
        if (view)
            view->buyCfm(purchase.propId, purchase.price);
    });
    handleNotification(MVCConst::SHOP_OPEN, [this](int tp) { request(tp); });
    handleNotification(MVCConst::UPDATE_MNY, [this] {
        if (view)
            view->refreshFriMny();
    });
}

} // namespace annals

/*
 * Draws one good of the shop and turns a tap on its buy button into a purchase notification. The
 * tap sends the propId and price that setData stored last, so a row that is filled again sells its
 * new good.
 */
#include "Game/Shop/View/ShopSellRow.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr float iconScale = 0.8F;

} // namespace

ShopSellRow::ShopSellRow(Client& client, Ref<Node> row)
    : Script(client, std::move(row))
{
    label("buyBtn/text")->setText("购 买");
    onClick("buyBtn", [this] { buyFunc(); });
}

void ShopSellRow::setData(const ShopPropData& entry, int tab)
{
    propId = entry.propid();
    tp = tab;
    // Tab 0 takes the diamond price and any other tab the friend price; drawRow picks the currency
    // icon by the same test.
    price = tp == 0 ? entry.diamonds() : entry.friend_();
    drawRow();
}

void ShopSellRow::drawRow()
{
    // The icon is built on the first draw, and later draws just give it the new prop.
    if (!icon_) {
        const Ref<Node> icon = instantiate("UI/PropItem", child("Item"));
        icon->setScale(iconScale);
        icon_ = &BindScript<PropShowItem>(client, icon, propId, 1);
    }
    icon_->setData(propId, 1);

    const PropConfig row = client.propDataProxy.getPropCfgById(propId);
    child("PriceIcon/MnyIcon")->setActive(tp == 0);
    child("PriceIcon/FriIcon")->setActive(tp != 0);
    label("propName")->setText(row.getPropName());
    label("propPrice")->setText(std::to_string(price));
    label("propDesc")->setText(row.getPropDesc());
}

void ShopSellRow::buyFunc()
{
    client.host.facade.sendNotification(MVCConst::SHOP_BUYPROPNOTI, ShopPurchase{propId, price});
}

} // namespace annals

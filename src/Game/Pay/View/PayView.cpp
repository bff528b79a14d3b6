/*
 * Offers the tiers of diamonds for sale and marks those bought before. Tiers are numbered from 1,
 * as in their node names, and take their amounts from the array in the header.
 */
#include "Game/Pay/View/PayView.h"

#include "Define/Text.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Tables/Numeral.h"

#include <algorithm>

namespace annals {

void PayView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    // The array starts at 0, so tier 3, the node Buy_3, sells amounts[2], which is 300 diamonds.
    for (int number = 1; number <= static_cast<int>(amounts.size()); ++number) {
        const std::int64_t amount = amounts[static_cast<std::size_t>(number - 1)];
        onClick(tier(number)->child("BtnObtain"),
            [this, amount] { client.hooks.DoPay(goodsId, unitPrice, amount, "gName", "gDesc"); });
    }
    Request();
}

Ref<Node> PayView::tier(int number) const
{
    return child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/Buy_" + std::to_string(number));
}

void PayView::Request()
{
    client.network.SendMoData<DefaultData>(
        ServerID::Payment_Ety, {}, whileOpen([this](const DefaultData& reply) { SetData(reply); }));
}

// Reads the amounts already bought; pieces that are no number are skipped. "60, 300" hides the
// Title of tiers 2 and 3 and shows their GetMore.
void PayView::SetData(const DefaultData& reply)
{
    std::vector<std::int64_t> bought;
    for (const std::string& value : split(reply.msg(), ","))
        if (const auto amount = parseNumeral<std::int64_t>(Trim(value)))
            bought.push_back(*amount);
    for (int number = 1; number <= static_cast<int>(amounts.size()); ++number) {
        if (std::ranges::count(bought, amounts[static_cast<std::size_t>(number - 1)]) == 0)
            tier(number)->child("Title")->setActive(true);
        else {
            tier(number)->child("Title")->setActive(false);
            tier(number)->child("GetMore")->setActive(true);
        }
    }
}

} // namespace annals

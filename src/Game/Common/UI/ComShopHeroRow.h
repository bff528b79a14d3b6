/*
 * Holds what one row needs to sell a hero: the hero's id, a price in each of two currencies, and a
 * callback that has the owning pane redraw its balances.
 */
#pragma once

#include "Game/Common/UI/ComShopPane.h"

#include <array>

namespace annals {

/// One offer of the exchange shop.
class ComShopHeroRow final : public Script {
public:
    ComShopHeroRow(Client& client, Ref<Node> row, const HeroOffer& offer, Action showMyMny);

private:
    struct Price {
        std::int64_t currency;
        std::int64_t each;
    };

    void buyFunc();
    void buy(int count);
    // Static, with all it needs passed in, so it can run without a row.
    static void afterBuyProp(Client& client, int code, const Action& showMyMny);
    std::string question(int count) const;
    std::string nameOf(const Price& price) const;

    std::int64_t heroId_;
    std::array<Price, 2> prices_;
    Action showMyMny_;
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// A hero for sale, and the price of one in each of the two exchange currencies.
struct HeroOffer {
    std::int64_t propId = 0;
    std::int64_t honor = 0;
    std::int64_t medal = 0;
};

/// The exchange shop of the arena and the brawl, on "UI/ComShopPane". Closing it calls back and then destroys it.
class ComShopPane final : public Script {
public:
    /// The items that pay `honor` and `medal`.
    static constexpr std::int64_t suipian = 1061;
    static constexpr std::int64_t xunzhang = 1062;

    ComShopPane(Client& client, Ref<Node> pane, const std::vector<HeroOffer>& offers, Action onClose = {});

    void showMyMny();

private:
    Ref<Label> ownSuipian_ = label("mny/own_suipian");
    Ref<Label> ownXunzhang_ = label("mny/own_xunzhang");
};

/// Asks for the exchange shop of the arena and the brawl, and opens it over a screen with a shade beneath it.
void showPvpShop(Client& client, const Ref<Node>& screen);

} // namespace annals

/*
 * Tests using items, buying them in the shops and crediting paid orders. The tests read amounts
 * through count() before and after a request, so they check what changed and not what a veteran
 * happens to own. Orders are made over the game connection but settled over HTTP by settle(), so
 * the order test crosses both.
 */
#include "Records/Shop.pb.h"
#include "Server/Wire.h"

namespace annals::standin {
namespace {

using enum ServerID;
using testing::HasSubstr;

constexpr Code accepted{0};

class Shop : public testing::Test {
protected:
    std::int64_t count(int itemId)
    {
        std::int64_t held = 0;
        client.arrange([&](Player player) { held = player.count(itemId); });
        return held;
    }

    /// The first stack of an item.
    PropData stackOf(int itemId)
    {
        PropData found;
        client.arrange([&](Player player) {
            for (const PropData& stack : player.bag().proplist())
                if (stack.propid() == itemId)
                    found = stack;
        });
        return found;
    }

    std::string settle(std::int64_t orderId)
    {
        return server->get("/pay/notify?orderId=" + std::to_string(orderId)).body;
    }

    TestServer server;
    WireClient client{server, "甲"};
};

TEST_F(Shop, UsingAnItemRefusesWhatCannotBeUsed)
{
    const std::int64_t gold = count(1002);
    EXPECT_EQ(client.refusal(PropUseItem, stackOf(1010).id()), accepted);
    EXPECT_EQ(count(1002), gold + 2000);
    EXPECT_EQ(count(1010), 4);

    EXPECT_EQ(client.refusal(PropUseItem, stackOf(1021).id()), Code::BadRequest) << "a material";
    // No stack has this id, which gives another code than a stack that exists but cannot be used.
    EXPECT_EQ(client.refusal(PropUseItem, 999'999'999), Code::NotEnoughItems);

    const std::int64_t packs = count(1009);
    // Fills the roster to 200, so that the heroes from the pack have no room.
    client.arrange([](Player player) {
        while (player.peekTeam().heros_size() < 200)
            player.grantHero(11001);
    });
    EXPECT_EQ(client.refusal(PropUseItem, stackOf(1009).id()), Code::TooManyHeroes);
    EXPECT_EQ(count(1009), packs) << "a refusal takes nothing";
}

TEST_F(Shop, AnExpiredStackCannotBeUsed)
{
    // The id is taken before the clock moves, while the stack is still sure to be there.
    const std::int64_t id = stackOf(1020).id();
    server.wait(24 * 3600 + 1);
    // Any refusal will do; the test does not fix which code an expired stack gives.
    EXPECT_NE(client.refusal(PropUseItem, id), accepted);
}

TEST_F(Shop, BuyingPaysTheListedPrice)
{
    const auto goods = client.ask<DiamondsShopMainData>(ShopDiamondEty);
    ASSERT_GT(goods.proplist_size(), 0);
    const ShopPropData& first = goods.proplist(0);
    const std::int64_t diamonds = count(1003);
    const std::int64_t held = count(first.propid());
    EXPECT_EQ(client.refusal(ShopDiamondBuy, first.propid(), 3), accepted);
    // The price is the one the server listed, so three pieces must take exactly three times that.
    EXPECT_EQ(count(1003), diamonds - std::int64_t{3} * first.diamonds());
    EXPECT_EQ(count(first.propid()), held + 3);

    const struct {
        int propId;
        int num;
        Code code;
    } refusals[] = {{first.propid(), 0, Code::BadRequest}, {first.propid(), 10000, Code::BadRequest},
        {1061, 1, Code::NotFound}, {first.propid(), 9999, Code::NotEnoughDiamonds}};
    // The amounts 0 and 10000 are bad requests, while 9999 is refused for its price, so it still
    // counts as a valid amount. Item 1061 is not for sale here.
    for (const auto& [propId, num, code] : refusals) {
        SCOPED_TRACE(num);
        EXPECT_EQ(client.refusal(ShopDiamondBuy, propId, num), code);
    }
    // Takes all of item 1005, so that even a single piece is too dear in the friendship shop.
    client.arrange([](Player player) { player.pay(1005, player.count(1005)); });
    const auto friendly = client.ask<FriendShopMainData>(ShopFriendEty);
    EXPECT_EQ(client.refusal(ShopFriendBuy, friendly.proplist(0).propid(), 1), Code::NotEnoughFriendship);
}

TEST_F(Shop, AnOrderIsCreditedOnceAndOnlyWhenTheServerMadeIt)
{
    EXPECT_EQ(client.ask(GetBuyOrderId, 61).bignum(), -1) << "no tier costs that";
    const std::int64_t order = client.ask(GetBuyOrderId, 600).bignum();
    ASSERT_GT(order, 0);
    const std::int64_t diamonds = count(1003);
    EXPECT_THAT(settle(order), HasSubstr(R"("ret":0)"));
    // Settling again gives 2 and not 0, which tells an order already credited from an unknown one,
    // answered with 1.
    EXPECT_THAT(settle(order), HasSubstr(R"("ret":2)"));
    EXPECT_THAT(settle(order + 1), HasSubstr(R"("ret":1)"));
    EXPECT_THAT(settle(-5), HasSubstr(R"("ret":1)"));
    // The text begins with a number, but must be refused as a whole and not read as order 1.
    EXPECT_THAT(server->get("/pay/notify?orderId=1x").body, HasSubstr(R"("ret":1)"));
    // Five notifications came in, and just one of them may add the 60 diamonds of the order for
    // 600.
    EXPECT_EQ(count(1003), diamonds + 60);
    EXPECT_EQ(client.ask(Payment_Ety).msg(), "60");
}

} // namespace
} // namespace annals::standin

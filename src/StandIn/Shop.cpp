/*
 * Uses items, changes weapons, runs the diamond and friendship shops and sells diamonds by order.
 * Both shops read one table for the listing as well as the purchase, so the price shown is the
 * price charged. A top-up takes two steps that share the world's order book: makeOrder notes an
 * unpaid order and returns its id, and settleOrder later finds it by that id, marks it paid and
 * credits the diamonds. Settling also records the tier in the player's shop state, from which
 * tiersBought answers.
 */
#include "Protocol/Records.h"
#include "Records/Shop.pb.h"
#include "StandIn/Core/WebServices.h"
#include "StandIn/Feature.h"
#include "StandIn/ShopState.pb.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace annals::standin {
namespace {

constexpr int heroPack = 4;
constexpr int maxBuy = 9999;
/// The top-up tiers, in diamonds; each costs 10 fen a diamond.
constexpr std::array tiers{10, 60, 300, 880, 1880, 2880, 3880, 6480};
constexpr std::int64_t fenPerDiamond = 10;
constexpr std::int64_t noOrder = -1;
constexpr std::int64_t veteranCardDays = 30;

// Using an item: what its row says it gives, a hero of one of its qualities or a list of goods.
DefaultData useItem(Player player, std::int64_t stackId)
{
    World& world = player.world();
    // The client names only a stack; the item id, needed for the row lookup, comes out of taking
    // one piece from it.
    const int itemId = player.takeFromStack(stackId, 1);
    const Row row = world.table("props").row(itemId);
    require(row.integer("prop_type") == 2 || row.integer("prop_type") == heroPack || row.integer("prop_type") == 10,
        Code::BadRequest);
    if (row.integer("prop_type") == heroPack) {
        player.requireRoomForHeroes(1);
        const std::vector<std::int64_t> qualities = integers(row.text("use_quality"));
        // An empty list would leave the dice nothing to pick from.
        require(!qualities.empty(), Code::BadRequest);
        const auto quality = static_cast<int>(world.dice().pick(qualities));
        // The quality is drawn before the hero, so the number of heroes in a quality does not
        // affect how often that quality comes up.
        player.grantHero(world.dice().pick(heroesOfQuality(world, quality)));
    } else {
        player.grant(parseGoods(row.text("use_props")));
    }
    return success();
}

// The role's weapons: the chosen one is worn, every other is not.
void changeWeapon(Player player, int equipId, std::optional<std::string> /*previous*/)
{
    auto& pieces = *player.team().mutable_equi()->mutable_equilist();
    // Checked before anything changes, since an unknown id would otherwise take off every weapon
    // in the loop below. The slot must match too, so a piece of another kind is refused even when
    // owned.
    const bool owned = std::ranges::any_of(
        pieces, [&](const EquiInfoData& piece) { return piece.equid() == equipId && piece.type() == weaponSlot; });
    require(owned, Code::NotFound);
    for (EquiInfoData& piece : pieces)
        if (piece.type() == weaponSlot)
            piece.set_status(piece.equid() == equipId ? 1 : 0);
}

// Reply is the message of either shop; both have a list of ShopPropData, and the shop's name
// decides which rows go in.
template <class Reply>
Reply goodsOf(World& world, std::string_view shop)
{
    Reply reply;
    for (const Table::Entry& entry : world.table("StandIn/Shop").entries()) {
        const Row row = entry.row();
        if (row.text("shop") != shop)
            continue;
        ShopPropData& good = *reply.add_proplist();
        good.set_propid(static_cast<int>(row.integer("propId")));
        // The same price column fills a different field for each currency. Any shop other than
        // "diamond" is priced in friendship.
        if (shop == "diamond")
            good.set_diamonds(static_cast<int>(row.integer("price")));
        else
            good.set_friend_(static_cast<int>(row.integer("price")));
    }
    return reply;
}

std::int64_t priceIn(World& world, std::string_view shop, int propId)
{
    for (const Table::Entry& entry : world.table("StandIn/Shop").entries())
        if (entry.row().text("shop") == shop && entry.row().integer("propId") == propId)
            return entry.row().integer("price");
    // refuse does not return, which is why no value follows it.
    refuse(Code::NotFound);
}

void buy(Player player, std::string_view shop, int currency, int propId, int num)
{
    // The lower bound matters for the payment: a negative count would make the price negative.
    require(num >= 1 && num <= maxBuy, Code::BadRequest);
    // The price is a 64-bit number, so the product is too: 9999 pieces at 300 come to 2,999,700.
    player.pay(currency, priceIn(player.world(), shop, propId) * num);
    player.grant(propId, num);
}

// Answers with the diamond amounts joined by commas, such as "60,300", or with an empty text when
// nothing was bought yet.
DefaultData tiersBought(Player player)
{
    DefaultData reply = success();
    reply.set_msg(fmt::format("{}", fmt::join(player.state<ShopState>().tiersbought(), ",")));
    return reply;
}

// An order for one of the tiers; any other price makes none.
DefaultData makeOrder(Player player, std::int64_t price)
{
    DefaultData reply = success();
    // Prices arrive in fen: 600 matches the tier of 60 diamonds, while 601 matches none.
    const bool isTier = std::ranges::any_of(tiers, [=](int amount) { return amount * fenPerDiamond == price; });
    if (!isTier) {
        // The reply still counts as a success; only the -1 in place of an id says that there is no
        // order.
        reply.set_bignum(noOrder);
        return reply;
    }
    World& world = player.world();
    PayOrder& order = *world.state<OrderBook>().add_orders();
    order.set_id(world.newId());
    order.set_teamid(player.id());
    order.set_price(price);
    // Diamonds are not granted here but when settleOrder hears of the payment.
    order.set_paid(false);
    reply.set_bignum(order.id());
    return reply;
}

// The publisher's word that an order is paid. It credits only an order that this server made, and only once.
std::string settleOrder(World& world, std::string_view query)
{
    const std::string text = webParameter(query, "orderId");
    std::int64_t orderId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), orderId);
    const auto answer = [](int ret, std::string_view msg) {
        // The doubled braces are fmt's escapes, so a success reads {"ret":0,"msg":""}. The message
        // is inserted as it is and must hold no quotes or backslashes.
        return fmt::format(R"({{"ret":{},"msg":"{}"}})", ret, msg);
    };
    // Both tests are needed: an empty text sets the error, but "12x" parses as 12 and shows only
    // in the end pointer.
    if (error != std::errc() || end != text.data() + text.size())
        return answer(1, "no such order");

    auto& orders = *world.state<OrderBook>().mutable_orders();
    const auto order = std::ranges::find(orders, orderId, &PayOrder::id);
    if (order == orders.end())
        return answer(1, "no such order");
    // A repeated notice gets its own code, 2, and leaves before the grant.
    if (order->paid())
        return answer(2, "paid already");
    order->set_paid(true);

    const Player player = world.player(order->teamid());
    // Turns fen back into diamonds, 600 into 60. Nothing is lost in the division, as makeOrder
    // stores only prices of whole tiers.
    const std::int64_t amount = order->price() / fenPerDiamond;
    player.grant(item::diamonds, amount);
    auto& bought = *player.state<ShopState>().mutable_tiersbought();
    // A tier is listed once, however often it is bought, though the diamonds are credited each
    // time.
    if (std::ranges::count(bought, amount) == 0)
        bought.Add(amount);
    return answer(0, "");
}

DefaultData monthCard(Player player)
{
    const ShopState& state = player.state<ShopState>();
    const std::int64_t today = player.world().today();
    DefaultData reply = success();
    // The text holds the days left and whether today's reward was collected. A card ending on day
    // 130 reads "30,0" on day 100 before collecting, and one that has run out shows 0 days.
    reply.set_msg(fmt::format(
        "{},{}", std::max<std::int64_t>(0, state.monthcardend() - today), state.monthcardcollected() == today ? 1 : 0));
    return reply;
}

} // namespace

void installShop(Registry& registry)
{
    registry.serve(ServerID::PropUseItem, useItem);
    registry.serve(ServerID::Equip_Get, changeWeapon);
    registry.serve(ServerID::ShopDiamondEty,
        [](Player player) { return goodsOf<DiamondsShopMainData>(player.world(), "diamond"); });
    registry.serve(
        ServerID::ShopFriendEty, [](Player player) { return goodsOf<FriendShopMainData>(player.world(), "friend"); });
    registry.serve(ServerID::ShopDiamondBuy,
        [](Player player, int propId, int num) { buy(player, "diamond", item::diamonds, propId, num); });
    registry.serve(ServerID::ShopFriendBuy,
        [](Player player, int propId, int num) { buy(player, "friend", item::friendship, propId, num); });
    registry.serve(ServerID::Payment_Ety, tiersBought);
    registry.serve(ServerID::GetBuyOrderId, makeOrder);
    registry.serve(ServerID::MonthCard_Ety, monthCard);
    registry.serveWeb("/pay/notify", settleOrder);
    // A veteran holds a card whose reward for the day has gone out already.
    registry.onVeteran([](Player player) {
        // On the day it is set up, monthCard answers "30,1" for this player.
        ShopState& state = player.state<ShopState>();
        state.set_monthcardend(player.world().today() + veteranCardDays);
        state.set_monthcardcollected(player.world().today());
    });
}

} // namespace annals::standin

/*
 * Buys from the shop's diamond and friendship tabs and checks the dialog's sums, the requests sent
 * and the balances shown. The tests reach the widgets through path prefixes and row(), and a
 * purchase runs from a row's button through the confirmation dialog to the server. Some refusals
 * come from the client's own check of the balance and send nothing, while another is the server's
 * answer.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Shop/Logic/ShopControler.h"
#include "Records/Shop.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string shop = "ShopMain(Clone)/Mode/";
const std::string tabs = shop + "Top/Panel/tabContainer/";
const std::string grid = shop + "Top/Panel/ScrollView/Grid";
const std::string confirm = "CfmPanel(Clone)/MainPanel/";
const std::string chooser = "CfmPanel(Clone)/MainPanel/NumChgePane(Clone)/";

class Shop : public Journey {
protected:
    void openShop()
    {
        open(ModuleName::SHOP);
        wait(0.2);
    }

    std::string row(int index) const { return fmt::format("{}/SellRow(Clone)[{}]", grid, index); }
    // Counts the grid's direct children, so rows kept for reuse elsewhere are left out. The shop
    // must be open, since the result of find() is used unchecked.
    int rows() const { return find(grid)->childCount(); }

    // Changes the client's copy of the balances and leaves the server's alone, which is enough to
    // test the check made before a request is sent.
    void setMoney(std::int64_t diamonds, std::int64_t friendship)
    {
        TeamMoneyData& money = *client().playerData.playerData().mutable_team()->mutable_teammoney();
        money.set_diamonds(diamonds);
        money.set_friend_(friendship);
    }
};

TEST_F(Shop, BuysWithDiamondsAfterHoldingTheQuantity)
{
    play();
    openShop();
    EXPECT_THAT(sent(), ElementsAre("ShopDiamondEty"));
    EXPECT_EQ(rows(), 12);
    EXPECT_EQ(text(row(0) + "/propName"), "强化石");
    EXPECT_EQ(text(row(0) + "/propPrice"), "20");
    EXPECT_TRUE(visible(row(0) + "/PriceIcon/MnyIcon"));
    EXPECT_FALSE(visible(shop + "Bottom/Panel/myFriMny"));

    const std::int64_t before = client().playerData.getMyDiamond();
    tap(row(0) + "/buyBtn");
    EXPECT_EQ(text(confirm + "text"), "购买 1 个 强化石，消耗 20血钻");
    // Holding the button for 1.2 s takes the quantity from 1 to 4, and the price follows: 4 × 20 =
    // 80.
    press(chooser + "addBtn");
    wait(1.2);
    release();
    EXPECT_EQ(text(chooser + "numText"), "4");
    EXPECT_EQ(text(confirm + "text"), "购买 4 个 强化石，消耗 80血钻");
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("ShopDiamondBuy 1021Ω4"));
    wait(0.2);
    EXPECT_THAT(messages(), Contains("购买成功"));
    EXPECT_EQ(client().playerData.getMyDiamond(), before - 80) << "through the server's push";
}

TEST_F(Shop, RefusesInTheClientWhatThePlayerCannotPay)
{
    play();
    openShop();
    sent();
    const struct {
        std::int64_t diamonds;
        bool sends;
    } cases[] = {{59, false}, {60, true}};
    // Three pieces cost 3 × 20 = 60, so 59 is one short and 60 just enough. Two taps reach 3 in
    // both rounds, which also shows that the dialog starts again at 1.
    for (const auto& [diamonds, sends] : cases) {
        SCOPED_TRACE(diamonds);
        setMoney(diamonds, 0);
        tap(row(0) + "/buyBtn");
        tap(chooser + "addBtn");
        tap(chooser + "addBtn");
        EXPECT_EQ(text(confirm + "text"), "购买 3 个 强化石，消耗 60血钻");
        tap(confirm + "OkBtn");
        EXPECT_EQ(exists("CfmPanel(Clone)"), false);
        if (sends) {
            EXPECT_THAT(sent(), ElementsAre("ShopDiamondBuy 1021Ω3"));
        } else {
            EXPECT_THAT(messages(), Contains("血钻不足"));
            EXPECT_THAT(sent(), IsEmpty());
        }
        wait(3);
    }
}

TEST_F(Shop, TheFriendshipTabReusesTheRowsAndPaysInFriendship)
{
    play();
    openShop();
    sent();
    tap(tabs + "friBtn");
    EXPECT_THAT(sent(), ElementsAre("ShopFriendEty"));
    wait(0.2);
    EXPECT_EQ(rows(), 8) << "the four rows left over wait outside the grid";
    EXPECT_TRUE(visible(shop + "Bottom/Panel/myFriMny"));
    EXPECT_EQ(text(shop + "Bottom/Panel/myFriMny/mny"), std::to_string(client().playerData.getMyFriendMny()));
    EXPECT_TRUE(visible(row(0) + "/PriceIcon/FriIcon"));
    EXPECT_FALSE(visible(row(0) + "/PriceIcon/MnyIcon"));
    EXPECT_FALSE(tappable(tabs + "friBtn"));
    EXPECT_EQ(sprite(tabs + "friBtn/Sprite"), "prop_tabChoseBG");

    const std::int64_t before = client().playerData.getMyFriendMny();
    tap(row(1) + "/buyBtn");
    EXPECT_EQ(text(confirm + "text"), "购买 1 个 小钱袋，消耗 20友情点");
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("ShopFriendBuy 1010Ω1"));
    wait(0.2);
    EXPECT_EQ(text(shop + "Bottom/Panel/myFriMny/mny"), std::to_string(before - 20));

    // One point below the price of 20, so the client refuses by itself.
    setMoney(0, 19);
    tap(row(1) + "/buyBtn");
    tap(confirm + "OkBtn");
    EXPECT_THAT(messages(), Contains("友情点不足"));
    EXPECT_THAT(sent(), IsEmpty());

    tap(tabs + "propBtn");
    EXPECT_THAT(sent(), IsEmpty()) << "the diamond list is kept";
    EXPECT_EQ(rows(), 12);
}

TEST_F(Shop, OpenedOnTheFriendshipTabItDrawsBothListsInTheOrderTheyCome)
{
    play();
    open(ModuleName::SHOP);
    // Called straight after open(), before the diamond list has arrived; openShop() would not do,
    // as its 0.2 s wait lets that list in first. Both replies are then pending, and the diamond
    // list's 12 rows must not replace the 8 of the tab chosen.
    client().GetCtrl<ShopControler>().view->showSellProps(1);
    EXPECT_THAT(sent(), ElementsAre("ShopDiamondEty", "ShopFriendEty"));
    wait(0.2);
    EXPECT_EQ(client().GetCtrl<ShopControler>().view->tp, 1);
    EXPECT_EQ(rows(), 8);
    EXPECT_TRUE(tappable(tabs + "propBtn"));
    EXPECT_FALSE(tappable(tabs + "friBtn")) << "the tab shown takes no tap";
}

TEST_F(Shop, ARefusedPurchaseShowsTheServersWord)
{
    play();
    openShop();
    answer(ServerID::ShopDiamondBuy, withCode(105));
    tap(row(2) + "/buyBtn");
    tap(confirm + "OkBtn");
    wait(0.2);
    EXPECT_THAT(messages(), Not(Contains("购买成功")));
    // A single notice means that the refusal is neither doubled nor joined by a word of success.
    EXPECT_EQ(messages().size(), 1U);
}

} // namespace
} // namespace annals

/*
 * Drives the top-up and month card screens through a running client. A test plays, queues server
 * replies with answer(), opens a module, taps nodes by path and reads labels, requests and
 * balances back. A reply has to be queued before the open or tap that asks for it, and a wait has
 * to pass before its effect can be read. sent() gives the requests made since its last call, so a
 * bare call drops those a test does not care about.
 */
#include "Define/Calls.h"
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Global.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string tiers = "PayMain(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string card = "MonthCardMain(Clone)/Mode/Center/Panel/";

class Pay : public Journey {
protected:
    std::string tier(int number) const { return fmt::format("{}Buy_{}/", tiers, number); }

    // A tier counts as bought when GetMore shows and Title does not, so a tier showing both or
    // neither is left out. The numbers come out in rising order, which lets callers compare them
    // with a plain {2, 8}.
    std::vector<int> bought() const
    {
        std::vector<int> numbers;
        for (int number = 1; number <= 8; ++number)
            if (visible(tier(number) + "GetMore") && !visible(tier(number) + "Title"))
                numbers.push_back(number);
        return numbers;
    }

    // Sends the payment notice for an order by hand and returns the body of the reply. The result
    // stays empty when none comes within the 0.2 seconds, and the caller's HasSubstr then fails.
    std::string settle(std::int64_t orderId)
    {
        std::string answered;
        RequestURL(host(), client().global.accountsAddress() + "/pay/notify?orderId=" + std::to_string(orderId),
            client().owned([&answered](const std::string& text) { answered = text; }));
        wait(0.2);
        return answered;
    }
};

TEST_F(Pay, MarksTheTiersBoughtBefore)
{
    play();
    // The numbers in the message pick the tiers: 60 marks tier 2 and 6480 marks tier 8, while 61
    // belongs to no tier and marks nothing.
    const struct {
        const char* msg;
        std::vector<int> marked;
    } cases[] = {{"", {}}, {"60,6480", {2, 8}}, {"61", {}}};
    for (const auto& [msg, marked] : cases) {
        SCOPED_TRACE(msg);
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
        answer(ServerID::Payment_Ety, withCode(0, msg));
        open(ModuleName::PAY);
        wait(0.2);
        EXPECT_THAT(sent(), Contains("Payment_Ety"));
        EXPECT_EQ(bought(), marked);
    }
}

TEST_F(Pay, ATopUpGoesFromOrderToDiamondsAndIsCreditedOnce)
{
    play();
    open(ModuleName::PAY);
    wait(0.2);
    sent();
    const std::int64_t before = client().playerData.getMyDiamond();
    scrollTo(tier(8) + "BtnObtain");
    tap(tier(8) + "BtnObtain");
    EXPECT_THAT(sent(), ElementsAre("GetBuyOrderId 64800"));
    wait(0.5);

    const auto& payment = host().sdk.lastPayment();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->TotalPrice, 64800);
    EXPECT_EQ(payment->GoodsId, 1003);
    EXPECT_EQ(payment->Currency, "血钻");
    EXPECT_EQ(payment->GoodsName, "gName");
    EXPECT_EQ(client().playerData.getMyDiamond(), before + 6480);
    EXPECT_THAT(sent(), Contains("Payment_Ety")) << "the overlay saw more diamonds than it showed";
    EXPECT_EQ(bought(), std::vector<int>{8});
    EXPECT_THAT(messages(), IsEmpty());

    // The first notice repeats an order that is already credited and gets 2; the second names a
    // number 1000 higher, which was never ordered, and gets 1. Neither may move the balance.
    EXPECT_THAT(settle(payment->OrderId), HasSubstr(R"("ret":2)"));
    EXPECT_THAT(settle(payment->OrderId + 1000), HasSubstr(R"("ret":1)"));
    EXPECT_EQ(client().playerData.getMyDiamond(), before + 6480) << "an order pays once, and only one of ours";

    tap(tier(7) + "BtnObtain");
    tap(tier(7) + "BtnObtain");
    EXPECT_THAT(sent(), ElementsAre("GetBuyOrderId 38800", "GetBuyOrderId 38800"));
    wait(0.5);
}

TEST_F(Pay, AFailedOrderPaysNothing)
{
    play();
    open(ModuleName::PAY);
    wait(0.2);
    // The reply's code is 0, as in a success, and the failure lies in its value of -1, so a client
    // that looked at the code alone would go on to pay.
    answer(ServerID::GetBuyOrderId, withCode(0, -1));
    tap(tier(3) + "BtnObtain");
    wait(0.2);
    EXPECT_THAT(messages(), ElementsAre("订单生成失败！"));
    EXPECT_FALSE(host().sdk.lastPayment());
}

TEST_F(Pay, TheMonthCardShowsItsDaysAndOpensNothingElse)
{
    play();
    // The message holds the days left, then whether today's reward was taken: "30,1" shows 30 days
    // and a dead button, "0,0" shows none and a live one.
    const struct {
        const char* msg;
        const char* label;
        bool collectable;
    } cases[] = {{"0,0", "当前剩余月卡天数：0天", true}, {"30,1", "当前剩余月卡天数：30天", false}};
    for (const auto& [msg, label, collectable] : cases) {
        SCOPED_TRACE(msg);
        answer(ServerID::MonthCard_Ety, withCode(0, msg));
        open(ModuleName::MONTHCARD);
        wait(0.2);
        EXPECT_THAT(sent(), Contains("MonthCard_Ety"));
        EXPECT_EQ(text(card + "BG/Label"), label);
        EXPECT_EQ(tappable(card + "ContentTop/BtnObtain"), collectable);
        if (collectable) {
            tap(card + "ContentTop/BtnObtain");
            EXPECT_THAT(messages(), Contains("接口尚未开放！"));
        }
        for (const char* size : {"Small", "Middle", "Big"})
            tap(card + "ContentBottom/" + size + "/BtnBuy");
        EXPECT_THAT(sent(), IsEmpty());
        tap("MonthCardMain(Clone)/Mode/Bottom/Panel/BtnClose");
        wait(3);
        EXPECT_FALSE(isOpen(ModuleName::MONTHCARD));
    }

    // No reply is queued this time, so the server's own data decides what the card shows.
    open(ModuleName::MONTHCARD);
    wait(0.2);
    EXPECT_EQ(text(card + "BG/Label"), "当前剩余月卡天数：30天") << "the stand-in's veteran holds a card";
    EXPECT_FALSE(tappable(card + "ContentTop/BtnObtain")) << "and has had the day's reward";
}

/// The dialog rises on some screens to cover the plaques behind it; what it holds rises with it.
class MonthCardAt : public Journey, public testing::WithParamInterface<int> {};

TEST_P(MonthCardAt, KeepsWhatItHoldsWithinItsFrame)
{
    options.size = PixelSize{640, GetParam()};
    play();
    open(ModuleName::MONTHCARD);
    wait(0.3);
    const Rect frame = node(card + "Frame").area;
    for (const char* part :
        {"BG", "ContentTop/BtnObtain", "ContentBottom/Small", "ContentBottom/Middle", "ContentBottom/Big"}) {
        // With y growing upwards, a part is inside when its bottom is no lower and its top no
        // higher than the frame's; touching edges pass.
        const Rect area = node(card + part).area;
        EXPECT_TRUE(area.left >= frame.left && area.right <= frame.right && area.bottom >= frame.bottom
            && area.top <= frame.top)
            << part;
    }
    const Rect close = node("MonthCardMain(Clone)/Mode/Bottom/Panel/BtnClose").area;
    EXPECT_NEAR(close.centre().x, frame.right, 40);
    EXPECT_NEAR(close.centre().y, frame.top, 40);
}

INSTANTIATE_TEST_SUITE_P(Heights, MonthCardAt, testing::Values(960, 1136, 1386), testing::PrintToStringParamName());

} // namespace
} // namespace annals

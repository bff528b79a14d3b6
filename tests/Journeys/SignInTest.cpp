/*
 * Opens the sign-in calendar on the server's own data or on prepared replies, and checks the
 * signed days, the five reward stages and the flag in the player's status. A prepared reply
 * carries the days as a list of flags and the number of stages claimed as its code. The helpers
 * read the state back from the nodes on screen. Replies and clock are set before the screen opens,
 * because it asks for its data on opening.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Host/Widgets/Toggle.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string calendar = "SignInMain(Clone)/Mode/Bottom/Panel/SignBG/";
const std::string rewards = "SignInMain(Clone)/Mode/Center/Panel/RewardsBG/";
const std::string claim = rewards + "Content/Panel/BtnGet";
const std::string signButton = calendar + "BtnSignIn";

/// A minute past midnight, on the players' clock.
constexpr std::int64_t february29 = 1'709'136'060'000;
// Both instants are 00:01 at UTC+8 but 16:01 of the day before in UTC, so a calendar that read the
// clock as UTC would be a day behind.
constexpr std::int64_t march1 = february29 + 24LL * 3600 * 1000;

// In this reply the code is the number of stages claimed, not an error.
DefaultData month(std::string flags, int claimed)
{
    return withCode(claimed, std::move(flags));
}

/// The flags of a month whose first days are signed.
std::string signedFirst(int days, int signedDays)
{
    // signedFirst(5, 2) gives "1,1,0,0,0": the first flag stands for day 1.
    std::vector<int> flags;
    for (int day = 1; day <= days; ++day)
        flags.push_back(day <= signedDays ? 1 : 0);
    return fmt::format("{}", fmt::join(flags, ","));
}

class SignIn : public Journey {
protected:
    void openWith(const DefaultData& reply)
    {
        answer(ServerID::SignInWnd, reply);
        open(ModuleName::SIGN);
        wait(0.1);
        // Drops the requests made by opening, so that a test sees those of its own taps.
        sent();
    }

    void setClock(std::int64_t millis) { client().playerData.sysDateSyn(withCode(0, millis)); }

    std::vector<int> dots()
    {
        std::vector<int> shown;
        for (int stage = 1; stage <= 5; ++stage)
            if (visible(rewards + "Grid/Tab" + std::to_string(stage) + "/Animation/redIcon"))
                shown.push_back(stage);
        return shown;
    }

    std::vector<int> marked()
    {
        std::vector<int> days;
        for (int day = 1; day <= 31; ++day)
            if (exists(calendar + "Days/Day" + std::to_string(day) + "/SignIned"))
                days.push_back(day);
        return days;
    }

    int openStage()
    {
        // visible() is asked first, so find() is not used on a tab that is not there. 0 means that
        // no stage is open.
        for (int stage = 1; stage <= 5; ++stage)
            if (visible(rewards + "Grid/Tab" + std::to_string(stage) + "/Animation")
                && find(rewards + "Grid/Tab" + std::to_string(stage))->get<Toggle>()->value())
                return stage;
        return 0;
    }
};

TEST_F(SignIn, SigningTodayAndClaimingTheFirstStage)
{
    play();
    open(ModuleName::SIGN);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("SignInWnd"));
    EXPECT_THAT(marked(), ElementsAre(1, 2, 4, 5, 7, 8, 10, 11));
    EXPECT_EQ(text(calendar + "SignAmount"), "本月已签到 8 天");
    EXPECT_THAT(dots(), ElementsAre(1, 2));
    EXPECT_TRUE(client().playerData.status().sign());
    EXPECT_EQ(sprite(signButton + "/Animation/Sign"), "Sign");

    tap(signButton);
    EXPECT_THAT(sent(), ElementsAre("SignInToday"));
    // The first wait brings the answer to the signing, which makes the screen ask for the month
    // again; the second brings that month, and day 12 is marked.
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("签到成功，获得普通英雄包*1"));
    EXPECT_THAT(sent(), ElementsAre("SignInWnd"));
    wait(0.1);
    EXPECT_THAT(marked(), Contains(12));
    EXPECT_EQ(sprite(signButton + "/Animation/Sign"), "Signed");
    EXPECT_FALSE(tappable(signButton));

    EXPECT_EQ(sprite(claim + "/Animation/Title"), "w_gain");
    tap(claim);
    EXPECT_THAT(sent(), ElementsAre("SignInSumRwd"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("领取成功"));
    EXPECT_EQ(openStage(), 2);
    EXPECT_THAT(dots(), ElementsAre(2));
}

struct Shown { // NOLINT(clang-analyzer-optin.performance.Padding): the fields follow the table below
    const char* what;
    DefaultData reply;
    int stage;
    const char* title;
    bool claimable;
    std::vector<int> dots;
    bool flag;
};

TEST_F(SignIn, TheStagesFollowTheFlagsAndWhatWasClaimed)
{
    play();
    // The open stage is the one after those claimed, at most 5: two claimed give 3, five still
    // give 5. Two signed days reach stage 1 and one does not; 12 reach stage 3 but not 4. The
    // extreme counts must act as 0 and 5, and adding 1 to the largest int would overflow.
    const Shown cases[] = {
        {"all claimed", month(signedFirst(30, 26), 5), 5, "w_got", false, {}, false},
        {"two claimed", month(signedFirst(30, 12), 2), 3, "w_gain", true, {3}, true},
        {"days 1 and 3", month("1,0,1", 0), 1, "w_gain", true, {1}, true},
        {"odd values", month(" 1 ,x,1.0,,2", 0), 1, "w_gain", true, {1}, true},
        {"one day", month("1", 0), 1, "w_gain", false, {}, false},
        {"fewer than none claimed", month(signedFirst(30, 26), std::numeric_limits<int>::min()), 1, "w_gain", true,
            {1, 2, 3, 4, 5}, true},
        {"more than all claimed", month(signedFirst(30, 26), std::numeric_limits<int>::max()), 5, "w_got", false, {},
            false},
    };
    for (const Shown& shown : cases) {
        openWith(shown.reply);
        EXPECT_EQ(openStage(), shown.stage) << shown.what;
        EXPECT_EQ(sprite(claim + "/Animation/Title"), shown.title) << shown.what;
        EXPECT_EQ(tappable(claim), shown.claimable) << shown.what;
        EXPECT_EQ(dots(), shown.dots) << shown.what;
        EXPECT_EQ(client().playerData.status().sign(), shown.flag) << shown.what;
        open(ModuleName::MAIN);
        wait(0.1);
    }
    openWith(month("1,0,1", 0));
    EXPECT_THAT(marked(), ElementsAre(1, 3));
    EXPECT_EQ(text(calendar + "SignAmount"), "本月已签到 2 天");
}

TEST_F(SignIn, AClaimIsForTheNextStageWhicheverTabIsOpen)
{
    play();
    openWith(month(signedFirst(30, 27), 1));
    EXPECT_EQ(openStage(), 2);
    // Tab 5 is open, yet the claim counts for stage 2, the next after the one claimed: stage 3
    // opens and dots 3 to 5 remain.
    tap(rewards + "Grid/Tab5");
    EXPECT_EQ(openStage(), 5);
    answer(ServerID::SignInSumRwd, DefaultData());
    tap(claim);
    wait(0.1);
    EXPECT_EQ(openStage(), 3);
    EXPECT_THAT(dots(), ElementsAre(3, 4, 5));

    answer(ServerID::SignInSumRwd, withCode(112));
    // The check below accepts a single notice, so the one from the first claim needs time to go.
    wait(2);
    tap(claim);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));
    EXPECT_EQ(openStage(), 3);
}

TEST_F(SignIn, ARefusedSignInAlwaysReadsAlreadySigned)
{
    play();
    openWith(month(signedFirst(30, 2), 0));
    answer(ServerID::SignInToday, withCode(120));
    tap(signButton);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("今日已签到"));
    // Unlike a successful signing, a refused one does not ask for the month again.
    EXPECT_THAT(sent(), ElementsAre("SignInToday"));
}

TEST_F(SignIn, TheCalendarFollowsTheServerClockThroughALeapFebruary)
{
    play();
    setClock(february29);
    openWith(month(signedFirst(29, 29), 0));
    EXPECT_TRUE(exists(calendar + "Days/Day29/SignInDay"));
    EXPECT_FALSE(exists(calendar + "Days/Day30/SignInDay"));
    // The cell for day 31 stays in the layout, although a day past the month's end has no
    // SignInDay in it.
    EXPECT_TRUE(visible(calendar + "Days/Day31"));
    EXPECT_EQ(marked().size(), 29u);
    EXPECT_EQ(sprite(signButton + "/Animation/Sign"), "Signed"); // the 29th is today

    open(ModuleName::MAIN);
    setClock(march1);
    openWith(month(signedFirst(31, 0), 0));
    EXPECT_EQ(text(calendar + "Days/Day31/SignInDay/Num"), "31");
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(sprite(signButton + "/Animation/Sign"), "Sign");
    // Today is unsigned and the flag is still false: it follows rewards ready to claim, as in the
    // table above, not the day's signing.
    EXPECT_FALSE(client().playerData.status().sign());
}

} // namespace
} // namespace annals

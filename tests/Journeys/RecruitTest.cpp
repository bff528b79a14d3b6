/*
 * Plays through the draw screen and the hero road with taps and simulated seconds, checking what
 * the client shows, what it holds and which requests it sends. A canned `answer` or a `delay` has
 * to be set before the tap that causes the request, and a bare `sent()` empties the request log so
 * that the next one lists only later requests. Several tests end by logging in again and comparing
 * `Holdings`, which catches a client whose own bookkeeping has drifted from the server's.
 * Conditions that taps cannot reach, such as a nearly full team, are written into the server's
 * world directly.
 */
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/HeroStory/Logic/HeroStoryControler.h"
#include "Game/Lucky/Logic/LuckyControler.h"
#include "Host/Widgets/Label.h"
#include "Records/Battle.pb.h"
#include "Records/Default.pb.h"
#include "Records/HeroCall.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/HeroStoryState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <algorithm>
#include <limits>

namespace annals {

/// What a fresh login must show as the client held it.
struct Holdings {
    // Kept sorted by `holdings`, because the defaulted comparison goes element by element and a
    // login may list the same heroes in another order.
    std::vector<std::int64_t> heroes;
    std::int64_t diamonds = 0;
    std::int64_t fragments = 0;

    bool operator==(const Holdings&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Holdings` and not move into the unnamed one below. It prints only the number of heroes, so two
// unequal holdings can read the same in a failure message.
void PrintTo(const Holdings& held, std::ostream* out)
{
    *out << held.heroes.size() << " heroes, " << held.diamonds << " diamonds, " << held.fragments << " fragments";
}

namespace {

// Prefixes that end in a slash take a child's name directly. `cards` and `chest` have no slash, as
// they are also looked up whole.
const std::string navigation = "ComMain(Clone)/Bottom/Panel2/Grid/";
const std::string lucky = "LuckyMain(Clone)/Mode/Top/Panel/";
const std::string goldPane = lucky + "goldPanel/";
const std::string diamondPane = lucky + "diamondPanel/";
const std::string slots = lucky + "convertHeroPanel/Slots/Grid/";
const std::string confirm = "CfmPanel(Clone)/MainPanel/";
const std::string cards = "LuckyHeroes/Grid";
const std::string chest = "chouBaoXiang(Clone)";

// The index goes into both the slot and the part: `slot(0, "heroGet")` ends in `Slot_0/heroGet_0`.
// Slots count from 0.
std::string slot(int i, std::string_view part)
{
    return fmt::format("{}Slot_{}/{}_{}", slots, i, part, i);
}

// Reads the client's data and not the screen, so it works whichever screen is open.
Holdings holdings(Driver& driver)
{
    Holdings held;
    for (const HeroData& hero : driver.client().teamData.getMyHeros())
        held.heroes.push_back(hero.heroid());
    std::ranges::sort(held.heroes);
    held.diamonds = driver.client().teamData.GetGem();
    // Prop 1061 is the fragments that the altar takes; the altar's `costNum` label is compared
    // with the same count.
    held.fragments = driver.client().propDataProxy.getPropNumByPropId(1061);
    return held;
}

/// Logs in again, and expects the heroes and currencies that the client held before.
void expectKeptOverLogin(Driver& driver)
{
    // Taken by value before the restart, since afterwards the driver answers with the newly
    // logged-in client.
    const Holdings before = holdings(driver);
    driver.restart();
    driver.enter();
    driver.wait(0.5);
    EXPECT_EQ(holdings(driver), before);
}

class Recruit : public Journey {
protected:
    void SetUp() override
    {
        play();
        // Opening the screen makes requests of its own. The `sent()` below drops them, so a test's
        // first check of the log sees only what that test caused.
        tap(navigation + "btn05");
        waitFor(goldPane + "oneBtn");
        sent();
    }

    // Leaves the client freshly logged in with the draw screen closed, so a test that goes on
    // afterwards has to open it again.
    void expectSameAfterLogin() { expectKeptOverLogin(*this); }

    // Does not wait after confirming, so the waits that follow in a test are measured from the
    // moment of the draw. The pane's tab must already be chosen.
    void draw(const std::string& pane, std::string_view button)
    {
        tap(pane + std::string(button));
        tap(confirm + "OkBtn");
    }

    // Counts active children only. A missing grid counts as no cards, so this can be asked before
    // the reveal and after the dismissal.
    int cardsShown() const
    {
        if (!exists(cards))
            return 0;
        return static_cast<int>(
            std::ranges::count_if(find(cards)->children(), [](const Ref<Node>& card) { return card->activeSelf(); }));
    }

    bool animating() { return client().hooks.luckyAnimating(); }

    // Has to be called before the screen opens, because opening it is what fetches the offer.
    void answerOffer(const std::vector<std::pair<int, int>>& heroes)
    {
        answer(ServerID::Lucky_PropConvertEty, offer(heroes));
    }

    // The order of the pairs becomes the order of the server's list, and a purchase names its hero
    // by the position in that list. A test that needs another day count sets it on the returned
    // message.
    static AltarExchangeMainData offer(const std::vector<std::pair<int, int>>& heroes)
    {
        AltarExchangeMainData data;
        for (const auto& [heroId, cost] : heroes) {
            // The message owns the new entry; the reference fills it in place.
            AltarExchangeData& entry = *data.add_herolist();
            entry.set_heroid(heroId);
            entry.set_count(cost);
            entry.set_status(0);
        }
        data.set_daycount(0);
        return data;
    }
};

TEST_F(Recruit, TheGoldTabComesFirstAndOnlyTheAltarShowsTheCountdown)
{
    EXPECT_TRUE(visible(goldPane + "oneBtn"));
    EXPECT_FALSE(visible(goldPane + "tenBtn"));
    EXPECT_EQ(text(goldPane + "oneCost"), "2000");
    EXPECT_EQ(text(goldPane + "dailyNum"), "0");
    EXPECT_FALSE(visible(lucky + "timeNum"));

    tap(lucky + "sltTab/cvtTab");
    EXPECT_TRUE(visible(lucky + "timeNum"));
    // The altar renews at five in the morning, so nineteen hours left puts the clock at about ten.
    // The pattern leaves ten seconds of play for the login and the taps.
    EXPECT_THAT(text(lucky + "timeNum"), testing::MatchesRegex("18:59:5[0-9]"));
    // Despite its name, this label shows the fragments held, not a price.
    EXPECT_EQ(text(lucky + "costNum"), std::to_string(client().propDataProxy.getPropNumByPropId(1061)));
    tap(lucky + "sltTab/diamondTab");
    EXPECT_EQ(text(diamondPane + "oneCost"), "200");
    EXPECT_EQ(text(diamondPane + "tenCost"), "2000");
    EXPECT_FALSE(visible(lucky + "timeNum"));
}

/// What the gold pane and its confirmation show for the day's count of gold draws.
struct GoldPrice {
    // Draws already made today. The confirmation names the next one, so 3 here goes with the
    // fourth draw.
    int dayCount;
    // The price doubles with each draw of the day: 2000, 4000, then 16000 after three and 32000
    // after four. The pane shortens 16000 to 16K but writes 4000 in full, while the confirmation
    // spells out both.
    std::string cost;
    std::string confirmation;
};

TEST_F(Recruit, EveryOpeningShowsTheGoldPriceAndCountOfTheServersDay)
{
    // The counts fall as well as rise from row to row, so a pane that kept the count of an earlier
    // opening would fail.
    for (const GoldPrice& day : {
             GoldPrice{3, "16K", "今日第 4 次金币招募，抽一次将会消耗金币：16000"},
             GoldPrice{1, "4000", "今日第 2 次金币招募，抽一次将会消耗金币：4000"},
             GoldPrice{0, "2000", "今日第 1 次金币招募，抽一次将会消耗金币：2000"},
             GoldPrice{4, "32K", "今日第 5 次金币招募，抽一次将会消耗金币：32000"},
         }) {
        SCOPED_TRACE(day.dayCount);
        // Leaves the screen first, as the count is fetched only when it opens again. The reply
        // must be in place before the tap on `btn05`.
        tap(navigation + "btn01");
        AltarExchangeMainData reply = offer({{14037, 80}});
        reply.set_daycount(day.dayCount);
        answer(ServerID::Lucky_PropConvertEty, reply);
        sent();
        tap(navigation + "btn05");
        waitFor(goldPane + "oneBtn");
        // One opening makes exactly one request, and both the price and the count come from its
        // reply.
        EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvertEty"));
        EXPECT_EQ(text(goldPane + "oneCost"), day.cost);
        EXPECT_EQ(text(goldPane + "dailyNum"), std::to_string(day.dayCount));
        tap(goldPane + "oneBtn");
        EXPECT_EQ(text(confirm + "text"), day.confirmation);
        // Cancelled so that no draw is made and no panel stays over the next row's taps.
        tap(confirm + "CancelBtn");
    }
}

TEST_F(Recruit, AScreenOpenedAgainAfterADrawShowsTheNextDrawsPrice)
{
    draw(goldPane, "oneBtn");
    // The card appears two seconds after the draw, so it is there to be dismissed by the next tap.
    wait(2.2);
    tap(cards + "/huamulan");
    tap(navigation + "btn01");
    wait(0.5);
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    EXPECT_EQ(text(goldPane + "oneCost"), "4000");
    EXPECT_EQ(text(goldPane + "dailyNum"), "1");
    tap(goldPane + "oneBtn");
    EXPECT_EQ(text(confirm + "text"), "今日第 2 次金币招募，抽一次将会消耗金币：4000");
    tap(confirm + "OkBtn");
    // The second draw moves the price on at once, from 4000 to 8000, with no wait for the reveal.
    EXPECT_EQ(text(goldPane + "oneCost"), "8000");
    // The log covers the whole test: a draw, the single fetch of the reopened screen, and the
    // second draw.
    EXPECT_THAT(sent(), ElementsAre("Lucky_MnyConvert 1", "Lucky_PropConvertEty", "Lucky_MnyConvert 1"));
}

TEST_F(Recruit, TheAltarsCountdownHoldsAtTheEndsOfTime)
{
    tap(lucky + "sltTab/cvtTab");
    for (const std::int64_t extreme :
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // Handed straight to the player data, without the server. Differences taken from the
        // largest or smallest 64-bit time can overflow, so the test asks only that the label stays
        // visible and filled, not for a certain text.
        client().playerData.sysDateSyn(withCode(0, extreme));
        wait(1);
        EXPECT_TRUE(visible(lucky + "timeNum"));
        EXPECT_FALSE(text(lucky + "timeNum").empty());
    }
}

TEST_F(Recruit, ATabChosenBeforeTheOfferArrivesIsFilledWhenItComes)
{
    // `SetUp` has already opened the screen with its offer. It is closed so that the delayed reply
    // belongs to a new opening.
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.5);
    // The tab is tapped and checked within this half second; the later wait of one second then
    // carries the test past the reply.
    delay(0.5);
    tap(navigation + "btn05");
    waitFor(lucky + "sltTab/cvtTab");
    tap(lucky + "sltTab/cvtTab");
    EXPECT_EQ(text(lucky + "timeNum"), "--");
    EXPECT_EQ(text(slot(0, "heroName")), "");
    // Until the offer comes, a slot is only its empty place: no card, price or button without a caption.
    for (const std::string_view part : {"Hero", "heroCost", "heroGet"})
        EXPECT_FALSE(visible(slot(0, part))) << part;
    wait(1);
    EXPECT_NE(text(slot(0, "heroName")), "");
    EXPECT_TRUE(visible(slot(0, "heroGet")));
    // Filling the altar must not switch the player back to the gold tab.
    EXPECT_FALSE(visible(goldPane + "oneBtn"));
}

TEST_F(Recruit, AGoldDrawAnsweredAtOnceRevealsItsHeroAtTheTwoSecondMark)
{
    tap(goldPane + "oneBtn");
    EXPECT_EQ(text(confirm + "text"), "今日第 1 次金币招募，抽一次将会消耗金币：2000");
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_MnyConvert 1"));
    // The count and the next price change as soon as the draw is answered, well before the hero is
    // shown.
    EXPECT_EQ(text(goldPane + "dailyNum"), "1");
    EXPECT_EQ(text(goldPane + "oneCost"), "4000");
    EXPECT_TRUE(animating());

    // The two waits bracket the reveal: at 1.9 seconds the chest is still there and the tabs take
    // no taps, at 2.1 the chest has given way to the card.
    wait(1.9);
    EXPECT_FALSE(tappable(lucky + "sltTab/cvtTab"));
    EXPECT_TRUE(exists(chest));
    EXPECT_EQ(cardsShown(), 0);
    wait(0.2);
    EXPECT_FALSE(exists(chest));
    EXPECT_TRUE(visible(goldPane + "openBox"));
    EXPECT_TRUE(exists(cards + "/huamulan"));
    wait(0.2);
    tap(cards + "/huamulan");
    EXPECT_FALSE(exists(cards));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(visible(goldPane + "closeBox"));
    // Dismissing the card must also use up the heroes waiting for their new-hero display.
    EXPECT_TRUE(client().heroDataProxy.newHeroList.empty());
    expectSameAfterLogin();
}

TEST_F(Recruit, ALateReplyIsRevealedWhenItComesAndOneAfterFiveSecondsNever)
{
    tap(lucky + "sltTab/diamondTab");
    // The reply comes at 3 seconds. At 2.5 the two-second mark has passed but there is nothing to
    // reveal, so the chest stays; at 3.2 the card is there.
    delay(3);
    draw(diamondPane, "oneBtn");
    wait(2.5);
    EXPECT_TRUE(exists(chest));
    EXPECT_EQ(cardsShown(), 0);
    wait(0.7);
    EXPECT_EQ(cardsShown(), 1);
    // Touches a bare point of the screen instead of the card, which has to dismiss the result too.
    touch({0, screenArea().bottom + 68});
    EXPECT_FALSE(exists(cards));

    // Six seconds is longer than the client waits. The input is still held at 4.9 seconds and
    // given back at 5.1, before the reply exists.
    delay(6);
    draw(diamondPane, "oneBtn");
    wait(4.9);
    EXPECT_FALSE(client().viewUtil.gameEventEnabled());
    wait(0.2);
    EXPECT_TRUE(client().viewUtil.gameEventEnabled());
    EXPECT_FALSE(exists(chest));
    EXPECT_TRUE(visible(diamondPane + "closeBox"));
    // The loading overlay covers the screen until the late reply, which is not shown.
    wait(1.5);
    EXPECT_FALSE(exists(cards));
    tap(lucky + "sltTab/goldTab");
    tap(lucky + "sltTab/diamondTab");
    // The new-hero displays wait until a later result is dismissed.
    EXPECT_TRUE(animating());

    // Replies come at once again, so this draw keeps to the usual two-second reveal.
    delay(0);
    draw(diamondPane, "oneBtn");
    wait(2.1);
    EXPECT_EQ(cardsShown(), 1);
    // The draw that was never shown still has to be in the client's holdings, because the login
    // brings its hero and its cost.
    expectSameAfterLogin();
}

TEST_F(Recruit, AnEarlierDrawsTimersLeaveTheNextDrawAlone)
{
    draw(goldPane, "oneBtn");
    wait(2.3);
    touch({0, screenArea().bottom + 68});
    // Counted from the first draw, the second starts at about 2.3 seconds and is answered at 5.8.
    // The first draw's five seconds end between the two, and must neither free the input nor
    // remove the chest.
    delay(3.5);
    draw(goldPane, "oneBtn");
    // The first draw's reply time-out falls now.
    wait(2.9);
    EXPECT_FALSE(client().viewUtil.gameEventEnabled());
    EXPECT_TRUE(exists(chest));
    // Now 3.7 seconds into the second draw: past its reply at 3.5 and still inside its own five
    // seconds.
    wait(0.8);
    EXPECT_EQ(cardsShown(), 1);
}

TEST_F(Recruit, TenDrawsMarkEveryCardOfAHeroThatIsNewAnywhereInTheReply)
{
    tap(lucky + "sltTab/diamondTab");
    tap(diamondPane + "tenBtn");
    EXPECT_EQ(text(confirm + "text"), "抽十次将会消耗钻石：2000");
    // Each entry is a hero and a flag for new. Hero 14037 comes once with 1 and once with 0, and
    // both cards must be marked. Hero 99999 gets no card, nor does the trailing comma, so four
    // entries make three cards.
    answer(ServerID::Lucky_MnyConvert, withCode(0, "14037:1,11001:0,99999:1,14037:0,"));
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_MnyConvert 4"));
    wait(2.6);
    // Stops the test here on a wrong count, as the names and marks below would then only repeat
    // the failure.
    ASSERT_EQ(cardsShown(), 3);
    const std::vector<Ref<Node>> shown = find(cards)->children();
    std::vector<std::string> names;
    std::vector<bool> marked;
    for (const Ref<Node>& card : shown) {
        names.push_back(card->name());
        // Looking up a missing child gives an empty reference, which turns into false.
        marked.push_back(static_cast<bool>(card->find("NewMark")));
    }
    EXPECT_THAT(names, ElementsAre("fuhao", "caogui", "fuhao"));
    EXPECT_THAT(marked, ElementsAre(true, false, true));
}

TEST_F(Recruit, ARefusedDrawSaysWhyAndEndsTheDraw)
{
    answer(ServerID::Lucky_MnyConvert, withCode(105));
    tap(lucky + "sltTab/diamondTab");
    draw(diamondPane, "oneBtn");
    // Far less than the two seconds of a reveal: a refusal ends the draw at once instead of
    // letting the chest play out.
    wait(0.2);
    EXPECT_THAT(messages(), Contains("血钻不足"));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(tappable(diamondPane + "oneBtn"));
    EXPECT_TRUE(visible(diamondPane + "closeBox"));
}

TEST_F(Recruit, TheClientChecksRoomAndBalanceBeforeItAsks)
{
    // Read before the call and captured by value, so the function run on the server does not reach
    // into the client.
    const std::int64_t teamId = client().playerData.GetRoleTeamId();
    server().run([teamId](standin::World& world) {
        const standin::Player player = world.player(teamId);
        // Leaves 1999 diamonds, one short of ten draws at 2000 but plenty for one at 200.
        player.pay(1003, player.count(1003) - 1999);
        // With 191 heroes, ten more would make 201, over the limit of 200, while a single draw
        // gives 192. Ten draws therefore fail on both room and balance, and the message about room
        // is the one expected.
        while (player.peekTeam().heros_size() < 191)
            player.grantHero(11001);
    });
    // The world was changed without the client's knowledge, so it has to log in again to load the
    // new figures.
    restart();
    enter();
    wait(0.5);
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/diamondTab");
    sent();

    tap(diamondPane + "tenBtn");
    EXPECT_THAT(messages(), Contains("目前可拥有的英雄数量最多为 200 个"));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    tap(diamondPane + "oneBtn");
    EXPECT_TRUE(exists("CfmPanel(Clone)"));
    tap(confirm + "CancelBtn");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Recruit, TooLittleGoldOrDiamondsSaysSoAndAsksNothing)
{
    const std::int64_t teamId = client().playerData.GetRoleTeamId();
    // Diamonds for nine single draws, and no gold: the idle income of a login stays below a gold draw.
    server().run([teamId](standin::World& world) {
        const standin::Player player = world.player(teamId);
        // Pays away all but nine single prices: 1800 diamonds at 200 each, which is below the 2000
        // for ten draws.
        player.pay(1003, player.count(1003) - 9 * world.constant("Team_Hero_Call_Diamonds"));
        player.pay(1002, player.count(1002));
    });
    restart();
    enter();
    wait(0.5);
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    sent();

    tap(goldPane + "oneBtn");
    EXPECT_THAT(messages(), ElementsAre("金币不足"));
    tap(lucky + "sltTab/diamondTab");
    tap(diamondPane + "tenBtn");
    EXPECT_THAT(messages(), Contains("钻石不足"));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    // Both shortages are found by the client itself, before any confirmation opens.
    EXPECT_THAT(sent(), IsEmpty());
    tap(diamondPane + "oneBtn");
    EXPECT_TRUE(exists("CfmPanel(Clone)")) << "one draw is paid for";
}

TEST_F(Recruit, ClosingTheScreenDuringADrawGivesTheInputBack)
{
    // The screen is closed at half a second, so the reply arrives when there is no longer a screen
    // to show it.
    delay(1);
    draw(goldPane, "oneBtn");
    wait(0.5);
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.1);
    EXPECT_FALSE(exists(chest));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(tappable(navigation + "btn05"));
    // Goes past both the reply and the two-second mark, so a reveal timer left running would have
    // put up its cards by now.
    wait(3);
    EXPECT_FALSE(exists(cards));
    // Closing the screen must not lose the result: the hero and the cost of the draw still count.
    expectSameAfterLogin();
}

TEST_F(Recruit, AnAltarPriceOfSixFiguresLeavesItsIconClear)
{
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.5);
    // A six-figure price and a five-figure one, prepared while the screen is closed so that the
    // next opening fetches them.
    answerOffer({{13036, 123456}, {13023, 99999}});
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    for (int i = 0; i < 2; ++i) {
        const Ref<Node> cost = find(slot(i, "heroCost"));
        // The label's bounds are local, so they are carried through its world transform before
        // being compared with the icon's area.
        const Rect number = cost->worldTransform().bounds(cost->require<Label>()->bounds());
        const Rect icon = node(slot(i, "heroCost") + "/Icon").area;
        // The number may grow to the left only as far as the icon's right edge.
        EXPECT_LE(icon.right, number.left) << text(slot(i, "heroCost"));
    }
}

TEST_F(Recruit, TheAltarSortsByQualityButBuysByTheServersOrderEveryTime)
{
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.5);
    // The positions in this list are what purchases send. Sorted, the two heroes numbered 15xxx
    // come first, then 14037 from position 4, then 13023 from position 0 and 13024 from position
    // 2.
    answerOffer({{13023, 30}, {15055, 200}, {13024, 30}, {15056, 200}, {14037, 5000}});
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    std::vector<std::string> names;
    names.reserve(5);
    for (int i = 0; i < 5; ++i)
        names.push_back(text(slot(i, "heroName")));
    EXPECT_THAT(names, ElementsAre("后羿", "孙武", "妇好", "花木兰", "荆轲"));
    // The card's own picture is its frame too, so that it looks right as it is pressed.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sprite(slot(i, "Hero")), sprite(slot(i, "Hero") + "/BG")) << names[static_cast<std::size_t>(i)];
    // The first and last slots hold heroes of different quality, so their frames must differ.
    EXPECT_NE(sprite(slot(0, "Hero")), sprite(slot(4, "Hero")));
    EXPECT_FALSE(visible(slot(5, "Hero")));
    EXPECT_FALSE(visible(slot(5, "heroGet")));

    // The third slot holds hero 14037 at 5000 fragments, more than the player has, so the client
    // refuses with a message.
    tap(slot(2, "heroGet"));
    EXPECT_THAT(messages(), Contains("时空碎片不足5000，招募失败"));
    sent();

    answer(ServerID::Lucky_PropConvert, withCode(0));
    scrollTo(slot(3, "heroGet"));
    tap(slot(3, "heroGet"));
    EXPECT_EQ(text(confirm + "text"), "招募 花木兰 需要消耗 30 时空碎片，确认招募吗？");
    tap(confirm + "OkBtn");
    // The fourth slot is hero 13023, first in the server's list, so position 0 is sent and not 3.
    EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvert 0"));
    wait(0.1);
    EXPECT_TRUE(visible(slot(3, "heroGot")));
    EXPECT_FALSE(visible(slot(3, "heroGet")));

    // A second showing sorts the list again; the server's order must not come from the sorted one.
    tap(lucky + "sltTab/goldTab");
    tap(lucky + "sltTab/cvtTab");
    answer(ServerID::Lucky_PropConvert, withCode(0));
    scrollTo(slot(4, "heroGet"));
    tap(slot(4, "heroGet"));
    tap(confirm + "OkBtn");
    // The fifth slot is hero 13024, at position 2 in the server's list. Positions taken from the
    // sorted list would have sent 4.
    EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvert 2"));
}

TEST_F(Recruit, RecruitingAtTheAltarSpendsFragmentsAndIsKeptOverALogin)
{
    tap(lucky + "sltTab/cvtTab");
    // Both the balance and the price are read before buying, as the expected balance is worked out
    // from them.
    const std::int64_t fragments = client().propDataProxy.getPropNumByPropId(1061);
    const std::string cost = text(slot(0, "heroCost"));
    tap(slot(0, "heroGet"));
    tap(confirm + "OkBtn");
    // The server's own offer is in play here, so the position sent is left open.
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("Lucky_PropConvert ")));
    wait(0.2);
    EXPECT_TRUE(visible(slot(0, "heroGot")));
    EXPECT_EQ(text(lucky + "costNum"), std::to_string(fragments - std::stoll(cost)));
    expectSameAfterLogin();
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    // The client has started afresh, so the mark can only come from the offer that the server
    // sends now.
    EXPECT_TRUE(visible(slot(0, "heroGot")));
}

using AltarRenewal = Recruit;

// The fixture is an alias of `Recruit`, so its setup runs here too, while the test is reported
// under a suite name of its own.
TEST_F(AltarRenewal, TheOfferIsFetchedOnceAsTheRenewalHourComesAndAShorterOneEmptiesTheRest)
{
    // Twenty seconds before five in the morning, the renewal hour.
    client().viewUtil.closeView(ModuleName::LUCK, true);
    restart();
    // In milliseconds: 1'718'139'600'000 is 21:00 UTC, five in the morning at UTC+8, and this is
    // 20'000 less. It must be set between the restart and the login that asks for the time.
    answer(ServerID::SysDateSyn, withCode(0, 1'718'139'580'000));
    enter();
    wait(0.5);
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    EXPECT_TRUE(visible(slot(8, "Hero")));
    sent();

    // The remaining time is in milliseconds and `wait` takes seconds. It is measured instead of
    // assumed, because the login and the taps have used up part of the twenty seconds.
    const double untilRenewal = static_cast<double>(client().GetCtrl<LuckyControler>().getRemainTime()) / 1000;
    // With less time left, the wait below could start too late or even be negative.
    ASSERT_GT(untilRenewal, 5);
    wait(untilRenewal - 0.7);
    // The countdown rounds up: 0.7 seconds left still shows as one.
    EXPECT_EQ(text(lucky + "timeNum"), "00:00:01");
    EXPECT_THAT(sent(), IsEmpty());
    // Prepared only now, after the log was seen to be empty, so that the renewal's fetch is the
    // request that receives it.
    answerOffer({{13023, 30}, {13024, 30}});
    wait(0.3);
    // With 0.4 seconds still to go the request is already out, so the fetch comes just ahead of
    // the hour.
    EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvertEty"));
    wait(0.5);
    // A tenth of a second past the hour the countdown runs towards the next day, again rounded up.
    EXPECT_EQ(text(lucky + "timeNum"), "24:00:00");
    EXPECT_TRUE(visible(slot(1, "heroGet")));
    // At least nine slots were filled before and the new offer has two, so the third must lose its
    // card and both of its buttons.
    EXPECT_FALSE(visible(slot(2, "Hero")));
    EXPECT_FALSE(visible(slot(2, "heroGot")));
    EXPECT_FALSE(visible(slot(2, "heroGet")));
    // Time enough for a repeated fetch to show itself if the renewal were noticed more than once.
    wait(5);
    EXPECT_THAT(sent(), IsEmpty());
}

const std::string road = "HeroStoryMain(Clone)/Mode/Top/Panel/";
const std::string levels = road + "subPanel/";
const std::string rewards = road + "rwdPanel/Frame/";

// Cards count from 1, unlike the altar's slots.
std::string card(int i, std::string_view part)
{
    return fmt::format("{}cardPanel/Scroll/List/Card{}/{}", road, i, part);
}

// The first row has no number and the others lag by one: level 1 is `SubCard`, level 2 is
// `SubCard_1`.
std::string level(int i, std::string_view part = "Btn")
{
    return fmt::format("{}Rows/SubCard{}/{}", levels, i == 1 ? std::string() : fmt::format("_{}", i - 1), part);
}

/// The hero road on a Wednesday, when the first road is open and the second is not.
class HeroRoad : public Journey, public Object {
protected:
    // Leaves the road closed, so that a test can first change the server's state or the clock.
    void SetUp() override { play(); }

    // `shown` is what proves the screen ready: the first card normally, or the levels panel when
    // the road reopens on a challenged road.
    void openRoads(const std::string& shown = card(1, "Body"))
    {
        open(ModuleName::HEROSTORY);
        waitFor(shown);
        sent();
    }

    // Appends a progress record on the server, so call it once per road and before `openRoads`. No
    // new login is needed, as the screen shows the state when it opens.
    void setLevel(int roadId, int reached)
    {
        const std::int64_t teamId = client().playerData.GetRoleTeamId();
        server().run([=](standin::World& world) {
            standin::RoadProgress& progress = *world.player(teamId).state<standin::HeroStoryState>().add_roads();
            progress.set_roadid(roadId);
            progress.set_level(reached);
        });
    }

    // Needs the rewards window to have been opened; unlike `cardsShown`, it does not allow for a
    // missing grid.
    int rewardsShown() const
    {
        return static_cast<int>(std::ranges::count_if(
            find(rewards + "Scroll/Grid")->children(), [](const Ref<Node>& item) { return item->activeSelf(); }));
    }

    // Looked up on each call, so that a restart cannot leave a test with the controller of the
    // earlier client.
    HeroStoryControler& controller() { return client().GetCtrl<HeroStoryControler>(); }
};

TEST_F(HeroRoad, ACardOpensOnlyOnItsDaysAndPreviewsItsRewards)
{
    openRoads();
    EXPECT_EQ(text(card(1, "Name")), "商旅之路");
    EXPECT_EQ(text(card(1, "Days")), "每周一、三、五、日开放挑战");
    EXPECT_EQ(text(card(1, "Tries")), "2/2");
    tap(card(2, "Body"));
    EXPECT_THAT(messages(), Contains("每周二、四、六、日开放挑战"));
    EXPECT_FALSE(visible(levels));

    tap(card(1, "RwdBtn"));
    EXPECT_EQ(rewardsShown(), 3);
    EXPECT_EQ(text(rewards + "Scroll/Grid/PropItem(Clone)/Num"), "");
    tap(rewards + "closeBtn");
    EXPECT_FALSE(visible(rewards));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(HeroRoad, AChallengeSpendsATryAndTheRoadReopensOnItAfterTheFight)
{
    // Stands in for the battle: notes whether the challenge's reply had come before its fight.
    std::vector<bool> fights;
    // The callback writes to a local vector by reference, so the push must arrive while this
    // test's body is still running.
    client().network.onPush<BattleData>(
        ServerID::PKFight, owned([&](const BattleData&) { fights.push_back(controller().isBtnChallenge); }));
    openRoads();
    tap(card(1, "Body"));
    EXPECT_EQ(text(levels + "Title/Text"), "商旅之路");
    EXPECT_EQ(text(level(1, "Btn/Text")), "挑 战");
    EXPECT_EQ(text(level(1, "LevelName")), "简单");
    // The second difficulty stays locked until the first has been cleared.
    EXPECT_FALSE(tappable(level(2)));

    tap(level(1));
    // The road's id and the difficulty are joined by the Ω sign.
    EXPECT_THAT(sent(), ElementsAre("HeroStoryChge 1001Ω1"));
    wait(0.1);
    EXPECT_EQ(text(levels + "chgeNum"), "1/2");
    EXPECT_TRUE(controller().isBtnChallenge);
    // A single entry proves a single fight, and its value that the reply had set the flag before
    // the fight was pushed.
    EXPECT_THAT(fights, ElementsAre(true));

    // The fight's screen takes the road's place, and leaving it opens the road again.
    client().viewUtil.closeView(ModuleName::HEROSTORY);
    wait(0.5);
    openRoads(levels);
    EXPECT_EQ(text(levels + "Title/Text"), "商旅之路");
    EXPECT_EQ(text(levels + "chgeNum"), "1/2");
    // Reopening on the challenged road uses the flag up, so it cannot steer a later opening.
    EXPECT_FALSE(controller().isBtnChallenge);

    expectKeptOverLogin(*this);
    openRoads();
    // A new login starts at the cards again: the spent try is kept by the server, the place on the
    // screen is not.
    EXPECT_FALSE(visible(levels));
    EXPECT_EQ(text(card(1, "Tries")), "1/2");
}

TEST_F(HeroRoad, SweepsPayClearedDifficultiesUntilTheTriesAreBoughtBack)
{
    // Reaching level 3 means that 1 and 2 are cleared and can be swept, 3 is the next to
    // challenge, and 4 and 5 are locked.
    setLevel(1001, 3);
    openRoads();
    tap(card(1, "Body"));
    std::vector<std::string> captions;
    std::vector<bool> live;
    for (int i = 1; i <= 5; ++i) {
        captions.push_back(text(level(i, "Btn/Text")));
        live.push_back(tappable(level(i)));
    }
    EXPECT_THAT(captions, ElementsAre("扫 荡", "扫 荡", "挑 战", "挑 战", "挑 战"));
    EXPECT_THAT(live, ElementsAre(true, true, true, false, false));

    // With both tries left the reset is refused, before any price is mentioned.
    tap(levels + "resetBtn");
    EXPECT_THAT(messages(), Contains("今日剩余次数不为零，不能重置"));
    tap(level(2));
    EXPECT_THAT(sent(), ElementsAre("HeroStoryQuickGame 1001Ω2"));
    wait(0.1);
    EXPECT_EQ(rewardsShown(), 3);
    EXPECT_EQ(text(levels + "chgeNum"), "1/2");
    // The rewards window has to be closed before the next level can be tapped.
    tap(rewards + "closeBtn");
    tap(level(1));
    wait(0.1);
    tap(rewards + "closeBtn");
    EXPECT_EQ(text(levels + "chgeNum"), "0/2");
    sent();
    // The tries stand at zero, and the client refuses the sweep without asking the server.
    tap(level(1));
    EXPECT_THAT(messages(), Contains("今日剩余次数不足"));
    EXPECT_THAT(sent(), IsEmpty());

    tap("HeroStoryMain(Clone)/Mode/Bottom/Panel/BtnBack");
    EXPECT_EQ(text(card(1, "Tries")), "0/2");
    tap(card(1, "Body"));
    // Read just before the reset, so the difference of 50 below is the reset's price alone.
    const std::int64_t diamonds = client().teamData.GetGem();
    tap(levels + "resetBtn");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "重置次数需要消耗 50 钻石，是否确定重置");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    EXPECT_THAT(sent(), ElementsAre("HeroStoryReset 1001"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("重置成功"));
    EXPECT_EQ(text(levels + "chgeNum"), "2/2");
    EXPECT_EQ(client().teamData.GetGem(), diamonds - 50);
    // The tries are back, so the same tap that was refused above sends its request again.
    tap(level(1));
    EXPECT_THAT(sent(), ElementsAre("HeroStoryQuickGame 1001Ω1"));

    expectKeptOverLogin(*this);
}

TEST_F(HeroRoad, OnASundayEveryRoadThatNamesSundayOpensAndTheOthersDoNot)
{
    // The client's clock comes from the server, here on Sunday 16 June 2024.
    restart();
    // Has to stand between the restart and the login, which is when the client asks for the time.
    answer(ServerID::SysDateSyn, withCode(0, 1'718'503'200'000));
    enter();
    wait(0.5);
    openRoads();
    drag(road + "cardPanel/Scroll", {-300, 0});
    wait(1);
    // Makes sure that the drag brought the third road into place; the taps below would otherwise
    // test another card.
    ASSERT_EQ(text(card(3, "Name")), "铸剑之路");
    tap(card(3, "Body"));
    EXPECT_THAT(messages(), Contains("每周一、四、六开放挑战"));
    EXPECT_FALSE(visible(levels));
    // The second road names Sunday among its days and opens, while the third names only Monday,
    // Thursday and Saturday.
    tap(card(2, "Body"));
    EXPECT_TRUE(visible(levels));
    EXPECT_EQ(text(levels + "Title/Text"), "求学之路");

    // Four cards serve all five roads.
    tap("HeroStoryMain(Clone)/Mode/Bottom/Panel/BtnBack");
    drag(road + "cardPanel/Scroll", {-600, 0});
    wait(1);
    std::vector<std::string> names;
    // The cards are reused as the list scrolls, so the fifth road may sit on whichever card was
    // free. The test therefore asks only that one of them shows it.
    for (int i = 1; i <= HeroStoryView::cardCount; ++i)
        names.push_back(text(card(i, "Name")));
    EXPECT_THAT(names, Contains("群英之路"));
}

} // namespace
} // namespace annals

/*
 * Drives the events screen as a player would, by tapping, dragging and typing on nodes named by
 * path, then checks what is drawn, which messages appear and which requests go out. The tests
 * share one fixture that starts the game, opens the screen and discards the requests made so far.
 * From there a test scripts the server's replies, pushes a new list of events or changes the
 * server's world, and opens a tab to make its pane ask for its state. A scripted reply must be in
 * place before the tab or push that asks for it.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Host/Host.h"
#include "Host/Scene/Panel.h"
#include "Records/Active.pb.h"
#include "Records/Default.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <functional>
#include <tuple>

namespace annals {
namespace {

const std::string strip = "ActivityMain(Clone)/Mode/Top/Panel/ActivityTag/ScrollViewBG/Scroll View";
const std::string tabs = strip + "/Panel/Grid/";
const std::string lower = "ActivityMain(Clone)/Mode/Bottom/Panel/";
/// The open pane is the one visible copy of its template.
const std::string ladderRows = "ScrollViewBG/Scroll View/Panel/Grid/";

// Takes the number of a pane's template, which is not always the event's id: event 12 is shown in
// pane(1). The path ends in a slash, so callers append a child's name directly.
std::string pane(int content)
{
    return lower + "ActivityContent_" + std::to_string(content) + "(Clone)/";
}

// Builds the server's list in the order given, which is also the order of the tabs. An event with
// an empty config gets no config message at all, rather than one that holds an empty string.
GameActiveMain eventsOf(std::initializer_list<std::pair<int, std::string_view>> events)
{
    GameActiveMain list;
    for (const auto& [id, config] : events) {
        GameActiveData& event = *list.add_activelist();
        event.set_id(id);
        if (!config.empty())
            event.mutable_config()->set_config(std::string(config));
    }
    return list;
}

class Activity : public Journey {
protected:
    // Must come first in a test. The closing sent() empties the record of requests, so that a
    // later ElementsAre sees only what the test itself caused.
    void openEvents()
    {
        play();
        open(ModuleName::ACT);
        wait(0.1);
        sent();
    }

    /// A tab that the strip hides is brought into view with its arrows, or else dragged there, as a player would.
    void openTab(int actId)
    {
        const std::string tab = tabs + "Act_" + std::to_string(actId);
        // Each arrow is tapped at most once, and only while it is shown and the tab is still out
        // of reach; a tab already in view leaves the strip where it is.
        for (const char* arrow : {"BtnShiftLeft", "BtnShiftRight"})
            if (!tappable(tab) && visible(lower + arrow))
                tap(lower + arrow);
        if (!tappable(tab)) {
            const std::string frame = strip.substr(0, strip.rfind('/')); // the view moves as it scrolls; not its frame
            // The drag is the distance from the tab back to the frame: a tab 500 to the right of
            // it gives -500, which pulls the strip left until the tab lies at the frame.
            drag(frame, {find(frame)->worldPosition().x - find(tab)->worldPosition().x, 0});
            wait(1);
        }
        tap(tab);
        wait(0.1);
    }

    /// Replaces the list of running events, as a reply to the request that a push brings.
    void changeEvents(const GameActiveMain& events)
    {
        // The reply is set before the push, because the push makes the client ask for the list at
        // once.
        answer(ServerID::Act_AllData, events);
        push(ServerID::ActNewData, "");
        wait(0.1);
    }

    // Returns the active tabs in child order, so a test that compares with ElementsAre checks
    // their order as well as their presence. The selection mark is skipped, as it is no tab.
    std::vector<std::string> tabNames()
    {
        std::vector<std::string> names;
        for (const Ref<Node>& tab : find(tabs)->children())
            if (tab->activeSelf() && tab->name() != "tabSlt")
                names.push_back(tab->name());
        return names;
    }

    // Gold and diamonds are read from the team's totals and other items from the bag, so a test
    // can measure a payment in the same way whatever the item is.
    std::int64_t held(std::int64_t itemId)
    {
        if (itemId == gold)
            return client().teamData.GetGold();
        if (itemId == diamonds)
            return client().teamData.GetGem();
        return client().propDataProxy.getPropNumByPropId(itemId);
    }

    // These ids also appear as plain text in the event configurations, as in "0:1:1003=5" for five
    // diamonds.
    static constexpr std::int64_t gold = 1002;
    static constexpr std::int64_t diamonds = 1003;
};

TEST_F(Activity, OpensOnTheGiftCodesWithATabForEachKnownEvent)
{
    openEvents();
    EXPECT_EQ(sprite(tabs + "Act_0/Sprite"), "Act_0");
    EXPECT_TRUE(visible(tabs + "Act_0/tabSlt"));
    EXPECT_TRUE(visible(pane(0) + "BtnComfirm"));
    EXPECT_THAT(tabNames(),
        ElementsAre("Act_0", "Act_1", "Act_4", "Act_2", "Act_3", "Act_9", "Act_10", "Act_6", "Act_7", "Act_8", "Act_12",
            "Act_5"));
    wait(1.1);
    EXPECT_EQ(host().sound.music(), "activity");

    // 11 and a kind that this client does not know get no tab; 12 opens the login ladder with its own id.
    changeEvents(eventsOf({{1, "0:1:1003=5"}, {11, ""}, {99, ""}, {12, "0:2:1002=9"}, {2, "0:1:1062=1"}}));
    // The tabs follow the list, 1, 12, 2, and not the ids. The gift codes' tab stands before them
    // although the list does not name it.
    EXPECT_THAT(tabNames(), ElementsAre("Act_0", "Act_1", "Act_12", "Act_2"));
    EXPECT_THAT(sent(), ElementsAre("Act_AllData", "Act_LoginRwd_Ety 1")); // the gift codes give way to the first
    openTab(12);
    EXPECT_THAT(sent(), ElementsAre("Act_LoginRwd_Ety 12"));
    // The second field of "0:2:1002=9" is the target, here day 2. The request carried event id 12,
    // yet the row is drawn in the pane of event 1.
    EXPECT_EQ(text(pane(1) + ladderRows + "ContentBase(Clone)/Condition"), "登陆第 2 天");
}

// One claim to make: where to tap, what must be sent, what the player is told and how the holdings
// change.
struct Claim {
    const char* what;
    int actId;
    // The path's last part is also replaced by "complete" to find the mark that takes the button's
    // place, so the two must be siblings.
    std::string button;
    // The request's name, then its arguments joined by Ω: event id and row, so "Act_Diamond_Get
    // 3Ω1" claims the second row of event 3.
    std::string request;
    std::string done;
    // The item whose count is compared before and after; for the hero exchange it is the token
    // spent, not the hero gained.
    std::int64_t itemId;
    // The signed change in that count, negative where the claim costs something.
    std::int64_t paid;
};

TEST_F(Activity, EachKindClaimsWithItsRequestAndFillsTheBag)
{
    openEvents();
    const std::string row = ladderRows + "ContentBase(Clone)";
    const std::string exchangeRow = "ScrollViewBG/Scroll View/Panel/Grid/ContentBase(Clone)";
    const Claim claims[] = {
        {"arena", 2, pane(2) + row + "[0]/BtnObtain", "Act_Arena_Get 2Ω0", "操作成功", 1062, 10},
        {"diamond recruits", 3, pane(3) + row + "[1]/BtnObtain", "Act_Diamond_Get 3Ω1", "操作成功", 1007, 1},
        {"friends' gifts", 9, pane(9) + row + "[1]/BtnObtain", "Act_FriendGift_Get 9Ω1", "操作成功", gold, 20000},
        {"mine monsters", 10, pane(10) + row + "[1]/BtnObtain", "Act_ExploreFightBoss_Get 10Ω1", "操作成功", 1011, 2},
        {"login", 1, pane(1) + row + "[0]/BtnObtain", "Act_LoginRwd_Get 1Ω0", "操作成功", diamonds, 50},
        {"idle-play set", 7, pane(7) + "BtnObtain", "Act_Exchange_Get 7Ω0", "领取成功！", 2070, 1},
        // Last, as the new hero takes the screen.
        {"hero exchange", 6, pane(6) + exchangeRow + "[3]/BtnObtain", "Act_Exchange_Get 6Ω3", "操作成功", 2065, -30},
    };
    for (const Claim& claim : claims) {
        openTab(claim.actId);
        // Drops the request that opening the tab sent, so that the claim's own request stands
        // alone below.
        sent();
        const std::int64_t before = held(claim.itemId);
        // A row may lie below the visible part of its list, where a tap would not reach its
        // button.
        scrollTo(claim.button);
        tap(claim.button);
        EXPECT_THAT(sent(), ElementsAre(claim.request)) << claim.what;
        wait(0.1);
        EXPECT_THAT(messages(), Contains(claim.done)) << claim.what;
        EXPECT_FALSE(visible(claim.button)) << claim.what;
        // For ".../ContentBase(Clone)[0]/BtnObtain" this looks for
        // ".../ContentBase(Clone)[0]/complete".
        EXPECT_TRUE(visible(claim.button.substr(0, claim.button.rfind('/')) + "/complete")) << claim.what;
        EXPECT_EQ(held(claim.itemId) - before, claim.paid) << claim.what;
        // Six of the seven cases expect the same text, so a message left over from one claim could
        // pass for that of the next.
        wait(2);
    }
}

TEST_F(Activity, AnExchangeShowsWhatIsLeftOfItsTokenAndTheIdleSetCountsDown)
{
    openEvents();
    openTab(7);
    const std::string pieces = pane(7) + "ScrollViewBG/ScrollView/Panel/Grid/PropItemNPBase_";
    const std::int64_t firstPiece = held(2066);
    // Without a piece in the bag the exchange could not take one, and the count of one less would
    // mean nothing.
    ASSERT_GT(firstPiece, 0);
    EXPECT_EQ(text(pieces + "1/Label"), std::to_string(firstPiece) + "/1");
    tap(pane(7) + "BtnObtain");
    wait(0.1);
    EXPECT_EQ(text(pieces + "1/Label"), std::to_string(firstPiece - 1) + "/1");
    // Piece 1 is item 2066 and piece 4 is item 2069. The count is read after the exchange, so the
    // label must show the new number here too.
    EXPECT_EQ(text(pieces + "4/Label"), std::to_string(held(2069)) + "/1");

    // Rows 1 to 3 take one token and rows 4 to 6 the other: an exchange in the first group shows the first token's
    // new count on its own three rows only.
    openTab(6);
    const std::string rows = pane(6) + "ScrollViewBG/Scroll View/Panel/Grid/ContentBase(Clone)";
    // Kept as text from before the exchange, to prove later that the second group's rows were not
    // redrawn with the other token's count.
    const std::string second = text(rows + "[3]/Progress");
    EXPECT_EQ(second, "拥有道具个数：" + std::to_string(held(2065)));
    const std::int64_t before = held(2064);
    tap(rows + "[1]/BtnObtain");
    // Contains, not ElementsAre, because the requests sent since the screen opened have not been
    // cleared.
    EXPECT_THAT(sent(), Contains("Act_Exchange_Get 6Ω1"));
    wait(0.1);
    // If the token count had not dropped, labels that were never refreshed would pass the checks
    // below.
    ASSERT_LT(held(2064), before);
    for (const int row : {0, 1, 2})
        EXPECT_EQ(text(rows + "[" + std::to_string(row) + "]/Progress"), "拥有道具个数：" + std::to_string(held(2064)));
    for (const int row : {3, 4, 5})
        EXPECT_EQ(text(rows + "[" + std::to_string(row) + "]/Progress"), second);
}

TEST_F(Activity, AGiftCodeIsSentWithoutSeparatorsAndPaysOnlyOnce)
{
    openEvents();
    const std::int64_t before = held(1007);
    type(pane(0) + "FG/InputArea", "XINSHOU888");
    tap(pane(0) + "BtnComfirm");
    EXPECT_THAT(sent(), ElementsAre("Act_CDKEY_Get XINSHOU888"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取成功，请于背包中查看！"));
    EXPECT_EQ(held(1007) - before, 2);

    wait(2);
    // The code is still in the field, so this sends the same one again; the refusal must not clear
    // what the player typed.
    tap(pane(0) + "BtnComfirm");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取失败！"));
    EXPECT_EQ(text(pane(0) + "FG/InputArea"), "XINSHOU888");

    wait(2);
    // Clears the repeated attempt's request before the next code is checked.
    sent();
    // Ω separates the arguments of a request, so one typed inside a code would split it in two; it
    // is taken out and QINGSHI is sent.
    type(pane(0) + "FG/InputArea", "QINGΩSHI");
    tap(pane(0) + "BtnComfirm");
    EXPECT_THAT(sent(), ElementsAre("Act_CDKEY_Get QINGSHI"));
    wait(2);
    // An empty field is sent as well, as a request without arguments, and it is the reply that
    // brings the refusal.
    type(pane(0) + "FG/InputArea", "");
    tap(pane(0) + "BtnComfirm");
    EXPECT_THAT(sent(), ElementsAre("Act_CDKEY_Get"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("领取失败！"));
}

TEST_F(Activity, TheRedPacketShowsTheOpenDropAndSendsEveryGrab)
{
    openEvents();
    openTab(4);
    EXPECT_THAT(sent(), ElementsAre("Act_RedPacket_Ety 4"));
    EXPECT_EQ(text(pane(4) + "Night/Tip"), "时辰未到");
    // The tap sends its request even while the tip says that the hour has not come; the message
    // appears once the reply is in.
    tap(pane(4) + "BtnRob");
    EXPECT_THAT(sent(), ElementsAre("Act_RedPacket_Get 4"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("尚未开放"));

    RedPacketActiveMain second;
    second.set_step(1);
    // The pane asks for its state when its tab opens, so the new step shows only after leaving for
    // another tab and coming back. Step 1 opens the later drop and leaves the night one closed.
    answer(ServerID::Act_RedPacket_Ety, second);
    openTab(2);
    openTab(4);
    EXPECT_EQ(text(pane(4) + "Night/Tip"), "时辰未到");
    EXPECT_EQ(text(pane(4) + "LateNight/Tip"), "抢红包啦！");
}

TEST_F(Activity, TheCollectionMarksTheHeroesHeldAndPaysWhenAllAreThere)
{
    openEvents();
    CollectActiveMain some;
    some.set_gifts(0);
    // Pairs of hero and count, with an empty pair in the middle that must be skipped. The pane's
    // heroes are 14042, 14043, 14045 and 14046, so the second and fourth are marked; a count of 2
    // marks a hero just as 1 does.
    some.set_source("14043=1;;14046=2");
    answer(ServerID::Act_Collect_Ety, some);
    openTab(8);
    sent();
    const std::string marks = pane(8) + "ScrollViewBG/ScrollView/Panel/Grid/PropItemNPBase(Clone)";
    std::vector<std::string> shown;
    shown.reserve(4);
    for (int index = 0; index < 4; ++index)
        shown.push_back(sprite(marks + "[" + std::to_string(index) + "]/Sprite/Situation(Clone)"));
    EXPECT_THAT(shown, ElementsAre("act_CollectNo", "act_CollectYes", "act_CollectNo", "act_CollectYes"));

    tap(pane(8) + "BtnObtain");
    EXPECT_THAT(sent(), ElementsAre("Act_Collect_Get 8Ω0"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));
    // A refused claim leaves the button, so the player can try again later.
    EXPECT_TRUE(visible(pane(8) + "BtnObtain"));
}

TEST_F(Activity, TheCollectionPaysOnceTheFourAreHeld)
{
    openEvents();
    // The heroes are granted in the server's world, since the server decides the claim. Those
    // already held are passed over, so none is doubled.
    server().run([](standin::World& world) {
        const standin::Player player = *world.playerNamed("青史客");
        for (const int heroId : {14042, 14043, 14045, 14046})
            if (std::ranges::count(player.peekTeam().heros(), heroId, &HeroData::heroid) == 0)
                player.grantHero(heroId);
    });
    // Each hero never owned before is shown on the hero card, over the events.
    wait(0.1);
    // At most four cards can come, and fewer if some heroes were owned before, so the loop also
    // ends once no card is open.
    for (int shown = 0; shown < 4 && isOpen(ModuleName::HP); ++shown)
        tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(0.1);
    // A card still open would lie over the tabs and catch the taps that follow.
    EXPECT_FALSE(isOpen(ModuleName::HP));
    openTab(8);
    EXPECT_THAT(sent(), ElementsAre("Act_Collect_Ety 8"));
    tap(pane(8) + "BtnObtain");
    EXPECT_THAT(sent(), ElementsAre("Act_Collect_Get 8Ω0"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("领取成功！"));
    EXPECT_TRUE(visible(pane(8) + "complete"));
    // The reward is itself a hero, and it must have joined the client's team exactly once.
    const auto& heroes = client().teamData.team().heros();
    EXPECT_EQ(std::ranges::count(heroes, 15064, &HeroData::heroid), 1);
}

TEST_F(Activity, AnEventsChangeReloadsTheOpenPaneOrLeavesAnEndedEvent)
{
    openEvents();
    openTab(3);
    sent();
    // The node itself is kept, so that the comparison after the push tells a row that was updated
    // from one that was built anew.
    const Ref<Node> firstRow = find(pane(3) + ladderRows + "ContentBase(Clone)");
    push(ServerID::ActNewData, "");
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("Act_AllData", "Act_Diamond_Ety 3"));
    EXPECT_EQ(find(pane(3) + ladderRows + "ContentBase(Clone)"), firstRow); // the rows stay, with new progress
    // The count is not cut off at the target: 12 stands against a target of 1.
    EXPECT_EQ(text(pane(3) + ladderRows + "ContentBase(Clone)/Progress"), "进度：12/1");

    // Event 3 is gone from this list, so the screen moves to the first event in it, 9, and the old
    // pane is removed rather than hidden.
    changeEvents(eventsOf({{9, "0:1:1005=5"}, {2, "0:1:1062=1"}}));
    EXPECT_TRUE(exists(pane(9) + ladderRows + "ContentBase(Clone)"));
    EXPECT_FALSE(exists(pane(3)));
    EXPECT_THAT(sent(), Contains("Act_FriendGift_Ety 9"));

    // With no event left, the gift codes come back.
    changeEvents(eventsOf({{11, ""}}));
    EXPECT_TRUE(visible(pane(0) + "BtnComfirm"));
    EXPECT_THAT(tabNames(), ElementsAre("Act_0"));
}

TEST_F(Activity, MalformedConfigurationsShowOnlyTheRowsThatHold)
{
    openEvents();
    // Each configuration comes with the number of rows it should show. Rows are split at commas
    // and read as index:target:rewards. In the third case rows 1 and 2 fail and rows 0 and 3
    // remain, so 2; in the fourth only the row with target 2 holds, so 1.
    const std::pair<std::string_view, int> cases[] = {
        {"", 0}, {"0:1:1003", 0},                           // no "=": not all four levels
        {"0:1:1003=5,1:x:1003=5,2:3,3:4:1002=1", 2},        // a target that is no number, a row without rewards
        {" , 0 : 2 : 1003 = 5 ; junk ,:::=", 1},            // blanks and a reward without a count
        {"0:1:1003=5,1:2:1003=6,2:3:1003=7,3:4:1003=8", 4}, // more rows than the server has states for
    };
    for (const auto& [config, rows] : cases) {
        changeEvents(eventsOf({{2, config}}));
        // The new list has already opened pane 2; leaving it makes the later openTab(2) ask again
        // and receive the progress set below.
        openTab(0);
        ArenaActiveMain progress;
        progress.set_count(2);
        // One state for each row, 0 for open and 1 for claimed. With a count of 2, row 0 can be
        // claimed, row 1 is already done, and rows 2 and 3 have no state.
        progress.set_gifts("0,1");
        answer(ServerID::Act_Arena_Ety, progress);
        openTab(2);
        int shown = 0;
        // Rows that are not in use can remain as inactive children, so only the active ones are
        // counted.
        for (const Ref<Node>& row : find(pane(2) + "ScrollViewBG/Scroll View/Panel/Grid")->children())
            shown += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, rows) << config;
    }
    // The rows past the server's states count as claimed.
    EXPECT_TRUE(visible(pane(2) + ladderRows + "ContentBase(Clone)[0]/BtnObtain"));
    EXPECT_TRUE(visible(pane(2) + ladderRows + "ContentBase(Clone)[1]/complete"));
    EXPECT_TRUE(visible(pane(2) + ladderRows + "ContentBase(Clone)[3]/complete"));
}

TEST_F(Activity, ARowShowsFiveRewardsWholeBeforeItsButton)
{
    openEvents();
    changeEvents(eventsOf({{2, "0:3:1003=999999;1002=99999;1001=5;1004=5;1005=5"}}));
    openTab(2);
    const std::string row = pane(2) + ladderRows + "ContentBase(Clone)[0]/";
    // Inside this test the name means the row's strip of rewards and hides the constant for the
    // strip of tabs.
    const Rect strip = node(row + "Scroll View").area;
    const Ref<Node> rewards = find(row + "Scroll View/Panel/Grid");
    int shown = 0;
    for (const Ref<Node>& reward : rewards->children()) {
        if (!reward->activeSelf())
            continue;
        // The index runs over the active rewards together, which fits only while they share one
        // name. It is raised here, so a failure reports the reward counting from 1.
        const Rect area =
            node(row + "Scroll View/Panel/Grid/" + reward->name() + "[" + std::to_string(shown++) + "]").area;
        EXPECT_LE(area.right, strip.right) << shown;
    }
    // Also makes sure that the loop has measured something, as it would pass on an empty strip.
    EXPECT_EQ(shown, 5);
    EXPECT_LT(strip.right, node(row + "BtnObtain").area.left);
}

TEST_F(Activity, TheSealOfAClaimedRewardStaysBetweenItAndTheFrame)
{
    openEvents();
    ExchangeActiveMain idled;
    idled.set_source(",1");
    CollectActiveMain gathered;
    gathered.set_gifts(1);
    // The two replies are of different types, so each case carries a function that sets its own.
    // The functions refer to the local messages, which outlive the loop.
    const std::tuple<int, std::function<void()>, std::string> cases[] = {
        {7, [&] { answer(ServerID::Act_Exchange_Ety, idled); }, "Reward"},
        {8, [&] { answer(ServerID::Act_Collect_Ety, gathered); }, "RewardFrame"},
    };
    for (const auto& [event, claimed, reward] : cases) {
        SCOPED_TRACE(event);
        claimed();
        openTab(event);
        ASSERT_TRUE(visible(pane(event) + "complete"));
        const Rect seal = node(pane(event) + "complete").area;
        // Heights grow upwards: the seal's top may not rise above the reward's lower edge, and its
        // bottom may not sink below that of the frame.
        EXPECT_LE(seal.top, node(pane(event) + reward).area.bottom);
        EXPECT_GE(seal.bottom, node(pane(event) + "Frame").area.bottom);
    }
}

TEST_F(Activity, ARowOnlyClaimsWhenItsCountIsReachedAndAnswersDrawNothingOnceItsPaneHasGone)
{
    openEvents();
    ArenaActiveMain progress;
    progress.set_count(5);
    progress.set_gifts("0,0,0,0,0");
    answer(ServerID::Act_Arena_Ety, progress);
    openTab(2);
    const std::string rows = pane(2) + ladderRows + "ContentBase(Clone)";
    EXPECT_EQ(text(rows + "[2]/Progress"), "进度：5/5");
    // Brings the fourth row into view first, so that its button is out of reach for want of
    // progress and not for its position.
    scrollTo(rows + "[3]/BtnObtain");
    EXPECT_TRUE(tappable(rows + "[2]/BtnObtain"));
    EXPECT_FALSE(tappable(rows + "[3]/BtnObtain"));

    // Holds the reply back for half a second, so that it arrives when pane 3 has already replaced
    // the pane that asked. The wait of a second outlasts it.
    delay(0.5);
    tap(rows + "[2]/BtnObtain");
    openTab(3);
    wait(1);
    EXPECT_THAT(messages(), IsEmpty());
    open(ModuleName::MAIN);
    wait(1);
    EXPECT_THAT(messages(), IsEmpty());
}

/// The shortest screen, on which a ladder's rows run on below its view.
class ActivityOnAShortScreen : public Activity {
protected:
    // The size is set here because the test body starts the game with openEvents(), and the screen
    // must have its shape by then.
    void SetUp() override { options.size = PixelSize{640, 960}; }
};

TEST_F(ActivityOnAShortScreen, ALadderDraggedByARowsRewardsScrollsToItsLastRow)
{
    openEvents();
    openTab(2);
    const std::string view = pane(2) + "ScrollViewBG/Scroll View";
    const std::string rows = view + "/Panel/Grid/ContentBase(Clone)";
    // The last row must start wholly below the view, or the drag would prove nothing.
    ASSERT_LT(node(rows + "[4]").area.top, node(view).area.bottom);
    // The rewards lie in a strip that only the game moves; the list around it takes the drag.
    drag(rows + "[1]/Scroll View", {0, 600});
    wait(1);
    // The list may come to rest up to one unit short of the edge.
    EXPECT_GE(node(rows + "[4]").area.bottom, node(view).area.bottom - 1);
}

TEST_F(Activity, TheArrowsShowWhereTheStripCanGo)
{
    openEvents();
    // Looks the panel up at each call, so the value is the current one after every tap.
    const auto offset = [&] { return find(strip)->get<Panel>()->clipOffset.x; };
    EXPECT_FALSE(visible(lower + "BtnShiftLeft"));
    EXPECT_TRUE(visible(lower + "BtnShiftRight"));
    tap(lower + "BtnShiftRight");
    // One tap goes as far as the strip can move, which is why the right arrow vanishes and only
    // the left one remains.
    EXPECT_FLOAT_EQ(offset(), 660);
    EXPECT_FALSE(visible(lower + "BtnShiftRight"));
    EXPECT_TRUE(visible(lower + "BtnShiftLeft"));
    tap(lower + "BtnShiftLeft");
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_FALSE(visible(lower + "BtnShiftLeft"));
}

} // namespace
} // namespace annals

/*
 * Plays through the screens where heroes level up, awaken, strengthen and exchange growth, by
 * tapping interface nodes found by path and checking four things: the requests sent, the messages
 * shown, the client's data and what is drawn. The Growth fixture logs in, optionally changes the
 * server's player first, and opens the growth screen; Strengthening adds the way to the second tab
 * and its pane. Refusals and odd replies are scripted with answer() before the tap that triggers
 * the request. Many cases end by logging in afresh, which shows whether the client's state and the
 * server's agree.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/HeroClass.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "Records/Hero.pb.h"
#include "StandIn/Core/Goods.h"
#include "StandIn/Core/Power.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

// Paths of nodes, each built from the one before, so their order of definition matters: strings in
// one source file are initialised from top to bottom.
const std::string growthScreen = "HeroUpgradeMain(Clone)/";
const std::string pane = growthScreen + "HeroUpIntensifyPane(Clone)/";
const std::string strong = pane + "strongPane/";
const std::string wake = pane + "wakeupPane/";
const std::string inherit = "HeroInheritMain(Clone)/Mode/Center/";
const std::string inheritBottom = "HeroInheritMain(Clone)/Mode/Bottom/";

// Row of the level tab, counted from 0 in page order; index 1 gives a path with
// "BarHeroUpgrade(Clone)[1]/". Panel1 belongs to this tab and Panel2 to the strengthening tab, and
// one case below tells the tabs apart by searching a path for "Panel1".
std::string levelRow(int index)
{
    return fmt::format("{}Mode/Center/ScrollView/Panel1/Grid/BarHeroUpgrade(Clone)[{}]/", growthScreen, index);
}

std::string strongRow(int index)
{
    return fmt::format("{}Mode/Center/ScrollView/Panel2/Grid/BarHeroIntensify(Clone)[{}]/", growthScreen, index);
}

/// Far below any cost of growth.
constexpr double idleSlack = 1000;

// Fixture for the growth screen. Row 0 is taken to be the hero that first() returns, so changes to
// the page order would upset nearly every case that compares a row with hero data.
class Growth : public Journey {
protected:
    /// The veteran, with the heroes of the current page put where a test wants them, then a fresh login.
    void arrange(const std::function<void(standin::Player)>& change = {})
    {
        // The change is made on the server after a first login, so the client must log in a second
        // time to load it. Without a change the second login is skipped.
        play();
        if (change) {
            server().run([&](standin::World& world) { change(*world.playerNamed("青史客")); });
            restart();
            enter();
        }
        open(ModuleName::HU);
        wait(0.2);
        // The result is dropped on purpose: the cases compare sent() with exact lists, in which
        // requests from login or from opening the screen have no place.
        requests();
    }

    /// The first hero of the current page: the role.
    HeroData first() const { return *client().teamData.getMyHeroDataById(pageIds().at(0)); }

    // Returns a copy, so a hero fetched before a tap keeps its old level and can serve as the
    // baseline afterwards. The id must belong to the player, as the lookup is dereferenced
    // unchecked.
    HeroData hero(std::int64_t onlyId) const { return *client().teamData.getMyHeroDataById(onlyId); }

    // The ids follow the order of the client's current page. first() takes element 0 with at(), so
    // an empty page throws.
    std::vector<std::int64_t> pageIds() const
    {
        std::vector<std::int64_t> ids;
        for (const HeroData& each : client().teamData.GetHerosByIndex(client().teamData.GetCurPageIndex()))
            ids.push_back(each.id());
        return ids;
    }

    /// A fresh login shows the heroes and currencies that the client held.
    void expectSameAfterLogin()
    {
        // Lets replies still under way arrive before the snapshot; otherwise the server could
        // already be ahead of what is recorded here.
        wait(0.5);
        // Turns heroes into lines of text that own their values, so the snapshot stays valid when
        // the client behind it is restarted.
        const auto growthOf = [](const std::vector<HeroData>& heroes) {
            std::vector<std::string> rows;
            rows.reserve(heroes.size());
            for (const HeroData& each : heroes)
                rows.push_back(fmt::format(
                    "{} L{} W{} S{} P{}", each.id(), each.level(), each.wiseup(), each.strengthen(), each.power()));
            // Sorted because the order of the heroes may differ between logins, and it is not what
            // is compared.
            std::ranges::sort(rows);
            return rows;
        };
        const auto heroes = growthOf(client().teamData.GetAllHeros());
        const auto gold = client().playerData.getMyGold();
        const auto exp = client().playerData.getMyExp();
        const auto diamonds = client().playerData.getMyDiamond();
        restart();
        enter();
        EXPECT_EQ(growthOf(client().teamData.GetAllHeros()), heroes);
        // The gate idled on pays on while the client logs in again.
        EXPECT_NEAR(client().playerData.getMyGold(), gold, idleSlack);
        // Gold and experience may drift by up to 1000 either way, while diamonds must match
        // exactly.
        EXPECT_NEAR(client().playerData.getMyExp(), exp, idleSlack);
        EXPECT_EQ(client().playerData.getMyDiamond(), diamonds);
    }
};

// A request names the level to reach, not a number of levels to add. Targets of level + 1 and
// level + 9 therefore end at level + 9; adding up the replies would give level + 10.
TEST_F(Growth, ALevelAndAJumpTapedBeforeItsReplyEndAtTheJumpsTarget)
{
    arrange();
    const HeroData role = first();
    ASSERT_EQ(client().heroDataProxy.getHeroShowLvl(role.level(), role.wiseup()), "20");
    const int level = role.level();
    tap(levelRow(0) + "Btn");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("HU_LvlUp {}Ω{}", role.id(), level + 1)));

    // Plenty of experience: the jump goes to the end of the stage, shown level 30.
    ASSERT_TRUE(visible(levelRow(0) + "BtnDirUp(Clone)"));
    EXPECT_EQ(text(levelRow(0) + "BtnDirUp(Clone)/Sprite/BtnLabel"), "+9");
    tap(levelRow(0) + "BtnDirUp(Clone)");
    // This list holds the jump alone although the first request was made in the same visit:
    // reading sent() above has already taken that one out.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("HU_LvlUp {}Ω{}", role.id(), level + 9)));

    wait(0.3);
    EXPECT_THAT(messages(), Contains("升级成功"));
    EXPECT_EQ(hero(role.id()).level(), level + 9) << "the higher of the targets, not the sum of two replies";
    EXPECT_FALSE(exists(levelRow(0) + "BtnDirUp(Clone)"));
    EXPECT_EQ(text(levelRow(0) + "Lvl"), "LV29");
    expectSameAfterLogin();
}

TEST_F(Growth, TheJumpLeavesTheHerosLinesToBeRead)
{
    arrange();
    tap(levelRow(0) + "Btn");
    ASSERT_TRUE(visible(levelRow(0) + "BtnDirUp(Clone)"));
    // Strict comparisons let rectangles share an edge: spans 0 to 10 and 10 to 20 do not overlap,
    // since 10 < 10 is false. The vertical test expects top to be greater than bottom.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    for (const char* button : {"BtnDirUp(Clone)", "Btn"})
        for (const char* line : {"Name", "Lvl", "WakeCaption", "wakeLvl", "FightValue", "PowerIcon"})
            EXPECT_FALSE(overlap(node(levelRow(0) + button).area, node(levelRow(0) + line).area))
                << button << " covers " << line;
    EXPECT_FALSE(overlap(node(levelRow(0) + "BtnDirUp(Clone)").area, node(levelRow(0) + "Btn").area));
}

TEST_F(Growth, TwoQuickTapsAskForTheSameLevelAndRaiseItOnce)
{
    arrange();
    const HeroData role = first();
    tap(levelRow(0) + "Btn");
    tap(levelRow(0) + "Btn");
    // The second tap comes before any reply, so the client still holds the old level and asks for
    // the same target. Each() accepts one request or two, and an empty list as well; the level
    // check after the wait shows that at least one was carried out.
    EXPECT_THAT(sent(), testing::Each(fmt::format("HU_LvlUp {}Ω{}", role.id(), role.level() + 1)));
    wait(0.3);
    EXPECT_EQ(hero(role.id()).level(), role.level() + 1);
    expectSameAfterLogin();
}

TEST_F(Growth, TheJumpLeavesAndAnotherRowsOfferReplacesIt)
{
    arrange();
    tap(levelRow(0) + "Btn");
    tap(levelRow(1) + "Btn");
    EXPECT_FALSE(exists(levelRow(0) + "BtnDirUp(Clone)"));
    EXPECT_TRUE(visible(levelRow(1) + "BtnDirUp(Clone)"));
    // No further tap is made: the offer has to leave by itself within this time.
    wait(1.6);
    EXPECT_FALSE(exists(levelRow(1) + "BtnDirUp(Clone)"));
}

TEST_F(Growth, AHeroNearTheStagesEndGetsNoJumpAndTakesAwayTheOneOnShow)
{
    arrange([](standin::Player player) {
        // Level 28 is two below the level 30 that atStageEnd uses for the end of the first stage.
        // The hero is the second of the lineup, which is drawn as row 1.
        standin::setGrowth(player.world(), player.hero(player.lineup().at(1).id()), 28, 0);
    });
    tap(levelRow(0) + "Btn");
    ASSERT_TRUE(visible(levelRow(0) + "BtnDirUp(Clone)"));
    tap(levelRow(1) + "Btn");
    EXPECT_FALSE(exists(levelRow(0) + "BtnDirUp(Clone)"));
    EXPECT_FALSE(exists(levelRow(1) + "BtnDirUp(Clone)"));
}

TEST_F(Growth, ATapWhenTheExperienceHasShrunkSaysSoAndSendsNothing)
{
    arrange();
    const HeroData role = first();
    // Changes the client's copy alone, to one point less than the next level costs. The row was
    // drawn while there was plenty, so its button still takes the tap, and the check made at the
    // tap has to catch the shortage.
    client().playerData.playerData().mutable_team()->mutable_teammoney()->set_exp(
        client().heroDataProxy.getHeroLvlDeltaExp(role.level() + 1) - 1);
    tap(levelRow(0) + "Btn");
    EXPECT_THAT(messages(), ElementsAre("经验不足"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_FALSE(exists(levelRow(0) + "BtnDirUp(Clone)"));
}

TEST_F(Growth, TheJumpTakesTheLevelsThatTheExperienceLeftCovers)
{
    arrange();
    const HeroData role = first();
    const auto cost = [&](int above) { return client().heroDataProxy.getHeroLvlDeltaExp(role.level() + above); };
    // cost(1) pays for the level that the tap itself asks for, so the offer counts what is left
    // after it. With cost(1) to cost(3) and one point more, two further levels are covered and the
    // label is "+2"; adding cost(4) exactly makes it "+3", and one point short of cost(5) leaves
    // it at "+3".
    const std::int64_t two = cost(1) + cost(2) + cost(3);
    const struct {
        std::int64_t experience;
        std::string offer;
    } cases[] = {
        {two, ""},             // equal to two levels: no offer
        {two + 1, "+2"},       // more than two
        {two + cost(4), "+3"}, // exactly three: equality allows the level
        {two + cost(4) + cost(5) - 1, "+3"},
    };
    for (const auto& [experience, offer] : cases) {
        // Going to the other tab and back builds the level rows anew, so an offer left by the
        // previous case cannot be mistaken for this one's.
        tap(growthScreen + "Mode/Top/Intensify");
        tap(growthScreen + "Mode/Top/Upgrade");
        client().playerData.playerData().mutable_team()->mutable_teammoney()->set_exp(experience);
        // The refusal keeps the hero at its level, so the costs worked out above hold for the next
        // case too.
        answer(ServerID::HU_LvlUp, withCode(104));
        tap(levelRow(0) + "Btn");
        // A missing offer is read as an empty string, which is what the first case expects.
        EXPECT_EQ(
            exists(levelRow(0) + "BtnDirUp(Clone)") ? text(levelRow(0) + "BtnDirUp(Clone)/Sprite/BtnLabel") : "", offer)
            << experience;
        // The refusal must arrive before the next case sets its experience and scripts its own
        // answer.
        wait(0.2);
    }
}

TEST_F(Growth, TooLittleExperienceGreysTheRowAndTakesNoTap)
{
    // Pays away the whole stock on the server, so the row is already drawn with nothing to spend.
    // Here the grey button refuses the tap, unlike the grey button of an awakening, which still
    // opens its pane.
    arrange([](standin::Player player) { player.pay(standin::item::exp, player.count(standin::item::exp)); });
    EXPECT_EQ(find(levelRow(0) + "Btn")->get<Button>()->state(), ButtonState::Disabled);
    EXPECT_FALSE(tappable(levelRow(0) + "Btn"));
}

TEST_F(Growth, ARefusedLevelShowsItsCodeAndChangesNothing)
{
    arrange();
    const HeroData role = first();
    answer(ServerID::HU_LvlUp, withCode(104));
    tap(levelRow(0) + "Btn");
    wait(0.3);
    EXPECT_THAT(messages(), Contains(client().config.GetWord(104)));
    EXPECT_EQ(hero(role.id()).level(), role.level());
}

TEST_F(Growth, AReplyAfterTheScreenHasClosedRaisesTheLevelAndDrawsNothing)
{
    arrange();
    const HeroData role = first();
    // The reply takes a second, long enough for the screen to close first; the wait of 1.5 seconds
    // then covers its arrival. The data must still change, while the success message must not
    // appear.
    delay(1);
    tap(levelRow(0) + "Btn");
    tap(growthScreen + "Mode/Bottom/BtnBack");
    wait(1.5);
    EXPECT_FALSE(isOpen(ModuleName::HU));
    EXPECT_THAT(messages(), Not(Contains("升级成功")));
    EXPECT_EQ(hero(role.id()).level(), role.level() + 1);
}

/// The role at the end of its first stage.
void atStageEnd(standin::Player player)
{
    // Level 30 with the strengthening left as it was, so that a case using this changes one value
    // of growth.
    standin::setGrowth(player.world(), player.roleHero(), 30, player.roleHero().strengthen());
}

TEST_F(Growth, AwakeningShowsAtOnceAndTheServerAgrees)
{
    arrange(atStageEnd);
    const HeroData role = first();
    ASSERT_EQ(role.wiseup(), 0);
    // At the end of a stage the row's button changes its picture and opens the awakening pane
    // instead of sending a level request.
    EXPECT_EQ(sprite(levelRow(0) + "Btn/Sprite/Upgrade"), "juexing");
    tap(levelRow(0) + "Btn");
    ASSERT_TRUE(visible(wake + "strongBtn"));
    EXPECT_EQ(text(pane + "BG/UpBG/Title"), "觉醒");
    EXPECT_EQ(text(wake + "heroInfoPane/sLvl/curLvl"), "1");
    EXPECT_EQ(text(wake + "heroInfoPane/sLvl/nextLvl"), "2");
    tap(wake + "strongBtn");
    EXPECT_THAT(sent(), ElementsAre(fmt::format("HU_WakeUp {}Ω30", role.id())));
    EXPECT_THAT(messages(), ElementsAre("觉醒成功"));
    EXPECT_FALSE(exists(pane));
    // The client raises the awakening itself when the button is tapped. The case of a refusal
    // below relies on the same early change and checks that it is undone.
    EXPECT_EQ(hero(role.id()).wiseup(), 1) << "before any reply";
    EXPECT_EQ(sprite(levelRow(0) + "Btn/Sprite/Upgrade"), "wUpgrade");
    EXPECT_TRUE(visible(levelRow(0) + "WiseUpEff"));
    // The effect plays for less than this time and then hides; its node stays in the row, which is
    // why visibility is checked and not existence.
    wait(1.2);
    EXPECT_FALSE(visible(levelRow(0) + "WiseUpEff"));
    expectSameAfterLogin();
}

TEST_F(Growth, AfterAnAwakeningTheOtherRowsCountTheGoldAlreadyPaid)
{
    std::int64_t gold = 0;
    arrange([&](standin::Player player) {
        const auto page = player.lineup();
        for (std::size_t i = 0; i < 2; ++i)
            standin::setGrowth(player.world(), player.hero(page.at(i).id()), 30, page.at(i).strengthen());
        // One and a half times the price of the first awakening. At a price of 1000, both heroes
        // can afford it with 1500, and after one has paid, the 500 left is too little for the
        // other. Multiplying before dividing keeps the half in whole numbers.
        gold = standin::growthRow(player.world(), standin::Growth::Awakening, 1).integer("gold") * 3 / 2;
        player.pay(standin::item::gold, player.count(standin::item::gold) - gold);
    });
    ASSERT_EQ(first().level(), 30) << "the role comes first on the page";
    const auto state = [this](int row) { return find(levelRow(row) + "Btn")->get<Button>()->state(); };
    EXPECT_EQ(state(1), ButtonState::Normal);
    tap(levelRow(0) + "Btn");
    tap(wake + "strongBtn");
    // Checked without a wait in between, so the row must be redrawn from gold that the client has
    // deducted itself.
    EXPECT_EQ(state(1), ButtonState::Disabled) << "half a wake-up's gold is left, before the server says so";
    EXPECT_TRUE(tappable(levelRow(1) + "Btn"));
}

TEST_F(Growth, ARefusedAwakeningIsTakenBack)
{
    arrange(atStageEnd);
    const HeroData role = first();
    answer(ServerID::HU_WakeUp, withCode(103));
    tap(levelRow(0) + "Btn");
    tap(wake + "strongBtn");
    EXPECT_EQ(hero(role.id()).wiseup(), 1);
    wait(0.3);
    // Both messages appear in this order: success at the tap, then the server's code when the
    // refusal arrives.
    EXPECT_THAT(messages(), ElementsAre("觉醒成功", client().config.GetWord(103)));
    EXPECT_EQ(hero(role.id()).wiseup(), 0);
    EXPECT_EQ(sprite(levelRow(0) + "Btn/Sprite/Upgrade"), "juexing");
    expectSameAfterLogin();
}

TEST_F(Growth, AwakeningWithTooLittleGoldSaysSoFirst)
{
    arrange([](standin::Player player) {
        atStageEnd(player);
        // Runs on the server before the second login, so the rows are drawn with no gold at all.
        // The shortage is reported at the pane's own button, and nothing is sent.
        player.pay(standin::item::gold, player.count(standin::item::gold));
    });
    EXPECT_EQ(find(levelRow(0) + "Btn")->get<Button>()->state(), ButtonState::Disabled) << "grey, yet it answers";
    tap(levelRow(0) + "Btn");
    tap(wake + "strongBtn");
    EXPECT_THAT(messages(), ElementsAre("金币不足"));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_TRUE(tappable(wake + "strongBtn"));
}

// Adds the strengthening tab and its pane to the growth screen. The cases still call arrange() or
// open the screen themselves.
class Strengthening : public Growth {
protected:
    // Expects the level tab to be the chosen one, since a chosen tab takes no tap; a second call
    // needs a return to that tab first. The final ASSERT leaves this helper alone, and the calling
    // case runs on.
    void openPane()
    {
        tap(growthScreen + "Mode/Top/Intensify");
        EXPECT_FALSE(tappable(growthScreen + "Mode/Top/Intensify"));
        EXPECT_TRUE(tappable(growthScreen + "Mode/Top/Upgrade"));
        tap(strongRow(0) + "Btn");
        ASSERT_TRUE(visible(strong + "strongBtn"));
    }

    // The configured rate is in hundredths of a percent and the fraction is dropped: 4550 gives
    // 45.
    int baseRate(int level) const { return static_cast<int>(client().heroDataProxy.getHeroStrongPer(level) / 100); }
};

TEST_F(Strengthening, DiamondsRaiseTheRateToCertainty)
{
    arrange();
    const HeroData role = first();
    openPane();
    const int base = baseRate(role.strengthen());
    EXPECT_EQ(text(strong + "successPercent/percentPane/text"), fmt::format("强化成功率 {}%", base));
    // With no points bought, the minus button must leave the price at 0.
    tap(strong + "successPercent/rdcBtn");
    EXPECT_EQ(text(strong + "mnyNeedInfo/mny"), "0") << "never below the base rate";
    // Taps twenty times more than needed to show that the rate stops at 100. With a base of 40
    // there are 80 taps, of which 60 count, and the price is 60 diamonds, one for each percent.
    for (int i = 0; i < 120 - base; ++i)
        tap(strong + "successPercent/addBtn");
    EXPECT_EQ(text(strong + "successPercent/percentPane/text"), "强化成功率 100%");
    EXPECT_EQ(text(strong + "mnyNeedInfo/mny"), std::to_string(100 - base));

    const auto diamonds = client().playerData.getMyDiamond();
    tap(strong + "strongBtn");
    // The request carries the points bought, not the resulting rate.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("HU_Intensify {}Ω{}", role.id(), 100 - base)));
    wait(0.3);
    EXPECT_THAT(messages(), ElementsAre("强化成功"));
    EXPECT_EQ(hero(role.id()).strengthen(), role.strengthen() + 1);
    EXPECT_EQ(client().playerData.getMyDiamond(), diamonds - (100 - base));
    // A finished attempt clears the bought points, so the next one starts again from the base
    // rate.
    EXPECT_EQ(text(strong + "mnyNeedInfo/mny"), "0");
    EXPECT_EQ(text(strong + "heroInfoPane/sLvl/curLvl"), std::to_string(role.strengthen() + 1));
    EXPECT_EQ(text(strongRow(0) + "Btn/Sprite/LabelExp"), fmt::format("{}/30", role.strengthen() + 1));
    EXPECT_TRUE(tappable(strong + "strongBtn"));
    expectSameAfterLogin();
}

// The cases run one after another in a single open pane, and each expected level is counted from
// the strengthening at the start. The case that changes the level therefore has to stay last.
TEST_F(Strengthening, OutcomesOtherThanSuccess)
{
    struct Case {
        DefaultData answer;
        std::string message;
        int levelChange;
    };
    arrange();
    const HeroData role = first();
    const int s = role.strengthen();
    const std::vector<Case> cases{
        {withCode(-1, std::to_string(s)), "强化失败", 0},
        {withCode(0, "many"), "强化成功", 0}, // a level that is no number is not taken
        {withCode(105), client().config.GetWord(105), 0},
        {withCode(-1, std::to_string(s + 2)), "强化失败", 2}, // the server's level is taken as it comes
    };
    openPane();
    for (const Case& each : cases) {
        // Scripted anew for each pass and before the tap, because the reply decides both the
        // message and the level taken over.
        answer(ServerID::HU_Intensify, each.answer);
        tap(strong + "strongBtn");
        wait(0.3);
        EXPECT_THAT(messages(), Contains(each.message)) << each.message;
        EXPECT_EQ(hero(role.id()).strengthen(), s + each.levelChange) << each.message;
        EXPECT_TRUE(tappable(strong + "strongBtn"));
    }
}

// Shows the order of the checks by letting several fail at once. The role is at the maximum and
// also lacks diamonds, yet hears of the maximum; the second hero lacks diamonds and items and
// hears of the diamonds first. With no points bought no diamonds are needed, so the items are
// named.
TEST_F(Strengthening, ThePanesOwnChecksComeInTheirOrderAndSendNothing)
{
    struct Case {
        std::string opens; ///< the row button that opens the pane
        std::string confirm;
        int pointsBought;
        std::string message;
    };
    // The role at the last strengthening; the second hero at the end of its stage and below a certain strengthening;
    // no diamonds and no growth items.
    arrange([](standin::Player player) {
        standin::setGrowth(player.world(), player.roleHero(), player.roleHero().level(), 30);
        standin::setGrowth(player.world(), player.hero(player.lineup().at(1).id()), 30, 10);
        player.pay(standin::item::diamonds, player.count(standin::item::diamonds));
        for (int item = 1021; item <= 1027; ++item)
            player.pay(item, player.count(item));
    });
    const std::vector<Case> cases{
        {strongRow(0) + "Btn", strong + "strongBtn", 1, "已经强化至最大等级"},
        {strongRow(1) + "Btn", strong + "strongBtn", 1, "血钻不足"},
        {strongRow(1) + "Btn", strong + "strongBtn", 0, "道具数量不足"},
        {levelRow(1) + "Btn", wake + "strongBtn", 0, "道具数量不足"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.opens + " " + each.message);
        // The path of the row button tells which tab has to be open for the case.
        const bool levels = each.opens.find("Panel1") != std::string::npos;
        // The chosen tab's button is inert.
        if (const std::string tab = growthScreen + (levels ? "Mode/Top/Upgrade" : "Mode/Top/Intensify"); tappable(tab))
            tap(tab);
        tap(each.opens);
        for (int i = 0; i < each.pointsBought; ++i)
            tap(strong + "successPercent/addBtn");
        tap(each.confirm);
        EXPECT_THAT(messages(), ElementsAre(each.message)) << each.opens;
        EXPECT_THAT(sent(), IsEmpty()) << each.opens;
        EXPECT_TRUE(tappable(each.confirm)) << "the pane stays, its button live again";
        tap(pane + "CloseBtn");
        // The next pass expects exactly one message, so this one must be gone before it.
        wait(3); // the message leaves
    }
}

TEST_F(Strengthening, TheLevelTabIsBuiltAnewAndTheStrengtheningTabRedrawn)
{
    arrange();
    tap(growthScreen + "Mode/Top/Intensify");
    // Held to compare identity later: the strengthening row has to be the same node after the
    // other tab has been visited.
    const Ref<Node> strengthening = find(strongRow(0));
    tap(growthScreen + "Mode/Top/Upgrade");
    const Ref<Node> levels = find(levelRow(0));
    const HeroData role = first();
    tap(levelRow(0) + "Btn");
    wait(0.3);
    tap(growthScreen + "Mode/Top/Intensify");
    EXPECT_EQ(find(strongRow(0)).get(), strengthening.get());
    // The level was raised while this tab was hidden, so the kept row must have been redrawn on
    // return. The snapshot from before the tap supplies the old level, hence the + 1.
    EXPECT_EQ(
        text(strongRow(0) + "Lvl"), "LV" + client().heroDataProxy.getHeroShowLvl(role.level() + 1, role.wiseup()));
    EXPECT_EQ(
        text(strongRow(0) + "FightValue"), std::to_string(client().heroDataProxy.getHeroAbility(hero(role.id()))));
    tap(growthScreen + "Mode/Top/Upgrade");
    // The reference turns false once its node is destroyed, which shows that the level rows are
    // not reused.
    EXPECT_FALSE(levels) << "the row of before has gone";
    EXPECT_TRUE(visible(levelRow(0) + "Btn"));
}

TEST_F(Strengthening, TheItemIconsAreKeptForTheNextListAndTheSpareOnesHidden)
{
    arrange();
    const int s = first().strengthen();
    const auto shorter = client().heroDataProxy.getHeroStrongProps(s + 1);
    const auto longer = client().heroDataProxy.getHeroStrongProps(s + 2);
    // The case depends on the next two strengthenings needing different numbers of items; with
    // equal lists no icon would ever be spare.
    ASSERT_LT(shorter.size(), longer.size());
    openPane();
    const auto shown = [this] {
        std::vector<std::string> counts;
        // Counts just the active icons, in the order of the grid, because the comparison with the
        // configured list depends on order.
        for (const Ref<Node>& icon : find(strong + "propListPane/grid")->children())
            if (icon->activeSelf())
                counts.push_back(icon->child("Num")->require<Label>()->text());
        return counts;
    };
    // Builds "owned/needed" labels from the client's stock at the moment of the call, so it has to
    // be called again after each attempt.
    const auto expected = [this](const std::vector<ItemCount>& items) {
        std::vector<std::string> counts;
        counts.reserve(items.size());
        for (const ItemCount& item : items)
            counts.push_back(fmt::format("{}/{}", client().propDataProxy.getPropNumByPropId(item.id), item.count));
        return counts;
    };
    EXPECT_EQ(shown(), expected(shorter));
    // Level s + 1 makes the pane show the needs of s + 2, the longer list. The later failure with
    // level s brings back the shorter one, as the level in a reply is taken even on failure.
    answer(ServerID::HU_Intensify, withCode(0, std::to_string(s + 1)));
    tap(strong + "strongBtn");
    wait(0.3);
    EXPECT_EQ(shown(), expected(longer));
    answer(ServerID::HU_Intensify, withCode(-1, std::to_string(s)));
    tap(strong + "strongBtn");
    wait(0.3);
    EXPECT_EQ(shown(), expected(shorter));
    // The children are the grid itself and the icons set aside: lists of 2 and 3 items give 1 + 3
    // - 2 = 2. The signed sizes keep the subtraction from wrapping.
    EXPECT_EQ(find(strong + "propListPane")->childCount(), 1 + std::ssize(longer) - std::ssize(shorter))
        << "the spare icon waits beside the grid";
}

TEST_F(Strengthening, TheFormationsButtonsOpenEitherTab)
{
    // Does not use arrange(), because the growth screen has to be opened by the formation's
    // buttons. Going back at the end of each pass lets the next button open it anew.
    play();
    for (const auto& [button, levels] : {std::pair{"btnUpgrade", true}, std::pair{"btnIntensify", false}}) {
        open(ModuleName::FC);
        wait(0.2);
        tap(fmt::format("FightCampMain(Clone)/Mode/Bottom/Panel/SkillBoardBG/{}", button));
        waitFor(ModuleName::HU);
        wait(0.1);
        EXPECT_EQ(visible(strongRow(0) + "Btn"), !levels) << button;
        EXPECT_EQ(visible(levelRow(0) + "Btn"), levels) << button;
        EXPECT_EQ(tappable(growthScreen + "Mode/Top/Upgrade"), !levels) << "the chosen tab is grey and inert";
        tap(growthScreen + "Mode/Bottom/BtnBack");
        wait(0.2);
    }
}

TEST_F(Strengthening, TheTutorialFollowsEachStep)
{
    arrange();
    // Owns the hook and both listeners; it has to live as long as the steps below are to be noted.
    Lifetime guide;
    client().hooks.getFinalGuideStep = guide.owned([] { return 530; });
    client().playerData.playerData().mutable_team()->set_helpindex(350);
    std::vector<std::string> notes;
    host().facade.listen(MVCConst::GUIDE_SAVEGUIDE, guide.owned([&](const NoBody&) { notes.push_back("save"); }));
    host().facade.listen(MVCConst::GUIDE_NEXT, guide.owned([&](const GuideNext&) { notes.push_back("next"); }));

    tap(levelRow(0) + "Btn");
    EXPECT_THAT(notes, ElementsAre("save", "next"));
    // Brings two of the later notes, one for the tab and one for the row. The outcome and the
    // close bring one each, which makes six with the "save" and "next" of the level tap; leaving
    // the screen adds the seventh.
    openPane();
    tap(strong + "strongBtn");
    wait(0.3);
    tap(pane + "CloseBtn");
    EXPECT_THAT(notes, ElementsAre("save", "next", "next", "next", "next", "next"))
        << "the tab, the row, the outcome and the close";
    tap(growthScreen + "Mode/Bottom/BtnBack");
    EXPECT_EQ(notes.size(), 7U);
}

TEST_F(Strengthening, ThePaneKeepsTheScreenOutOfReachUntilItCloses)
{
    arrange();
    openPane();
    // tap() throws when its target cannot be reached, so the exceptions show that the pane covers
    // these buttons. After the close the same back button works.
    for (const char* control : {"Mode/Bottom/BtnBack", "Mode/Top/Upgrade"})
        EXPECT_ANY_THROW(tap(growthScreen + control)) << control;
    tap(pane + "CloseBtn");
    EXPECT_FALSE(exists(pane));
    tap(growthScreen + "Mode/Bottom/BtnBack");
    EXPECT_FALSE(isOpen(ModuleName::HU));
}

TEST_F(Strengthening, AScreenClosedUnderThePaneTakesItsMaskAlong)
{
    arrange();
    openPane();
    // A second pane over the first: each takes its own mask along, whichever ends first.
    host().facade.sendNotification(MVCConst::HU_INTENSIFY,
        GrowthPaneRequest{.pane = GrowthPaneRequest::Pane::Strengthen, .row = find(strongRow(1) + "Btn")->parent()});
    ASSERT_TRUE(exists("ScreenMask(Clone)[1]"));
    tap(growthScreen + "HeroUpIntensifyPane(Clone)[1]/CloseBtn");
    // The plain path finds the first mask and "[1]" the second. Closing the upper pane must take
    // away just one.
    EXPECT_TRUE(exists("ScreenMask(Clone)"));
    EXPECT_FALSE(exists("ScreenMask(Clone)[1]"));
    host().facade.sendNotification(MVCConst::HU_INTENSIFY,
        GrowthPaneRequest{.pane = GrowthPaneRequest::Pane::Strengthen, .row = find(strongRow(1) + "Btn")->parent()});
    // Opening another view ends the growth screen with both panes still open. A mask left behind
    // would also block the tap on the hero below, which has to lead back to the growth screen.
    client().viewUtil.openView(ModuleName::HERO);
    waitFor(ModuleName::HERO);
    wait(0.1);
    EXPECT_FALSE(exists("ScreenMask(Clone)"));
    tap("HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/heroBtn07");
    waitFor(ModuleName::HU);
}

TEST_F(Growth, InheritanceExchangesTwoHeroesGrowthForDiamonds)
{
    play();
    open(ModuleName::HI);
    wait(0.2);
    EXPECT_FALSE(visible(inheritBottom + "Confirm"));
    EXPECT_EQ(text(inheritBottom + "Price"), "0");
    // The same cell serves both choices: the first hero chosen drops out of the list, so a
    // different one stands there the second time.
    const std::string cell = "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/Hero1";
    std::vector<std::int64_t> chosen;
    for (const int slot : {1, 2}) {
        tap(fmt::format("{}Slot{}/Btn", inherit, slot));
        waitFor(ModuleName::HC);
        wait(0.2);
        // Read before the tap, as the list closes with it; the id is copied into the list of
        // chosen heroes for the same reason.
        const HeroClass& offered = *find(cell)->sourceObj<HeroClass>();
        EXPECT_FALSE(offered.isRole());
        EXPECT_THAT(chosen, Not(Contains(offered.onlyId))) << "a chosen hero is not offered again";
        chosen.push_back(offered.onlyId);
        tap(cell);
        waitFor(ModuleName::HI);
        wait(0.2);
        EXPECT_EQ(text(fmt::format("{}Slot{}/Btn/Text", inherit, slot)), "更换");
    }
    const HeroData one = hero(chosen[0]);
    const HeroData other = hero(chosen[1]);
    const int quality = std::max(client().heroDataProxy.getHeroCfgById(one.heroid()).getHeroQuality(),
        client().heroDataProxy.getHeroCfgById(other.heroid()).getHeroQuality());
    // The higher quality of the two sets the price: qualities 2 and 4 look up index 3 and cost 30
    // diamonds. A quality outside 1 to 6 makes at() throw.
    const std::int64_t price = std::array{0, 5, 10, 30, 100, 200}.at(static_cast<std::size_t>(quality - 1));
    EXPECT_EQ(text(inheritBottom + "Price"), std::to_string(price));

    // A second confirmation exchanges the values back.
    for (const bool swapped : {true, false}) {
        tap(inheritBottom + "Confirm");
        EXPECT_EQ(
            text("CfmPanel(Clone)/MainPanel/text"), fmt::format("本次转换需要消耗 {} 血钻，确定要转换吗？", price));
        tap("CfmPanel(Clone)/MainPanel/OkBtn");
        EXPECT_THAT(sent(), ElementsAre(fmt::format("HeroChange {}Ω{}", one.id(), other.id())));
        wait(0.3);
        EXPECT_THAT(messages(), Contains("转换成功"));
        const HeroData& was = swapped ? other : one;
        EXPECT_EQ(hero(one.id()).level(), was.level());
        EXPECT_EQ(hero(one.id()).wiseup(), was.wiseup());
        EXPECT_EQ(hero(one.id()).strengthen(), was.strengthen());
        // Power is worked out from the hero's own kind with the growth it received, so it is not
        // simply the other hero's former power.
        EXPECT_EQ(hero(one.id()).power(),
            client().heroDataProxy.getHeroAbility(one.heroid(), was.level(), was.wiseup(), was.strengthen()));
        EXPECT_EQ(hero(other.id()).level(), (swapped ? one : other).level());
    }
    expectSameAfterLogin();
}

TEST_F(Growth, ARefusedInheritanceSaysSoAndKeepsTheHeroes)
{
    play();
    open(ModuleName::HI);
    wait(0.2);
    const std::string cell = "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/Hero1";
    for (const int slot : {1, 2}) {
        tap(fmt::format("{}Slot{}/Btn", inherit, slot));
        waitFor(ModuleName::HC);
        wait(0.2);
        tap(cell);
        waitFor(ModuleName::HI);
        wait(0.2);
    }
    // A copy of the whole list, taken before the request, so that heroes outside the exchange are
    // checked as well.
    const auto before = client().teamData.GetAllHeros();
    // Scripted after both heroes are chosen and before the confirmation, which is the step that
    // sends the request. The message is the exchange's own and not the configured text of the
    // code.
    answer(ServerID::HeroChange, withCode(105));
    tap(inheritBottom + "Confirm");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    wait(0.3);
    EXPECT_THAT(messages(), Contains("转换失败"));
    for (const HeroData& each : before)
        EXPECT_EQ(hero(each.id()).level(), each.level());
}

} // namespace
} // namespace annals

/*
 * Plays the home screen and the bars that lie over it: texts and red dots, money and power, the
 * tutorial's advances, music and settings. Changes reach the screen in two ways, as server pushes
 * or as values written straight into the client's data and followed by a notice. The second way
 * shows which labels a notice refreshes and which keep their old text. Many waits sit just before
 * and just after a moment when something must change, so their lengths are part of the checks.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Host/Animation/Figure.h"
#include "Host/Host.h"
#include "Host/Widgets/Label.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

using Home = Journey;

const std::string homeTop = "MainMain(Clone)/Mode/Top/Panel/";
const std::string homeBottom = "MainMain(Clone)/Mode/Bottom/Panel/";
const std::string figures = "ComMain(Clone)/Top/Panel/Grid/";
const std::string navigation = "ComMain(Clone)/Bottom/Panel2/Grid/";
const std::string broadcast = "ComMain(Clone)/Bottom/Panel1/ScrollView/Grid/message1";
const std::string settings = "SettingMain(Clone)/Container/";

/// Counts the tutorial's bare advances: the map sends one of its own, naming where the player stands.
void countBareNudges(Host& host, Lifetime& listener, int& nudges)
{
    host.facade.listen(MVCConst::GUIDE_NEXT, listener.owned([&nudges](const GuideNext& next) {
        if (!next.fromPK && !next.first && !next.second && !next.state)
            ++nudges;
    }));
}

TEST_F(Home, ShowsTheRoleAndHidesWhatIsNotOffered)
{
    play();
    EXPECT_EQ(text(homeTop + "RoleName"), "青史客");
    EXPECT_EQ(text(homeTop + "FightValue"), text(figures + "powerNum"));
    EXPECT_THAT(text(homeBottom + "Context"), testing::StartsWith("章节十二 "));
    EXPECT_EQ(text(figures + "gemNum"), std::to_string(client().teamData.GetGem()));
    for (const std::string& hidden : {homeTop + "MonthCard", figures + "gemNum/AddGem", navigation + "btn05/RedIcon"})
        EXPECT_FALSE(node(hidden).visible) << hidden;

    // The bar's background is hidden over the home screen and shown over others, so it must change
    // both on leaving and on coming back.
    EXPECT_FALSE(visible("ComMain(Clone)/Top/Panel/TopBG"));
    open(ModuleName::TR);
    EXPECT_TRUE(visible("ComMain(Clone)/Top/Panel/TopBG"));
    tap(navigation + "btn01");
    waitFor(ModuleName::MAIN);
    EXPECT_FALSE(visible("ComMain(Clone)/Top/Panel/TopBG"));
}

TEST_F(Home, ThePlaceholderScreenLeadsBackToWhereItWasOpened)
{
    play();
    open(ModuleName::Friend);
    open(ModuleName::TR);
    EXPECT_TRUE(isOpen(ModuleName::COM));
    // Back leads to the friends' screen from which this one was opened, not to the home screen.
    tap("TreasureMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::Friend);
    EXPECT_FALSE(isOpen(ModuleName::TR));
}

TEST_F(Home, TheGuestComesBackAsSomebodyElse)
{
    play();
    const Ref<Figure> guest = find("MainMain(Clone)")->getInChildren<Figure>(true).at(0);
    const std::string first = guest->skin();
    // The guest must keep its look for the first five seconds and change it within the thirty that
    // follow.
    wait(5);
    EXPECT_EQ(guest->skin(), first);
    waitUntil([&] { return guest->skin() != first; }, "another skin", 30);
}

TEST_F(Home, LockedButtonsNameTheirGateAndOpenNothing)
{
    playNewcomerWithoutTutorial();
    const std::pair<std::string, std::string> cases[] = {{homeTop + "Shop", "3-5"}, {homeTop + "Activity", "3-5"},
        {homeTop + "SignIn", "3-5"}, {homeTop + "Friend", "3-5"}, {homeTop + "Archievement", "1-5"},
        {homeBottom + "Role", "1-5"}, {navigation + "btn03", "2-2"}};
    for (const auto& [button, gate] : cases) {
        tap(button);
        // Exactly one message may be on show. The wait at the end of the loop gives it time to go
        // before the next button is tapped.
        EXPECT_THAT(messages(), ElementsAre("通关 " + gate + " 后开放")) << button;
        wait(1.8);
    }
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Home, RedDotsFollowThePushes)
{
    play();
    // Clears the flags that the start brought, so a dot seen below comes from a push.
    client().playerData.status().Clear();
    push(ServerID::NewMail, "");
    EXPECT_TRUE(visible(homeTop + "Mail/redIcon"));
    EXPECT_FALSE(visible(homeTop + "Archievement/redIcon"));

    TeamStatusData status;
    status.set_honor(true);
    // The underscore comes from protobuf, because friend is a C++ keyword.
    status.set_friend_(true);
    push(ServerID::NewAchievement, status);
    EXPECT_TRUE(visible(homeTop + "Archievement/redIcon"));
    EXPECT_TRUE(visible(homeTop + "Friend/Animation/redIcon"));
    EXPECT_FALSE(visible(homeTop + "SignIn/Animation/redIcon"));
}

TEST_F(Home, IdleIncomeTicksUpUntilTheServerCorrectsIt)
{
    play();
    TeamMoneyData money;
    money.set_gold(1500);
    money.set_diamonds(1234567);
    push(ServerID::MnyChge, money);
    EXPECT_EQ(text(figures + "gemNum"), "1234567");

    // Waiting for the first credit puts the test in step with the clock. The next 2.1 seconds then
    // hold two more, which makes three in all.
    waitUntil([&] { return text(figures + "goldNum") != "1.5K"; }, "a credit", 1.1);
    wait(2.1);
    const std::int64_t expected = 1500 + 3 * client().fbData.GetCurGateGold();
    EXPECT_EQ(client().teamData.GetGold(), expected);
    EXPECT_EQ(text(figures + "goldNum"), LogicUtil::getShowNum(expected));
}

TEST_F(Home, AVeryLargeDiamondCountStaysWholeOnOneLine)
{
    play();
    TeamMoneyData money;
    money.set_diamonds(999'999'999'999'999);
    push(ServerID::MnyChge, money);
    EXPECT_EQ(text(figures + "gemNum"), "999999999999999");
    const Rect drawn = textArea(figures + "gemNum");
    EXPECT_LE(drawn.width(), find(figures + "gemNum")->size().x);
    // The width check above would also pass for a text broken into lines; the proportion rules
    // that out.
    EXPECT_GT(drawn.width(), 4 * drawn.height()); // fifteen digits in one line, not eight over seven
}

TEST_F(Home, APowerChangeShowsItsArrowForThreeSeconds)
{
    play();
    const auto setBonus = [&](int power) {
        TeamAbilityData bonus;
        bonus.set_power(power);
        push(ServerID::Team_BodyAbility, bonus);
        push(ServerID::MnyChge, TeamMoneyData());
    };
    setBonus(900000);
    EXPECT_TRUE(visible(figures + "powerNum/Effect/RedUp"));
    // The second change comes while the first arrow still shows and must replace it. Its own three
    // seconds start here: the new arrow is there after 2.9 and gone after 3.1.
    setBonus(0);
    EXPECT_FALSE(visible(figures + "powerNum/Effect/RedUp"));
    wait(2.9);
    EXPECT_TRUE(visible(figures + "powerNum/Effect/GreenDown"));
    wait(0.2);
    EXPECT_FALSE(visible(figures + "powerNum/Effect/GreenDown"));
}

TEST_F(Home, NewHeroValuesRefreshOnlyThePowerAndTellTheTopUpOfDiamondsNotYetShown)
{
    play();
    int refreshes = 0;
    host().facade.listen(MVCConst::REFRESH_PAY, client().owned([&](const NoBody&) { ++refreshes; }));
    const std::string gems = text(figures + "gemNum");
    const std::string gold = text(figures + "goldNum");
    TeamBaseData& team = client().teamData.team();
    // Writes past the screen, so the labels keep their old text until a notice comes. The gold and
    // the power change by large amounts because their labels are shortened, and a small change
    // might not show.
    team.mutable_teammoney()->set_diamonds(team.teammoney().diamonds() + 50);
    team.mutable_teammoney()->set_gold(team.teammoney().gold() + 5'000'000);
    team.mutable_teamability()->set_power(team.teamability().power() + 900'000);

    for (int repeat = 1; repeat <= 2; ++repeat) {
        // MoneyChange::None leaves gems and gold as they are, but each such notice asks for a
        // refresh while the diamonds shown differ from those owned.
        host().facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::None);
        EXPECT_EQ(refreshes, repeat) << "until the label has caught up";
    }
    EXPECT_EQ(text(figures + "gemNum"), gems);
    EXPECT_EQ(text(figures + "goldNum"), gold);
    EXPECT_EQ(text(figures + "powerNum"), LogicUtil::getShowNum(client().teamData.GetPower()));
    EXPECT_TRUE(visible(figures + "powerNum/Effect/RedUp"));

    host().facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::Gem);
    EXPECT_EQ(text(figures + "gemNum"), std::to_string(client().teamData.GetGem()));
    EXPECT_EQ(text(figures + "goldNum"), gold);
    host().facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::None);
    // The last two notices add one refresh between them, from 2 to 3, where two notices of None
    // added two before.
    EXPECT_EQ(refreshes, 3);
}

TEST_F(Home, AMoneyNoticeWithoutABodyRefreshesTheGoldAlone)
{
    play();
    const std::string exp = text(figures + "expNum");
    TeamBaseData& team = client().teamData.team();
    team.mutable_teammoney()->set_gold(team.teammoney().gold() + 5'000'000);
    team.mutable_teammoney()->set_exp(team.teammoney().exp() + 5'000'000);
    // Both values were raised, so the experience label would change too if the notice refreshed
    // more than the gold.
    host().facade.sendNotification(MVCConst::UPDATE_MNY);
    EXPECT_EQ(text(figures + "goldNum"), LogicUtil::getShowNum(client().teamData.GetGold()));
    EXPECT_EQ(text(figures + "expNum"), exp);
}

TEST_F(Home, RecruitingSendsAwayTheHeroCardAndTheNewHeroesWaitingForIt)
{
    play();
    const std::vector<std::int64_t> fresh = heroesNeverOwned(2);
    ASSERT_EQ(fresh.size(), 2u);
    gainHeroes({fresh[0]});
    waitFor(ModuleName::HP);
    HeroData waiting;
    waiting.set_heroid(fresh[1]);
    // Puts the second hero into the queue by hand while the first one's card is open. Leaving for
    // the recruiting screen must close the card and empty the queue as well.
    client().heroDataProxy.newHeroList.add(waiting);

    tap(navigation + "btn05");
    waitFor(ModuleName::LUCK);
    EXPECT_FALSE(isOpen(ModuleName::HP));
    EXPECT_TRUE(client().heroDataProxy.newHeroList.empty());
}

TEST_F(Home, DuringTheTutorialEveryNavigationButtonButTheMapsMovesItOn)
{
    play();
    // The tutorial counts as running while helpindex is below the final step, here 350 against
    // 530.
    client().hooks.getFinalGuideStep = client().owned([] { return 530; });
    client().playerData.playerData().mutable_team()->set_helpindex(350);
    Lifetime listener;
    int nudges = 0;
    countBareNudges(host(), listener, nudges);

    const std::pair<std::string, int> presses[] = {
        {"btn02", 1}, {"btn03", 0}, {"btn04", 1}, {"btn05", 1}, {"btn06", 1}, {"btn01", 1}};
    for (const auto& [button, expected] : presses) {
        const int before = nudges;
        tap(navigation + button);
        wait(0.5);
        EXPECT_EQ(nudges - before, expected) << button;
        EXPECT_TRUE(isOpen(ModuleName::COM)) << button;
    }

    client().playerData.playerData().mutable_team()->set_helpindex(530);
    tap(navigation + "btn06");
    wait(0.5);
    EXPECT_EQ(nudges, 5) << "once the tutorial is over";
}

TEST_F(Home, TheDungeonButtonMovesAnUnfinishedTutorialOnWhetherOrNotTheTutorialIsSwitchedOn)
{
    // The tutorial is switched off by this option, yet the dungeon button must still send its
    // advance.
    start(Preset::New, {"openGuide=false"});
    enter();
    Lifetime listener;
    int nudges = 0;
    countBareNudges(host(), listener, nudges);
    tap(homeBottom + "Risk");
    waitFor(ModuleName::FB);
    wait(0.1);
    EXPECT_EQ(nudges, 1);

    tap(navigation + "btn01");
    waitFor(ModuleName::MAIN);
    EXPECT_EQ(nudges, 1) << "the other buttons ask whether the tutorial runs";
}

TEST_F(Home, TheBroadcastScrollsAndTakesANewText)
{
    play();
    push(ServerID::GameTip, withCode(0, "天下大势"));
    EXPECT_EQ(text(broadcast), "天下大势");

    const float before = find(broadcast)->position().x;
    wait(0.1);
    // Ten units to the left in a tenth of a second, which is a speed of 100 a second.
    EXPECT_NEAR(find(broadcast)->position().x, before - 10, 0.1);
}

TEST_F(Home, SettingsSurviveARestart)
{
    play();
    wait(1.1);
    EXPECT_EQ(host().sound.music(), "main");
    tap(homeTop + "Setting");
    waitFor(ModuleName::SETTING);
    tap(settings + "sound/bgSound/btn");
    EXPECT_EQ(host().sound.music(), "");
    tap(settings + "CheckBox");
    EXPECT_THAT(sent(), ElementsAre("FriendReject 0"));
    wait(0.1);

    restart();
    enter();
    // The home music starts about a second after the screen opens, so silence means something only
    // after that.
    wait(1.1);
    EXPECT_EQ(host().sound.music(), "");
    tap(homeTop + "Setting");
    waitFor(ModuleName::SETTING);
    // The knob stands at 2 when a switch is off and at 56 when it is on. Only the music was
    // switched off before the restart.
    EXPECT_EQ(find(settings + "sound/bgSound/btn")->position().x, 2);
    EXPECT_EQ(find(settings + "sound/btnSound/btn")->position().x, 56);
    EXPECT_FALSE(visible(settings + "CheckBox/SelectFB"));

    sent();
    tap(settings + "CheckBox");
    EXPECT_THAT(sent(), ElementsAre("FriendReject 1"));
    tap(settings + "sound/bgSound/btn");
    wait(1.1);
    EXPECT_EQ(host().sound.music(), "main");
}

TEST_F(Home, TheHomeMusicComesBackASecondAfterAnotherTrackAndIsNotRestartedOverItself)
{
    play();
    tap(navigation + "btn03");
    waitFor(ModuleName::EXPLORE);
    waitUntil([&] { return host().sound.music() == "explore"; }, "the map's music");

    tap(navigation + "btn01");
    waitFor(ModuleName::MAIN);
    EXPECT_EQ(host().sound.music(), "");
    // Still silent after 0.8 seconds and playing after 1.1, which brackets the delay of one
    // second.
    wait(0.8);
    EXPECT_EQ(host().sound.music(), "");
    wait(0.3);
    EXPECT_EQ(host().sound.music(), "main");

    // The hero screen leaves the track alone, so coming back must not stop it for a second as the
    // map did.
    tap(navigation + "btn06");
    waitFor(ModuleName::HERO);
    tap(navigation + "btn01");
    waitFor(ModuleName::MAIN);
    EXPECT_EQ(host().sound.music(), "main") << "the track that plays goes on";
}

TEST_F(Home, ClosingTheSettingsLeavesTheHomeScreenAsItWas)
{
    play();
    const Ref<Figure> guest = find("MainMain(Clone)")->getInChildren<Figure>(true).at(0);
    const std::string skin = guest->skin();
    const std::string power = text(homeTop + "FightValue");
    TeamBaseData& team = client().teamData.team();
    // Changes the value behind the label, so that filling the screen again would show up in the
    // text at the end.
    team.mutable_teamability()->set_power(team.teamability().power() + 900'000);

    tap(homeTop + "Setting");
    waitFor(ModuleName::SETTING);
    EXPECT_TRUE(isOpen(ModuleName::MAIN));
    tap(settings + "closeBtn");
    wait(0.1);
    EXPECT_FALSE(isOpen(ModuleName::SETTING));
    EXPECT_TRUE(isOpen(ModuleName::COM));
    EXPECT_EQ(find("MainMain(Clone)")->getInChildren<Figure>(true).at(0), guest);
    EXPECT_EQ(guest->skin(), skin);
    EXPECT_EQ(text(homeTop + "FightValue"), power) << "a screen focused again is not filled again";
}

TEST_F(Home, ADamagedSwitchIsRepairedAndTheTapThatSilencesStillSounds)
{
    play();
    // A value that is neither "0" nor "1" must become "1" when the settings open, and the knob
    // must stand at on.
    client().simpleCache.setCache(SimpleCache::soundBtn, "x");
    tap(homeTop + "Setting");
    waitFor(ModuleName::SETTING);
    EXPECT_EQ(client().simpleCache.getCacheVal(SimpleCache::soundBtn), "1");
    EXPECT_EQ(find(settings + "sound/btnSound/btn")->position().x, 56);

    const auto taps = [&] { return std::ranges::count(host().sound.effects(), "tap"); };
    const auto before = taps();
    tap(settings + "sound/btnSound/btn");
    // The first tap is heard because the switch is still on at that moment. The second finds it
    // off and stays silent, although it turns the sound on again.
    EXPECT_EQ(taps(), before + 1);
    EXPECT_EQ(client().simpleCache.getCacheVal(SimpleCache::soundBtn), "0");
    EXPECT_EQ(find(settings + "sound/btnSound/btn")->position().x, 2);
    tap(settings + "sound/btnSound/btn");
    EXPECT_EQ(taps(), before + 1) << "the tap comes before the switch";
    EXPECT_EQ(client().simpleCache.getCacheVal(SimpleCache::soundBtn), "1");
}

} // namespace
} // namespace annals

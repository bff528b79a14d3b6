#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Hooks.h"
#include "Game/Guide/Logic/GuideControler.h"
#include "Host/Scene/DrawOrder.h"
#include "Host/Scene/Panel.h"
#include "Host/Scene/Sorting.h"
#include "Host/Widgets/Label.h"
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

namespace annals {
namespace {

using testing::IsSupersetOf;

const std::string overlay = "GuideMain(Clone)/Container";
const std::string lifted = overlay + "/goContainer";
const std::string fbScreen = "FBMain(Clone)/";

/// Plays as a newcomer who only does what the tutorial shows: the lifted control, else the overlay, else, while
/// the tutorial waits, the dungeon's buttons and the battle's result screens.
class Bot {
public:
    explicit Bot(Journey& journey)
        : game(journey)
    {
    }

    int saved() const { return game.client().playerData.getMyGuideStep(); }

    GuideView* view() const { return game.client().GetCtrl<GuideControler>().view; }

    /// One tap, or nothing when there is nothing to tap; false when nothing could be done.
    bool step()
    {
        if (game.visible(overlay)) {
            // A control that is only shown, with a line about it, is left alone: the line says to tap the screen.
            // A control whose screen closed under it stays behind, hidden.
            const bool shown = view()->current() && view()->current()->second->tp == GuideType::TimeShow;
            for (const Ref<Node>& control : game.find(lifted)->children()) {
                if (shown)
                    break;
                const std::string path = lifted + "/" + control->name();
                if (control->activeSelf() && game.tappable(path)) {
                    // A player taps once and waits for what it opens.
                    if (control == lastTapped && game.host().clock.timeSinceLevelLoad() - lastTap < 2)
                        return false;
                    game.tap(path);
                    lastTapped = control;
                    lastTap = game.host().clock.timeSinceLevelLoad();
                    return true;
                }
            }
            // Anywhere on the overlay will do: the talk panel when it shows, else the middle of the screen.
            const std::string talk = overlay + "/TalkPanel";
            if (game.visible(talk) && game.tappable(overlay)) {
                const Rect area = game.node(talk).area;
                game.touch({(area.left + area.right) / 2, (area.bottom + area.top) / 2});
                return true;
            }
            if (!game.tappable(overlay))
                return false;
            game.tap(overlay);
            return true;
        }
        for (const std::string& path :
            {std::string("FightVictoryMain(Clone)/FightOverAwards(Clone)/Mode/Center/Panel/BtnGain"),
                std::string("FightVictoryMain(Clone)/FightOverAwards2(Clone)/Mode/Center/Panel/BtnGain"),
                std::string("FightVictoryMain(Clone)/ShadeView/Panel/Collider"),
                std::string("FightFailureMain(Clone)/ShadeView/Panel/Collider"),
                fbScreen + "FightMsgBox/Panel/BtnFight", fbScreen + "Mode/Center/Panel/FightBtn",
                std::string("ComMain(Clone)/Bottom/Panel2/Grid/btn02")})
            if (game.tappable(path)) {
                game.tap(path);
                return true;
            }
        return false;
    }

    /// The record on show, as "bStep,sStep".
    std::string place() const
    {
        const GuideView* shown = view();
        if (!shown || !shown->current())
            return "none";
        return std::to_string(shown->current()->second->bStep) + "," + std::to_string(shown->current()->second->sStep);
    }

    /// Takes a step every 0.3 s until the record on show is `wanted`, for at most `taps` steps; answers the record on
    /// show.
    std::string stepTo(const std::string& wanted, int taps)
    {
        for (int tap = 0; tap < taps && place() != wanted; ++tap) {
            step();
            game.wait(0.3);
        }
        return place();
    }

    /// Plays until the saved step reaches a value or nothing moves for a while; answers the step reached. With
    /// `restarts`, the game is started again on the same data each time the saved step changes.
    int playTo(int goal, bool restarts = false, double patience = 240)
    {
        double idle = 0;
        int last = saved();
        double nothing = 0;
        while (saved() < goal && idle < patience) {
            // Watching a battle is playing, not waiting.
            nothing = step() || game.isOpen(ModuleName::FIGHT) ? 0 : nothing + 0.3;
            if (nothing > longestWait) {
                longestWait = nothing;
                longestAt = place();
            }
            game.wait(0.3);
            if (saved() != last) {
                last = saved();
                idle = 0;
                if (restarts) {
                    game.restart();
                    game.enter();
                    game.wait(0.5);
                    reached.push_back(last);
                }
            } else {
                idle += 0.3;
            }
        }
        return saved();
    }

    Journey& game;
    std::vector<int> reached;
    /// The longest time in which there was nothing to tap.
    double longestWait = 0;
    std::string longestAt;
    Ref<Node> lastTapped;
    double lastTap = 0;
};

/// Each test begins as a newcomer at the home screen, the tutorial at its first line, with a bot to follow it.
class Tutorial : public Journey {
protected:
    void SetUp() override { play(Preset::New); }

    /// A role of its own, with its campaign and saved step set on the server, logged in again.
    void restartAt(int step, int clearedInChapter1, int idleGate, std::int64_t gold = 0)
    {
        restartAtHome(step, clearedInChapter1, idleGate, gold);
        wait(0.5);
    }

    /// As `restartAt`, back at the home screen as soon as it shows, before the tutorial's first record has opened the
    /// screen that it needs.
    void restartAtHome(int step, int clearedInChapter1, int idleGate, std::int64_t gold = 0)
    {
        const std::int64_t teamId = client().playerData.GetRoleTeamId();
        server().run([=](standin::World& world) {
            standin::Player player = world.player(teamId);
            const standin::Campaign campaign(player);
            for (int gate = 1; gate <= clearedInChapter1; ++gate)
                campaign.clear(standin::Stage::at(1, gate));
            campaign.idleAt(standin::Stage::at(1, idleGate));
            player.team().set_helpindex(step);
            if (gold > 0)
                player.grant(standin::item::gold, gold);
        });
        restart();
        enter();
    }

    Bot bot{*this};
};

TEST_F(Tutorial, ANewcomerWhoOnlyFollowsTheHandGetsToTheEnd)
{
    EXPECT_EQ(bot.saved(), 10);
    EXPECT_EQ(text(overlay + "/TalkPanel/guideWord"), GuideConst::GuideWordInfo("const_0"));
    EXPECT_TRUE(visible(overlay + "/NPCPanel"));
    EXPECT_FALSE(visible(overlay + "/handPanel"));

    const double begun = host().clock.timeSinceLevelLoad();
    EXPECT_GE(bot.playTo(530), 530) << "stopped at " << bot.place() << " looking for " << bot.view()->shownPath();
    const double minutes = (host().clock.timeSinceLevelLoad() - begun) / 60;
    EXPECT_LT(minutes, 20);
    EXPECT_LE(bot.longestWait, 15) << "at " << bot.longestAt << " on " << testing::PrintToString(modules());
    std::cout << "The tutorial took " << minutes << " minutes; the longest wait was " << bot.longestWait << " s\n";
    for (int tap = 0; tap < 2; ++tap) {
        bot.step();
        wait(0.3);
    }
    wait(0.6);
    EXPECT_FALSE(isOpen(ModuleName::GUIDE));
}

TEST_F(Tutorial, StartedAgainAtEachSavedStepItGetsGoing)
{
    EXPECT_GE(bot.playTo(530, true), 530) << "stopped at " << bot.place();
    EXPECT_THAT(bot.reached, IsSupersetOf({19, 20, 31, 39, 40, 61, 70, 80, 130, 169, 220, 310, 381, 441, 490}));
    EXPECT_GE(bot.reached.back(), 521);
}

TEST_F(Tutorial, TheRingAroundACardLeavesItsCaptionInTheOpening)
{
    const std::string card = lifted + "/heroBtn01";
    for (int tap = 0; tap < 400 && !exists(card); ++tap) {
        bot.step();
        wait(0.3);
    }
    ASSERT_TRUE(exists(card)) << "stopped at " << bot.place();
    // The ring's opening, at the low of its pulse, is 47 from its middle in its own units.
    const Ref<Node> ring = find(overlay + "/handPanel/circles");
    const Affine placed = ring->worldTransform();
    const float opening = 47 * placed.xAxis.length();
    const Rect caption = find(card + "/Text")->worldRect();
    const Vec2 foot{(caption.left + caption.right) / 2, caption.bottom};
    const Vec2 middle = placed.origin;
    EXPECT_LE(std::hypot(foot.x - middle.x, foot.y - middle.y), opening) << "the ring lies across the caption";
}

TEST_F(Tutorial, APointerStepLiftsTheControlAndOnlyItsOwnActionMovesOn)
{
    bot.playTo(19);
    wait(0.1);
    ASSERT_EQ(bot.place(), "20,0");
    EXPECT_TRUE(tappable(lifted + "/Risk"));
    EXPECT_FALSE(exists("MainMain(Clone)/Mode/Bottom/Panel/Risk"));
    EXPECT_FALSE(visible(overlay + "/TalkPanel"));
    tap(overlay);
    wait(1);
    EXPECT_EQ(bot.place(), "20,0");

    tap(lifted + "/Risk");
    waitFor(ModuleName::FB);
    wait(0.1);
    EXPECT_EQ(bot.place(), "20,1");
    EXPECT_EQ(text(overlay + "/TalkPanel/guideWord"), GuideConst::GuideWordInfo("const_15"));
    EXPECT_FALSE(visible(overlay + "/handPanel"));
}

TEST_F(Tutorial, AConnectionLostDuringAPointerStepResumesAfterTheLogin)
{
    bot.playTo(19);
    // Either button of the board leaves the tutorial for the title while its pointer shows.
    for (const std::string button : {"BtnOK", "BtnCancel"}) {
        waitFor(lifted + "/Risk");
        drop();
        tap("BoardLost(Clone)/Panel/" + button);
        EXPECT_THAT(modules(), ElementsAre("Login")) << button;
        enter();
        waitFor(lifted + "/Risk");
        EXPECT_EQ(bot.place(), "20,0") << button;
    }
    EXPECT_EQ(bot.playTo(29), 29);
}

TEST_F(Tutorial, APauseWaitsHiddenUntilTheDungeonHasTheGateItNeeds)
{
    restartAt(220, 2, 3);
    EXPECT_FALSE(client().hooks.isGuideShowing());
    EXPECT_EQ(bot.place(), "220,-1");

    const std::int64_t teamId = client().playerData.GetRoleTeamId();
    server().run(
        [teamId](standin::World& world) { standin::Campaign(world.player(teamId)).clear(standin::Stage::at(1, 3)); });
    tap("ComMain(Clone)/Bottom/Panel2/Grid/btn02");
    waitFor(ModuleName::FB);
    wait(1);
    EXPECT_EQ(bot.place(), "230,0");
    EXPECT_TRUE(tappable(lifted + "/FightBtn"));
}

TEST_F(Tutorial, TheLastLineEndsItForGood)
{
    restartAt(529, 0, 1);
    EXPECT_EQ(bot.place(), "530,0");
    EXPECT_EQ(bot.saved(), 530);
    tap(overlay);
    EXPECT_EQ(bot.place(), "530,1");
    tap(overlay);
    wait(0.4);
    EXPECT_TRUE(isOpen(ModuleName::GUIDE));
    wait(0.2);
    EXPECT_FALSE(isOpen(ModuleName::GUIDE));
    EXPECT_FALSE(client().playerData.guideNotEnd());

    restart();
    enter();
    wait(0.5);
    EXPECT_THAT(modules(), testing::UnorderedElementsAre("Com", "Main"));
}

TEST_F(Tutorial, AShowTakesNoTapForItsFirstTenthOfASecond)
{
    bot.playTo(29);
    ASSERT_EQ(bot.place(), "30,0");
    client().host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    ASSERT_EQ(bot.place(), "31,0");
    const Rect talk = node(overlay + "/TalkPanel").area;
    const Vec2 onTheTalk{(talk.left + talk.right) / 2, (talk.bottom + talk.top) / 2};
    touch(onTheTalk);
    wait(0.05);
    touch(onTheTalk);
    EXPECT_EQ(bot.place(), "31,0");
    wait(0.1);
    touch(onTheTalk);
    EXPECT_EQ(bot.place(), "40,0");
}

TEST_F(Tutorial, AnAdvanceThatNamesAStateHidesOrEndsWhateverTheRecord)
{
    ASSERT_EQ(bot.place(), "10,0");
    Facade& facade = client().host.facade;

    facade.sendNotification(MVCConst::GUIDE_NEXT, GuideNext{.state = GuideState::Waiting});
    EXPECT_FALSE(client().hooks.isGuideShowing());
    facade.sendNotification(MVCConst::GUIDE_NEXT);
    EXPECT_EQ(bot.place(), "10,0") << "a waiting tutorial moves on only when told to run";
    facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
    EXPECT_EQ(bot.saved(), 10) << "the record saves no fight";

    facade.sendNotification(MVCConst::GUIDE_NEXT, GuideNext{.state = GuideState::Running});
    EXPECT_EQ(bot.place(), "10,1");
    EXPECT_TRUE(client().hooks.isGuideShowing());
    EXPECT_EQ(text(overlay + "/TalkPanel/guideWord"), GuideConst::GuideWordInfo("const_1"));

    facade.sendNotification(MVCConst::GUIDE_NEXT, GuideNext{.state = GuideState::Ending});
    wait(0.4);
    EXPECT_TRUE(isOpen(ModuleName::GUIDE));
    wait(0.2);
    EXPECT_FALSE(isOpen(ModuleName::GUIDE));
    EXPECT_TRUE(client().playerData.guideNotEnd()) << "closing early is no end: the next login starts it again";
}

TEST_F(Tutorial, FromTheDrawsThroughTheFormationToTheFirstPause)
{
    restartAt(129, 2, 3, 5000); // the gold that the fights before would have brought
    EXPECT_EQ(bot.playTo(220), 220) << "stopped at " << bot.place() << " looking for " << bot.view()->shownPath();
    EXPECT_EQ(bot.place(), "220,0");
    EXPECT_THAT(sent(), IsSupersetOf({"Guide_Save 130", "Guide_Save 142", "Guide_Save 170", "Guide_Save 210"}));
}

TEST_F(Tutorial, FromTheChapterListThroughTheAchievementsAndRoleToTheThirdPause)
{
    restartAt(300, 3, 4);
    EXPECT_EQ(bot.playTo(381), 381) << "stopped at " << bot.place() << " looking for " << bot.view()->shownPath();
    EXPECT_EQ(bot.place(), "381,0");
    EXPECT_THAT(sent(), IsSupersetOf({"Guide_Save 301", "Guide_Save 310", "Guide_Save 330", "Guide_Save 360"}));
}

/// A screen on which the role screen's equipment pane lies in the lower half, which the tallest screen does not keep.
class TutorialOnAMiddleScreen : public Tutorial {
protected:
    void SetUp() override
    {
        options.size = PixelSize{640, 1136};
        Tutorial::SetUp();
    }
};

TEST_F(TutorialOnAMiddleScreen, TheTalkAboutALowControlGoesAboveItAndDrawsOverIt)
{
    restartAt(300, 3, 4);
    // The role screen's equipment pane fills the lower half and brings panels of its own.
    ASSERT_EQ(bot.stepTo("370,2", 400), "370,2");
    wait(0.5);
    const std::vector<Ref<Node>> controls = find(lifted)->children();
    const auto shown = std::ranges::find_if(controls, [](const Ref<Node>& child) { return child->activeSelf(); });
    ASSERT_NE(shown, controls.end());
    const Ref<Node>& control = *shown;
    const Rect talk = node(overlay + "/TalkPanel").area;
    const Rect face = node(overlay + "/NPCPanel").area;
    EXPECT_GT(talk.bottom, control->worldRect().top - 20);
    EXPECT_GT(face.bottom, talk.bottom);
    for (const char* part : {"/NPCPanel", "/TalkPanel", "/handPanel"})
        EXPECT_GT(find(overlay + part)->get<Panel>()->depth, GetMaxPanelDepth(control)) << part;
}

TEST_F(Tutorial, AShownControlGoesBackUnderWhatWasDrawnOverIt)
{
    // The dungeon's gate plaque is shown and put back; the rates are drawn over it.
    bot.playTo(39);
    ASSERT_EQ(bot.saved(), 39) << bot.place();
    const std::string info = fbScreen + "Mode/Top/Panel/FBInfo/";
    for (const std::string rate : {"GoldNum", "GoldUnit", "ExpNum", "ExpUnit"})
        EXPECT_LE(find(info + "nameBG/gateTime")->depth(), find(info + rate)->depth()) << rate;
}

TEST_F(Tutorial, TheRingWaitsForARecruitedCardToLandAndCirclesIt)
{
    bot.playTo(130);
    ASSERT_EQ(bot.stepTo("130,2", 100), "130,2");
    waitFor("LuckyHeroes/Grid", 5);
    wait(1);
    std::vector<Ref<Node>> cards = find(lifted)->children();
    std::erase_if(cards, [](const Ref<Node>& control) { return !control->activeSelf(); });
    ASSERT_EQ(cards.size(), 1u);
    const Rect card = cards.front()->worldRect();
    const Rect ring = find(overlay + "/handPanel/circles")->worldRect();
    EXPECT_NEAR(ring.centre().x, card.centre().x, 1);
    EXPECT_NEAR(ring.centre().y, card.centre().y, 1);
}

TEST_F(TutorialOnAMiddleScreen, TheStrengtheningButtonGetsAWideRingAndAHandThatHidesNoCaption)
{
    const std::string button = lifted + "/strongBtn";
    for (int tap = 0; tap < 600 && !exists(button); ++tap) {
        bot.step();
        wait(0.3);
    }
    ASSERT_TRUE(exists(button)) << "stopped at " << bot.place();
    wait(0.5);
    // The ring's opening, 47 from its middle in its own units, reaches the button's ends, not just across its caption.
    const Affine ring = find(overlay + "/handPanel/circles")->worldTransform();
    const Rect box = find(button)->worldRect();
    EXPECT_GE(47 * ring.xAxis.length(), box.width() / 2 - 1);
    EXPECT_LT(ring.yAxis.length(), ring.xAxis.length());

    const Rect hand = node(overlay + "/handPanel/hands").area;
    EXPECT_LE(hand.top, box.bottom + 1) << "the label above the button is left to be read";
    for (const Ref<Label>& label : host().scene.uiRoot()->getInChildren<Label>()) {
        if (label->text().empty() || label->node()->isWithin(find(overlay)))
            continue;
        const Rect words = label->node()->worldTransform().bounds(label->bounds()).intersected(hand);
        EXPECT_TRUE(words.empty()) << label->node()->path() << " \"" << label->text() << "\"";
    }
}

TEST_F(Tutorial, TheHandPointsUpAtAControlWithNoRoomAboveIt)
{
    bot.playTo(61);
    ASSERT_EQ(bot.stepTo("70,0", 400), "70,0");
    wait(1);
    const Rect hand = node(overlay + "/handPanel/hands").area;
    EXPECT_EQ(find(overlay + "/handPanel/hands")->rotation(), 180);
    EXPECT_LE(hand.top, node(overlay).area.top);
}

TEST_F(Tutorial, AfterTheFirstDrawTheLineIsShownWithThePriceOfADraw)
{
    bot.playTo(141);
    ASSERT_EQ(bot.stepTo("141,0", 100), "141,0");
    // Not a dark screen with nothing on it while the tutorial looks for a control that this tab does not show.
    wait(1);
    EXPECT_TRUE(visible(overlay + "/TalkPanel"));
    EXPECT_TRUE(visible(lifted + "/oneCost"));
    EXPECT_EQ(text(overlay + "/TalkPanel/guideWord"), "金币招募的花费写在此处，每日每招一次，花费便翻一番。");
}

TEST_F(Tutorial, ATapOnAControlThatIsOnlyShownGoesOnWithTheTalk)
{
    bot.playTo(301);
    ASSERT_EQ(bot.stepTo("301,0", 100), "301,0");
    wait(1);
    // The glowing drop list is what a newcomer taps: it opens no hero's page, and the talk goes on.
    const std::string drops = lifted + "/DropPanel";
    ASSERT_TRUE(visible(drops));
    const Rect area = node(drops).area;
    touch({(area.left + area.right) / 2, (area.bottom + area.top) / 2});
    wait(1);
    EXPECT_FALSE(isOpen(ModuleName::HP));
    EXPECT_NE(bot.place(), "301,0");
}

TEST_F(Tutorial, TheHandRestsOnTheEdgeOfAShownControlAndIsDrawnOverIt)
{
    // The dungeon's gate plaque, then the gold rate beside it: neither takes touches.
    for (const std::string place : {"31,0", "80,0"}) {
        ASSERT_EQ(bot.stepTo(place, 400), place);
        wait(0.5);
        const std::vector<Ref<Node>> controls = find(lifted)->children();
        const auto shown = std::ranges::find_if(controls, [](const Ref<Node>& child) { return child->activeSelf(); });
        ASSERT_NE(shown, controls.end()) << place;
        const Ref<Node>& control = *shown;
        const Ref<Node> hand = find(overlay + "/handPanel/hands");
        // From above the fingertip stands on the control's top edge; turned, on its foot.
        const Rect handArea = node(overlay + "/handPanel/hands").area;
        const Rect controlArea = control->worldRect();
        EXPECT_TRUE(handArea.bottom >= controlArea.top - 1 || handArea.top <= controlArea.bottom + 1) << place;

        std::vector<Node*> drawn;
        for (const DrawOrder::Entry& entry : DrawOrder::visuals(*host().scene.uiRoot().get()))
            drawn.push_back(entry.node);
        const auto handAt = std::ranges::find(drawn, hand.get());
        ASSERT_NE(handAt, drawn.end()) << place;
        std::vector<Node*> parts;
        const auto collect = [&](const auto& self, const Ref<Node>& below) -> void {
            parts.push_back(below.get());
            for (const Ref<Node>& child : below->children())
                self(self, child);
        };
        collect(collect, control);
        for (auto at = handAt; at != drawn.end(); ++at)
            EXPECT_EQ(std::ranges::count(parts, *at), 0) << place << ": " << (*at)->name() << " is drawn over the hand";
    }
}

TEST_F(Tutorial, TheLinesBesideTheControlsSayWhatTheyShow)
{
    const auto itemName = [this](
                              std::int64_t item) { return client().propDataProxy.getPropCfgById(item).getPropName(); };
    struct Case {
        int saved;
        std::string place;
        std::string control;
        std::string named;
    };
    // The shop's two stocks are what its heroes cost; the brawl's countdown is the one until its opponents refresh; on
    // the map a team digs once it steps onto a relic, and not before; the dungeon's rates are by the second.
    for (const Case& at : {Case{489, "490,1", "own_suipian", itemName(1061)},
             Case{489, "490,2", "own_xunzhang", itemName(1062)}, Case{519, "520,2", "ChallengeCD", "刷新"},
             Case{408, "412,0", "", "走上有宝物的地块"}, Case{79, "80,0", "GoldNum", "每秒"}}) {
        restartAt(at.saved, 5, 5);
        ASSERT_EQ(bot.stepTo(at.place, 100), at.place);
        wait(1);
        if (!at.control.empty()) {
            EXPECT_TRUE(visible(lifted + "/" + at.control)) << at.place;
        }
        const std::string line = text(overlay + "/TalkPanel/guideWord");
        EXPECT_THAT(line, testing::HasSubstr(at.named)) << at.place;
        // Nothing it says may be of what the game has not: a stock, a rest between fights, a team on its way.
        EXPECT_THAT(line,
            testing::Not(testing::AnyOf(
                testing::HasSubstr("存量"), testing::HasSubstr("稍歇"), testing::HasSubstr("已经出发"))));
    }
}

TEST_F(Tutorial, ALabelThatTheStepHoldsStillTakesTheReplyThatComesLate)
{
    struct Case {
        int saved;
        std::string place;
        std::string label;
        std::string shown;
        std::string home;
    };
    // The screen opens for the record, and its answer is held back until the step has lifted the label, or the button
    // that holds it.
    for (const Case& at : {Case{479, "480,0", "ChallengeTimes", "10", "ArenaMain(Clone)/Mode/Top/Panel/InfoBG/"},
             Case{459, "460,0", "BarBtn/SpriteBG/Count", "10/10",
                 "PVPMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Grid/BarPVP1(Clone)/"}}) {
        SCOPED_TRACE(at.place);
        restartAtHome(at.saved, 5, 5);
        delay(2);
        waitFor(lifted + "/" + at.label);
        ASSERT_EQ(bot.place(), at.place);
        EXPECT_EQ(text(lifted + "/" + at.label), "");
        wait(2);
        EXPECT_EQ(text(lifted + "/" + at.label), at.shown);
        EXPECT_THAT(errors(), IsEmpty());

        // Put back by the next record, it keeps what it shows.
        client().host.facade.sendNotification(MVCConst::GUIDE_NEXT);
        EXPECT_EQ(text(at.home + at.label), at.shown);
    }
}

TEST_F(Tutorial, AnAdvanceDuringAShowsDelayEndsTheSearchForItsControl)
{
    ASSERT_EQ(bot.stepTo("70,1", 400), "70,1");
    // Away from the dungeon, the next record's control is sought until its screen shows.
    client().viewUtil.openView(ModuleName::PVP);
    waitFor(ModuleName::PVP);
    tap(overlay);
    ASSERT_EQ(bot.place(), "80,0");
    // Within the show's delay, as a feature's own advance may come.
    client().host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    EXPECT_EQ(bot.place(), "80,1");
    wait(2);
    tap(overlay);
    EXPECT_EQ(bot.place(), "80,2");
    EXPECT_TRUE(client().host.scene.uiRoot()->activeSelf());
    EXPECT_TRUE(visible("FBMain(Clone)/Mode"));
    EXPECT_TRUE(visible(overlay + "/TalkPanel"));
}

/// The shortest and the tallest screen.
class TutorialAt : public Tutorial, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        options.size = PixelSize{640, GetParam()};
        Tutorial::SetUp();
    }
};

// The ring stays whole on the screen at the peak of its pulse, even round the gold counter at its top; over a panel it
// rings a part that has no words; and the hand on the strengthening button leaves the success rate above it to be
// read.
TEST_P(TutorialAt, TheRingAndTheHandLeaveTheWordsAndTheScreenWhole)
{
    // The ring reaches 84 from its middle in its own units at the peak of its pulse, and words inside 40 of it show.
    const auto ring = [&] {
        const Affine placed = find(overlay + "/handPanel/circles")->worldTransform();
        const Vec2 scale{placed.xAxis.length(), placed.yAxis.length()};
        return std::pair{Rect::around(placed.origin, scale * 168), Rect::around(placed.origin, scale * 80)};
    };
    const auto words = [&] {
        std::vector<std::pair<std::string, Rect>> found;
        for (const Ref<Label>& label : host().scene.uiRoot()->getInChildren<Label>())
            if (!label->text().empty() && label->node()->activeInHierarchy()
                && (!label->node()->isWithin(find(overlay)) || label->node()->isWithin(find(lifted))))
                found.emplace_back(label->text(), label->node()->worldTransform().bounds(label->bounds()));
        return found;
    };
    const Rect screen = node(overlay).area;
    for (const std::string step : {"120,0", "420,5", "460,0", "510,0"}) {
        SCOPED_TRACE(step);
        ASSERT_EQ(bot.stepTo(step, 2000), step);
        wait(1);
        const auto [reach, clear] = ring();
        EXPECT_GE(reach.left, screen.left);
        EXPECT_LE(reach.right, screen.right);
        EXPECT_GE(reach.bottom, screen.bottom);
        EXPECT_LE(reach.top, screen.top);
        if (step == "460,0" || step == "510,0") {
            for (const auto& [text, area] : words())
                EXPECT_TRUE(area.intersected(reach).empty() || area.intersected(clear) == area)
                    << "the ring lies across " << text;
        }
        if (step == "420,5") {
            const Rect hand = node(overlay + "/handPanel/hands").area;
            for (const auto& [text, area] : words())
                EXPECT_TRUE(area.intersected(hand).empty()) << "the hand hides " << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TutorialAt, testing::Values(960, 1386));

} // namespace
} // namespace annals

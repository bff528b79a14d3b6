/*
 * Drives the screen on which guild teams are set out on three fields of ten slots before a battle,
 * and checks it from outside. A test pushes a board, prepares the server's answer to the next
 * request, taps slots, then compares the requests sent, the messages shown and the texts in the
 * scene. The order matters: an answer must be ready before the push or tap that sends its request.
 * Reading the sent requests also empties them, so each check covers only what happened since the
 * last one.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Scene/Panel.h"
#include "Records/Default.pb.h"
#include "Records/League.pb.h"
#include "Records/LeagueFight.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

#include <optional>

namespace annals {
namespace {

const std::string top = "LeaguePVPReadyFightMain(Clone)/Mode/Top/Panel/";
const std::string grid = "LeaguePVPReadyFightMain(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid/";
const std::string ok = "CfmPanel(Clone)/MainPanel/OkBtn";

// Field and number both count from 0, as the battle list and a team's pkindex do. A slot that
// holds a team has a child Choose(Clone); an empty one has none, so tests tap the bare slot there.
std::string slot(int field, int number)
{
    return fmt::format("{}Field_{}/Slots/Slot_{}", grid, field, number);
}

/// Before a battle the server pushes the guild's teams on their fields.
class LeagueDeployment : public Journey {
protected:
    void SetUp() override { play(); }

    // Field 0 holds teams 100 to 104 in slots 0 to 4, so a team's id is 100 plus its slot. Field 1
    // gets only a team at number 12, past the last slot 9, and must still count as empty.
    LeagueFightBattleMainData board(std::int64_t seconds)
    {
        LeagueFightBattleMainData data;
        data.set_otherleaguename("凌烟阁");
        data.set_leaguename("青史盟");
        data.set_second(seconds);
        for (int field = 0; field < 3; ++field)
            data.add_battlelist()->set_status(0);
        for (int i = 0; i < 5; ++i)
            addTeam(data, 0, i, 100 + i, fmt::format("团员{}", i));
        // Two that the board has no room for.
        addTeam(data, 1, 12, 200, "越界");
        return data;
    }

    // The field must already be in the battle list, since the entry is fetched by index and not
    // created.
    static void addTeam(LeagueFightBattleMainData& data, int field, int number, std::int64_t teamId, std::string name)
    {
        auto& team = *data.mutable_battlelist(field)->add_teamlist();
        team.set_teamid(teamId);
        team.set_pkindex(number);
        team.set_name(std::move(name));
    }

    void show(const LeagueFightBattleMainData& data, bool leader = false)
    {
        client().get<LeagueData>().SetMyClass(leader ? 5 : 1);
        // Any time but zero, a negative one too, makes the arriving board request a place for the
        // player by itself, so the answer has to be ready before the push. With zero no such
        // request goes out, and none is prepared.
        if (data.second() != 0)
            answer(ServerID::LeaguePVPRFMove, withCode(0));
        push(ServerID::LeaguePVPReadyFight, data);
        waitFor(ModuleName::LeaguePVPReadyFight);
        wait(0.1);
    }

    /// The fields run on below a short screen's end: the player scrolls to a slot before tapping it.
    void pick(const std::string& path)
    {
        scrollTo(path);
        tap(path);
    }

    std::string count(int field) { return text(fmt::format("{}Field_{}/FieldBG/Label", grid, field)); }
};

TEST_F(LeagueDeployment, ThePushFillsTheFieldsPlacesThePlayerAndJoinsOnceTheTimeIsUp)
{
    show(board(2));
    EXPECT_EQ(text(top + "BoardBG/LeagueA"), "凌烟阁");
    EXPECT_EQ(text(slot(0, 3) + "/Choose(Clone)/Label"), "团员3");
    EXPECT_EQ(count(0), "5/10人");
    EXPECT_EQ(count(1), "0/10人");
    // Kept in a variable because a second call would find the list already emptied.
    const std::vector<std::string> requests = sent();
    ASSERT_THAT(requests, testing::SizeIs(1));
    EXPECT_THAT(requests[0], testing::StartsWith("LeaguePVPRFMove 0Ω"));
    // A request reads team, field, slot, with team 0 for the player's own. Slot 0 of field 0 is
    // held by team 100, so 0Ω0Ω0 would be a draw onto a taken slot.
    EXPECT_THAT(requests[0], Not(testing::EndsWith("0Ω0")));
    EXPECT_THAT(messages(), ElementsAre("参与成功"));
    EXPECT_EQ(text(top + "Tip"), "00:00:02");

    // Kept from the stand-in, whose answer would be the battlefield.
    answer(ServerID::LeaguePVPJoin, DefaultData{});
    // With the 0.1 that show() waited, this stands near 2.7 seconds and the next check near 3.3.
    // The join therefore goes out well after the two seconds, not the moment they end.
    wait(2.6);
    EXPECT_THAT(sent(), IsEmpty());
    wait(0.6);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPJoin"));
    // The join is sent once: the count rests at zero and does not ask again.
    wait(3);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(text(top + "Tip"), "00:00:00");

    // Started again after standing still, the countdown does not count the pause.
    show(board(5));
    // About 1.15 seconds after the push one second has gone from five. Had the idle time before it
    // been counted, the tip would stand lower.
    wait(1.05);
    EXPECT_EQ(text(top + "Tip"), "00:00:04");
    // The new board has also sent its placement, so the list is not empty here.
    EXPECT_THAT(sent(), Not(Contains("LeaguePVPJoin")));
}

TEST_F(LeagueDeployment, WithoutTimeLeftNothingCountsAndNothingIsPlaced)
{
    show(board(0));
    EXPECT_EQ(text(top + "Tip"), "00:00:00");
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueDeployment, PastItsTimeTheBoardStillPlacesThePlayerButCountsNothing)
{
    show(board(-5));
    EXPECT_EQ(text(top + "Tip"), "00:00:00");
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("LeaguePVPRFMove 0Ω")));
    wait(2);
    EXPECT_THAT(sent(), IsEmpty());
}

/// The distances that the list scrolls are those of a screen on which the third field lies below the view.
class LeagueDeploymentOnAMiddleScreen : public LeagueDeployment {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, which starts the game.
        options.size = PixelSize{640, 1136};
        LeagueDeployment::SetUp();
    }
};

TEST_F(LeagueDeploymentOnAMiddleScreen, TheDrawnSlotBringsItsFieldIntoViewAndADecidedFieldShowsItsResult)
{
    const auto offset = [&] {
        return find("LeaguePVPReadyFightMain(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView")
            ->get<Panel>()
            ->clipOffset.y;
    };
    // Each pair is the only field with room and the furthest the list may scroll to show it.
    const std::pair<int, float> draws[] = {{0, 0}, {1, 280}, {2, 520}};
    // Taken once, in the first pass before the reply, and used as the starting point for all
    // three.
    std::optional<float> resting;
    for (const auto& [freeField, distance] : draws) {
        SCOPED_TRACE(freeField);
        wait(3); // the last message has gone
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
        LeagueFightBattleMainData data;
        data.set_second(30);
        for (int field = 0; field < 3; ++field) {
            auto& entry = *data.add_battlelist();
            // Fields 0 and 1 are decided, one won and one lost, while field 2 is still open and
            // must show no result.
            entry.set_status(field == 2 ? 0 : 1);
            entry.set_iswin(field == 0);
            // Filling the other fields leaves the draw no choice of field. With field 1 free,
            // teams 100 to 109 and 120 to 129 take fields 0 and 2, and the request must name field
            // 1.
            if (field != freeField)
                for (int number = 0; number < 10; ++number)
                    addTeam(data, field, number, 100 + field * 10 + number, "团员");
        }
        client().get<LeagueData>().SetMyClass(1);
        answer(ServerID::LeaguePVPRFMove, withCode(0));
        push(ServerID::LeaguePVPReadyFight, data);
        waitFor(ModuleName::LeaguePVPReadyFight);
        if (!resting)
            resting = offset();
        // Measured in the frame of the reply: past the list's end it has begun to spring back.
        waitUntil([&] { return !messages().empty(); }, "the placement's reply");
        EXPECT_THAT(sent(), ElementsAre(testing::StartsWith(fmt::format("LeaguePVPRFMove 0Ω{}Ω", freeField))));
        const float moved = *resting - offset();
        // The offset falls as the list scrolls down. For 280 the move may lie between 224 and 281,
        // for 520 between 416 and 521; for field 0 it must stay within 0 and 1.
        EXPECT_LE(moved, distance + 1);
        EXPECT_GE(moved, distance * 0.8f);
        EXPECT_EQ(sprite(grid + "Field_0/Status"), "League_PVPWin");
        EXPECT_EQ(sprite(grid + "Field_1/Status"), "League_PVPLose");
        EXPECT_TRUE(visible(grid + "Field_1/Status"));
        EXPECT_FALSE(visible(grid + "Field_2/Status"));
    }
}

TEST_F(LeagueDeployment, AMarkerStandsUnderTheGuildsBadgeOrTheWarSealWithoutOne)
{
    show(board(0)); // before the guild screen has told its badge
    EXPECT_EQ(sprite(slot(0, 1) + "/Choose(Clone)/Badge"), "league_war");

    LeagueMainData guild;
    guild.mutable_league()->set_logoid(7);
    // The badge is read when a board is filled, hence the second show() after the guild data
    // arrives.
    client().get<LeagueData>().Init(guild);
    show(board(0));
    EXPECT_EQ(sprite(slot(0, 1) + "/Choose(Clone)/Badge"), "LeagueBadge_7");
    EXPECT_EQ(sprite(slot(0, 4) + "/Choose(Clone)/Badge"), "LeagueBadge_7");
}

TEST_F(LeagueDeployment, SlotPushesMoveTheMarkersAndKeepTheCountsTrue)
{
    show(board(0));
    LeagueFightBattleTeamDataPush slots;
    // Team 0 empties the slot it names, whatever name comes with it.
    const auto change = [&](std::int64_t teamId, int field, int number) {
        auto& entry = *slots.add_teamdatas();
        entry.set_teamid(teamId);
        entry.set_name("新来的");
        entry.set_index(field);
        entry.set_pkindex(number);
    };
    change(300, 0, 7); // a sixth
    change(301, 0, 2); // in place of another
    change(0, 0, 9);   // a slot that nobody held
    change(0, 0, 4);   // one that somebody held
    change(302, 3, 0); // off the board
    // Field 0 goes from five to six with team 300, stays at six when 301 replaces 102 and when
    // empty slot 9 is cleared, and returns to five as slot 4 loses 104. Field 3 does not exist, so
    // 302 changes nothing.
    push(ServerID::LeaguePVPRFChoose, slots);
    EXPECT_EQ(count(0), "5/10人");
    EXPECT_EQ(text(slot(0, 2) + "/Choose(Clone)/Label"), "新来的");
    EXPECT_FALSE(exists(slot(0, 4) + "/Choose(Clone)"));

    // A new push shows exactly what it lists.
    show(board(0));
    EXPECT_EQ(count(0), "5/10人");
    EXPECT_FALSE(exists(slot(0, 7) + "/Choose(Clone)"));
}

TEST_F(LeagueDeployment, TheLeaderMovesAndSwapsTeamsAfterAskingAndAMemberOnlyPlacesHimself)
{
    show(board(0), true);
    // The second tap on the same marker lets it go, so no question follows.
    pick(slot(0, 1) + "/Choose(Clone)");
    pick(slot(0, 1) + "/Choose(Clone)");
    EXPECT_FALSE(exists("CfmPanel(Clone)"));

    pick(slot(0, 1) + "/Choose(Clone)");
    pick(slot(0, 4) + "/Choose(Clone)");
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "是否确认变换位置？");
    answer(ServerID::LeaguePVPRFMove, withCode(110));
    tap(ok);
    // Team 101, chosen first, is sent to field 0, slot 4. The team already there is not named in
    // the request.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 101Ω0Ω4"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("移动失败！"));

    // Both stay chosen after a refusal; a newer second one takes the other's place.
    answer(ServerID::LeaguePVPRFMove, withCode(0));
    pick(slot(0, 0) + "/Choose(Clone)");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 101Ω0Ω0"));
    wait(0.1);
    EXPECT_THAT(messages(), Contains("移动成功！"));
    // Success has cleared the choice, so this tap on an empty slot places the leader's own team at
    // once, without a question.
    pick(slot(1, 6));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 0Ω1Ω6"));

    pick(slot(0, 2) + "/Choose(Clone)");
    // An empty target asks too, once a team has been chosen.
    pick(slot(1, 7));
    answer(ServerID::LeaguePVPRFMove, withCode(0));
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 102Ω1Ω7"));
    wait(0.1);

    client().get<LeagueData>().SetMyClass(1);
    show(board(0));
    sent();
    // For a member a taken slot does nothing, while a free one sends his own team straight away.
    pick(slot(0, 1) + "/Choose(Clone)");
    EXPECT_THAT(sent(), IsEmpty());
    pick(slot(1, 5));
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 0Ω1Ω5"));
}

TEST_F(LeagueDeployment, AQuestionAnsweredAfterANewBoardMovesTheTeamChosenWhenItWasAsked)
{
    show(board(0), true);
    pick(slot(0, 1) + "/Choose(Clone)");
    pick(slot(1, 6));
    // The board is filled again while the question is open. The answer must still carry team 101
    // and slot 6 of field 1 as they were when it was asked.
    push(ServerID::LeaguePVPReadyFight, board(0));
    answer(ServerID::LeaguePVPRFMove, withCode(0));
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 101Ω1Ω6"));

    wait(0.1);
    pick(slot(0, 2) + "/Choose(Clone)");
    // The same with a taken target, so that a swap is covered as well as a move.
    pick(slot(0, 3) + "/Choose(Clone)");
    push(ServerID::LeaguePVPReadyFight, board(0));
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 102Ω0Ω3"));
}

TEST_F(LeagueDeployment, AChoiceOutlivesANewBoardAndTheNextSlotStillAsksBeforeMovingIt)
{
    show(board(0), true);
    pick(slot(0, 1) + "/Choose(Clone)");
    // Here no question is open yet, only a choice. Were it lost with the refill, the next tap
    // would send 0Ω1Ω6 instead of asking about team 101.
    push(ServerID::LeaguePVPReadyFight, board(0));
    wait(0.1);
    pick(slot(1, 6));
    EXPECT_THAT(sent(), IsEmpty()) << "the leader's own team does not move unasked";
    EXPECT_EQ(text("CfmPanel(Clone)/MainPanel/text"), "是否确认变换位置？");
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 101Ω1Ω6"));
}

TEST_F(LeagueDeployment, ARefusedPlacementSaysSoWhetherDrawnOrTapped)
{
    // show() is not used, since it would prepare an accepting answer for a board with time left.
    client().get<LeagueData>().SetMyClass(1);
    answer(ServerID::LeaguePVPRFMove, withCode(110));
    push(ServerID::LeaguePVPReadyFight, board(30));
    waitFor(ModuleName::LeaguePVPReadyFight);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("参与失败"));
    // Lets the first message go, so that the last check can only be met by the tap's own refusal.
    wait(1.8);

    answer(ServerID::LeaguePVPRFMove, withCode(110));
    tap(slot(0, 8));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("参与失败"));
}

TEST_F(LeagueDeployment, BackAsksForTheWarsCurrentScreen)
{
    show(board(0));
    tap("LeaguePVPReadyFightMain(Clone)/Mode/Bottom/Panel/BtnBack");
    // Quitting the deployment comes before asking for the current screen. The board with no time
    // left has sent nothing, so these two are the whole list.
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFQuit", "LeaguePVP_Ety"));
}

TEST_F(LeagueDeployment, LettingGoOfTheFirstAfterARefusalLetsGoOfBoth)
{
    show(board(0), true);
    pick(slot(0, 1) + "/Choose(Clone)");
    pick(slot(0, 4) + "/Choose(Clone)");
    answer(ServerID::LeaguePVPRFMove, withCode(110));
    tap(ok);
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("移动失败！"));
    // Drops the refused request, leaving only the final move to be compared.
    sent();

    pick(slot(0, 1) + "/Choose(Clone)");
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    // Had team 104 or 101 stayed chosen, this tap would make a pair and raise the question.
    // Instead 102 becomes the first choice, which the final request confirms.
    pick(slot(0, 2) + "/Choose(Clone)");
    EXPECT_FALSE(exists("CfmPanel(Clone)")) << "a new first choice";
    pick(slot(1, 6));
    tap(ok);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPRFMove 102Ω1Ω6"));
}

} // namespace
} // namespace annals

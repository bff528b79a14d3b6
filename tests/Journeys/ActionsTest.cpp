/*
 * Plays battles from small tables written in the tests, and at the end from the shipped ones, and
 * checks when actions begin and end, whom they act on, where they stand and what they show. The
 * tables and a BattleInfo go to startBattle, which turns the reports into maps of actions that are
 * played one after another. The tests then let time pass and read the times and states kept in the
 * actions. Where a test plays several battles, it closes all views between them, so that none
 * finds figures of the one before.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/BaseAction.h"
#include "Host/Animation/Effects.h"
#include "Journeys/BattleJourney.h"

#include <fmt/format.h>

namespace annals {
namespace {

// One step in seconds. Actions begin and end only on a step, so the tolerances are given in parts
// or multiples of it.
constexpr double frame = 1.0 / 60;

/// Battles whose skills and actions are tables of the test's own.
class Actions : public BattleJourney {
protected:
    // Each test starts on the open fight screen, and those that loop over battles restore this
    // state at the end of a turn.
    void SetUp() override
    {
        play();
        open(ModuleName::FIGHT);
    }

    /// One skill, "7", whose list "70" holds the rows; each row is (startTime, overTime), a delay unless it says.
    struct Row {
        // Reads "parent,time": "1,200" begins 200 ms after action 1 began, "1,0" as it begins and
        // "1,-1" once it has ended. Parent 0 means none, so "0,0" begins at once.
        std::string start;
        // A single number is a duration in milliseconds. A pair names an end parent instead:
        // "1,300" ends 300 ms after action 1 began and "1,-1" as action 1 ends.
        std::string over;
        int kind = 7;
        std::string extra = "1";
    };

    // Numbers the rows from 1 by their place, so a parent of 2 means the second row given. Each of
    // the reports is the same hit by the home team in a round of its own, so that every one gets
    // its own map of the list.
    void playRows(const std::vector<Row>& rows, int reports = 1, std::string params = "")
    {
        std::string list;
        for (std::size_t i = 0; i < rows.size(); ++i)
            list += fmt::format(
                R"({}{{"indexId": {}, "actionType": {}, "actionExtra": "{}", "startTime": "{}", "overTime": "{}"}})",
                i ? "," : "", i + 1, rows[i].kind, rows[i].extra, rows[i].start, rows[i].over);
        const Table skills = Table::parse(fmt::format(R"({{"7": {{"#actionId": "70", "#params": "{}"}}}})", params));
        const Table actions = Table::parse(fmt::format(R"({{"70": [{}]}})", list));
        BattleInfo info;
        info.homeTeam.teamId = home;
        info.awayTeam.teamId = away;
        for (int round = 1; round <= reports; ++round)
            info.reports.push_back({round, home, 10, 0, "7", false, false, {}});
        fight().startBattle(info, skills, actions);
    }

    const ActionMap& reportMap(std::size_t report = 0)
    {
        // Map 0 is the one played before the first report, so the first report's map is number 1.
        return fight().getActionManager()->actionMaps().at(report + 1).second;
    }

    // The index is the row's indexId and not its place among those kept: after rows 2 to 5 are
    // left out, row 6 is still action 6.
    BaseAction& action(int index) { return *reportMap().at(index); }
};

TEST_F(Actions, TheSchedulerBeginsAndEndsEachActionByItsRules)
{
    // Times from the first action's begin; a child begun in a pass waits for the next step to be tested.
    const struct {
        const char* rule;
        Row row;
        // In seconds. The parent runs from 0 to 0.5. A child with "1,-1" and "0" begins at 0.5, in
        // the pass that ends the parent, and ends one step later. An end tied to the parent's end
        // is noticed a step late as well, hence 0.5 + frame.
        double begins, ends;
    } cases[] = {
        {"after the parent has ended", {"1,-1", "0"}, 0.5, 0.5 + frame},
        {"as the parent begins", {"1,0", "300"}, 0, 0.3},
        {"a delay after the parent began", {"1,200", "100"}, 0.2, 0.3},
        {"a delay beyond the parent's end", {"1,700", "0"}, 0.7, 0.7 + frame},
        {"ends as its end parent ends", {"1,0", "1,-1"}, 0, 0.5 + frame},
        {"ends a time after its end parent began", {"1,0", "1,300"}, 0, 0.3},
        {"ends with its end parent's begin", {"1,100", "1,0"}, 0.1, 0.1 + frame},
        {"a missing end parent: ends by its time", {"1,0", "9,250"}, 0, 0.25},
        {"a negative duration ends at the first test", {"1,0", "0,-5"}, 0, frame},
    };
    for (const auto& [rule, row, begins, ends] : cases) {
        playRows({{"0,0", "500"}, row});
        playToTheEnd();
        // Other actions come before this map, so all times are taken relative to the first
        // action's begin.
        const double start = action(1).getBeginTime();
        EXPECT_NEAR(action(1).getEndTime() - start, 0.5, frame / 2) << rule;
        // Half a step of tolerance lets a begin or an end that comes one step early or late fail.
        EXPECT_NEAR(action(2).getBeginTime() - start, begins, frame / 2) << rule;
        EXPECT_NEAR(action(2).getEndTime() - start, ends, frame / 2) << rule;
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }
}

TEST_F(Actions, WhatCanNeverBeginIsLeftOutAndEveryMapEnds)
{
    playRows({
        {"0,0", "-1"},  // 1: a cross-round action retires at once, without its end
        {"1,-1", "0"},  // 2: waits for the end of 1, which never comes
        {"9,0", "0"},   // 3: its begin parent is missing
        {"3,0", "0"},   // 4: begins on 3
        {"4,0", "0"},   // 5: begins on 4, linked before 4 went
        {"1,0", "200"}, // 6
        {"6,-2", "0"},  // 7: a timing that nothing meets
    });
    // Read before the battle is played on, so the rows were already dropped when the map was
    // built. Dropping passes down the chain: 3 lacks its parent, 4 hangs on 3 and 5 on 4.
    std::vector<int> kept;
    for (const auto& [index, action] : reportMap().entries())
        kept.push_back(index);
    EXPECT_THAT(kept, ElementsAre(1, 6));
    playToTheEnd();
    // Action 1 retired without an end, and the map still finished; nothing may take the end of the
    // battle as proof that every action has ended.
    EXPECT_FALSE(action(1).isEnded());
    EXPECT_TRUE(action(6).isEnded());
}

TEST_F(Actions, AMapThatCannotGoOnIsLoggedAndLeft)
{
    // 2 ends when 3 ends, and 3 when 2 does.
    playRows({{"0,0", "100"}, {"1,0", "3,-1"}, {"1,0", "2,-1"}}, 2);
    // Expected before the battle is played, since the message comes while it runs.
    expectLogged("行为表无法继续");
    playToTheEnd(60);
    // The second report has the same list. That its first action ended shows that the stuck map
    // was left and the next one begun.
    EXPECT_TRUE(reportMap(1).at(1)->isEnded());
}

TEST_F(Actions, ALongTimeIsWaitedOutAndNotTakenForAMapThatCannotGoOn)
{
    const struct {
        const char* rule;
        std::vector<Row> rows;
        int index;
        // In seconds from the begin of action 1. In the second and third case action 1 is long
        // gone by then, yet its begin is still what the 12000 ms are counted from.
        double ends;
    } cases[] = {
        {"a long duration", {{"0,0", "12000"}}, 1, 12},
        {"a long delay after a parent that is gone", {{"0,0", "0"}, {"1,12000", "0"}}, 2, 12},
        {"a long time after an end parent began", {{"0,0", "0"}, {"0,0", "1,12000"}}, 2, 12},
    };
    for (const auto& [rule, rows, index, ends] : cases) {
        playRows(rows);
        // The limit has to lie well above the twelve seconds in which nothing begins or ends.
        playToTheEnd(30);
        EXPECT_TRUE(action(index).isEnded()) << rule;
        EXPECT_NEAR(action(index).getEndTime() - action(1).getBeginTime(), ends, 2 * frame) << rule;
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }
}

TEST_F(Actions, ThePlaceholdersOfARowTakeTheSkillsParameters)
{
    // Empty tables are enough, as formatAction is given the row and the parameters directly.
    ActionManager manager(fight(), Table(), Table());
    const std::vector<std::string> parameters{"fx_fire", "3,1,0"};
    const struct {
        // Placeholders count from 1, and the parameter replaces the whole field: "x{2}y" loses its
        // x and y, and "{1}{2}" takes only the first. With two parameters, "{3}" and "{0}" name
        // none and stay as they are, like text that is no number.
        std::string field, becomes;
    } cases[] = {
        {"{1}", "fx_fire"},
        {"x{2}y", "3,1,0"},
        {"{3}", "{3}"},
        {"{0}", "{0}"},
        {"}{1", "}{1"},
        {"{a}", "{a}"},
        {"{1}{2}", "fx_fire"},
        {"1.5", "1.5"},
    };
    for (const auto& [field, becomes] : cases) {
        ActionRow row;
        row.fields["actionExtra"] = field;
        // The result tells whether the field was changed, so it must be false exactly where the
        // text stays the same.
        EXPECT_EQ(manager.formatAction("7", row, &parameters), field != becomes) << field;
        EXPECT_EQ(row.text("actionExtra"), becomes) << field;
    }
}

TEST_F(Actions, TheBuilderMakesOneMapForEachReportUntilOneCannotBeBuilt)
{
    // The first list is for a hit and the second for a dodge. Skill 8 has only one list, which
    // then serves for both, as its dodged report in round 1 shows.
    const Table skills = Table::parse(R"({"7": {"#actionId": "70,71"}, "8": {"#actionId": "70"}})");
    const Table actions = Table::parse(R"({
        "70": [{"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "100"}],
        "71": [{"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "100"},
               {"indexId": 2, "actionType": 9, "actionExtra": "1", "overTime": "100"},
               {"indexId": 3, "actionExtra": "1"}]})");
    BattleInfo info;
    info.homeTeam.teamId = home;
    info.awayTeam.teamId = away;
    // Each report gives the round, the team, the damage, the restoration and the skill, followed
    // by the dodge.
    info.reports = {
        {1, home, 10, 0, "7", true, false, {}}, // dodged: the second list
        {1, 999, 10, 0, "8", true, false, {}},  // nobody's team is the away team's
        {2, home, 11, 0, "8", false, false, {}},
        {2, home, 12, 0, "8", false, false, {}},   // the same list, side and round: it replaces the one before
        {3, home, 10, 0, "404", false, false, {}}, // no such skill: building stops
        {4, home, 10, 0, "8", false, false, {}},
    };
    expectLogged("行为配置表出错! action为空 =>  actionId: 71, indexId: 2");
    expectLogged("行为表导出异常!");
    expectLogged("技能表不存在此技能ID : 404");
    fight().startBattle(info, skills, actions);
    std::vector<std::string> keys;
    for (const auto& [key, map] : fight().getActionManager()->actionMaps())
        keys.push_back(key);
    // A key is made of the list, the side and the round: the dodge of skill 7 by the home team in
    // round 1 is "71-1-1", and team 999 counts as side 2. The report of round 4 is sound but has
    // no map, because building stopped at skill 404.
    EXPECT_THAT(keys, ElementsAre("pre01", "71-1-1", "70-2-1", "70-1-2"));
    // Rounds and sides are the same for the damages 11 and 12, so the later report took the place
    // of the earlier one.
    EXPECT_EQ(fight().getActionManager()->actionMaps()[3].second.at(1)->damage, 12);
    playToTheEnd();
}

TEST_F(Actions, ARowWhoseIndexIsTakenReplacesTheEarlierOneInItsPlace)
{
    const Table skills = Table::parse(R"({"7": {"#actionId": "70"}})");
    const Table actions = Table::parse(R"({"70": [
        {"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "100"},
        {"indexId": 2, "actionType": 7, "actionExtra": "1", "overTime": "200"},
        {"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "300"}]})");
    BattleInfo info;
    info.homeTeam.teamId = home;
    info.reports = {{1, home, 10, 0, "7", false, false, {}}};
    fight().startBattle(info, skills, actions);
    std::vector<std::pair<int, double>> rows;
    for (const auto& [index, action] : reportMap().entries())
        rows.emplace_back(index, action->lastTime);
    // The order stays 1, 2 although the row that counts for index 1 came last; its 300 ms are kept
    // as 0.3 s.
    EXPECT_THAT(rows, ElementsAre(std::pair(1, 0.3), std::pair(2, 0.2)));
    playToTheEnd();
}

TEST_F(Actions, EachRowFindsTheFightersItActsOn)
{
    // Row 1 of the list is the one that others borrow from.
    const Table actions = Table::parse(R"({"70": [{"indexId": 1, "actionType": 7, "actionExtra": "1",
        "actionMasterType": 4, "isGroup": 0, "isClone": 1, "actionMaster": "11002"}]})");
    BattleInfo info;
    // The two lists run in parallel: fighter 501 is hero 11001, 502 is 11002 and 503 is 11001
    // again. This repeat is what lets "11001,2" mean 503.
    info.homeTeam = {home, "我军", {}, {"501", "502", "503", "504"}, {"11001", "11002", "11001", "11003"}};
    info.awayTeam = {away, "敌军", {}, {"601", "602"}, {"11001", "11002"}};
    fight().startBattle(info, Table(), actions);
    ActionManager& manager = *fight().getActionManager();

    using Ids = std::vector<std::string>;
    const Ids skillHeroes{"501", "502"};
    const struct {
        const char* rule;
        Camp camp;
        TeamSide side;
        // The master type picks whom the row starts from: 1 the skill's heroes, 2 the rest of the
        // acting team, 3 that whole team, 4 the other team and 0 the figures of another row. A
        // group of 1 takes them all; 0 picks one by "hero,count".
        std::string master, group, heroes;
        Ids onlyIds;
    } cases[] = {
        {"the skill's heroes", Camp::Teammate, TeamSide::Left, "1", "1", "", {"501", "502"}},
        {"the others of the acting team", Camp::Teammate, TeamSide::Left, "2", "1", "", {"503", "504"}},
        {"the whole acting team", Camp::Teammate, TeamSide::Left, "3", "1", "", {"501", "502", "503", "504"}},
        {"the other team", Camp::Teammate, TeamSide::Right, "4", "1", "", {"601", "602"}},
        {"the away team's own", Camp::Enemy, TeamSide::Right, "3", "1", "", {"601", "602"}},
        {"the away team's other", Camp::Enemy, TeamSide::Left, "4", "1", "", {"501", "502", "503", "504"}},
        {"the second of a hero", Camp::Teammate, TeamSide::Left, "3", "0", "11001,2", {"503"}},
        {"the first by default", Camp::Teammate, TeamSide::Left, "3", "0", "11001", {"501"}},
        {"looked up on the side acted on", Camp::Teammate, TeamSide::Right, "4", "0", "11002", {"602"}},
        {"borrowed from row 1", Camp::Teammate, TeamSide::Right, "0", "1", "1", {"602"}},
        {"a row beyond the list lends nothing", Camp::Teammate, TeamSide::Left, "0", "1", "9", {}},
    };
    for (const auto& [rule, camp, side, master, group, heroes, onlyIds] : cases) {
        ActionRow row;
        row.fields = {{"indexId", "2"}, {"actionType", "7"}, {"actionExtra", "1"}, {"actionMasterType", master},
            {"isGroup", group}, {"actionMaster", heroes}};
        const ReportInfo report{1, home, 0, 0, "7", false, false, skillHeroes};
        const auto action = manager.makeSingleAction(row, {"70", &report, skillHeroes, camp}, false);
        // For the borrowed case, row 1 aims at the other team's hero 11002, which is 602, so the
        // borrower gets 602 and its side too.
        EXPECT_EQ(action->onlyIdList, onlyIds) << rule;
        EXPECT_EQ(action->teamSide, side) << rule;
    }

    // A hero that no fighter is, or a count beyond those who are, falls to one of the fighters at random.
    for (const char* heroes : {"99999", "11001,3"}) {
        ActionRow row;
        row.fields = {{"indexId", "2"}, {"actionType", "7"}, {"actionExtra", "1"}, {"actionMasterType", "3"},
            {"actionMaster", heroes}};
        // Two home fighters are hero 11001, so a third cannot be found, and 99999 is nobody. The
        // choice is random, so only the number picked and the team can be checked.
        const auto action = manager.makeSingleAction(row, {"70", nullptr, skillHeroes, Camp::Teammate}, false);
        ASSERT_EQ(action->onlyIdList.size(), 1) << heroes;
        EXPECT_THAT(info.homeTeam.onlyIds, Contains(action->onlyIdList.front())) << heroes;
    }
}

TEST_F(Actions, AStandPositionIsASlotOfItsLayoutAndTheOtherTeamsStartIsMirrored)
{
    BattleInfo info;
    info.homeTeam = {home, "我军", {}, {"501", "502"}, {"11001", "11002"}};
    info.awayTeam = {away, "敌军", {}, {"601"}, {"11001"}};
    fight().startBattle(info, Table(), Table());
    const std::vector<std::string> skillHeroes{"501", "502"};
    // The layouts come from the same function that the expected points rest on, so the test checks
    // the choice of slot and not the coordinates themselves.
    const auto clones = GeneratePositions(client(), static_cast<int>(StandType::CloneArea), TeamSide::Right, 2);
    const auto heroes = GeneratePositions(client(), static_cast<int>(StandType::HeroArea), TeamSide::Right, 2);
    ASSERT_GE(clones.size(), 2);

    const struct {
        const char* rule;
        std::string type, start;
        // With type 3 the start reads "layout,slot,depth": "2,2,7" is slot 2 of the clones at
        // depth 7, and a minus before the layout changes nothing. Slots count from 1, so 0 and 99
        // both fall back to slot 1. With type 2 it is a point, so 30 becomes -30 for the other
        // side.
        Point3 begins;
    } cases[] = {
        {"a slot of the clones", "3", "2,2,7", {clones.at(2).x, clones.at(2).y, 7}},
        {"mirrored, still the clones", "3", "-2,2,7", {clones.at(2).x, clones.at(2).y, 7}},
        {"slot 0 is the first", "3", "1,0,0", {heroes.at(1).x, heroes.at(1).y, 0}},
        {"beyond the layout is the first", "3", "1,99,0", {heroes.at(1).x, heroes.at(1).y, 0}},
        {"a place in the side's own space", "2", "30,10,0", {-30, 10, 0}},
    };
    for (const auto& [rule, type, start, begins] : cases) {
        ActionRow row;
        row.fields = {{"indexId", "1"}, {"actionType", "7"}, {"actionExtra", "1"}, {"actionMasterType", "4"},
            {"isGroup", "1"}, {"startPositionType", type}, {"startPosition", start}, {"aimPositionType", "2"},
            {"aimPosition", "30,10,0"}};
        const auto action =
            fight().getActionManager()->makeSingleAction(row, {"70", nullptr, skillHeroes, Camp::Teammate}, false);
        // Called by hand because no scheduler runs this action; the positions are read after it.
        action->onBegin();
        EXPECT_EQ(action->startPosition.x, begins.x) << rule;
        EXPECT_EQ(action->startPosition.y, begins.y) << rule;
        EXPECT_EQ(action->startPosition.z, begins.z) << rule;
        EXPECT_EQ(action->aimPosition.x, 30) << rule << ": the aim is never mirrored";
    }
}

/// A report of skill "7" by the home team's first three heroes, whose list "70" is given as JSON rows.
class Shows : public Actions {
protected:
    void playList(const std::string& rows, std::int64_t damage = 100, bool dodge = false, std::string heroes = "11001",
        double restoration = 0)
    {
        const Table skills = Table::parse(
            fmt::format(R"({{"7": {{"#actionId": "70", "#title": "风卷残云", "hero_id": "{}"}}}})", heroes));
        const Table actions = Table::parse(fmt::format(R"({{"70": [{}]}})", rows));
        BattleInfo info;
        // All fighters are the same hero, so only the onlyIds tell them apart. The fourth home
        // fighter takes no part in the skill.
        info.homeTeam = {home, "我军", {}, {"50101", "50102", "50103", "50104"}, {"11001", "11001", "11001", "11001"}};
        info.awayTeam = {away, "敌军", {}, {"50201", "50202"}, {"11001", "11001"}};
        // The power is what the life bar starts from: 1000 less a hit of 250 leaves 750.
        info.homeTeam.teamAbility.set_power(1000);
        info.awayTeam.teamAbility.set_power(1000);
        info.reports.push_back(
            {1, home, static_cast<double>(damage), restoration, "7", dodge, false, {"50101", "50102", "50103"}});
        fight().startBattle(info, skills, actions);
        // The report's map is number 1, and the index stands one further while that map plays. On
        // return its first actions have therefore begun, and a test can look at them at once.
        waitUntil([this] { return fight().getActionManager()->curMapIndex() == 2; }, "the report");
    }

    Ref<Node> word() { return find("FightMain(Clone)/WordObj"); }
    std::shared_ptr<Actor> figure(TeamSide side, std::string_view id, int row = 0)
    {
        // Row 0 finds the fighter itself, kept under "0". Any other row finds the figure that this
        // row of skill "7" put on the stage, such as a clone.
        return fight().getActorByOnlyId(row ? "7" : "0", side, row, id);
    }
};

TEST_F(Shows, AHitTakesItsDamageOffAtOnceAndItsNumberRisesOverTheOtherSide)
{
    const char* hit =
        R"({"indexId": 1, "actionType": 2, "actionExtra": "hit", "actionMasterType": 4, "isGroup": 1, "overTime": "450"})";
    const struct {
        // The sign is dropped before the damage is taken off: -50 shows as "-50" and leaves 950,
        // the same as 50 would. A dodge shows "m" in place of the number.
        std::int64_t damage;
        bool dodge;
        std::string shown;
        std::string life;
    } cases[] = {
        {250, false, "-250", "750"}, {-50, false, "-50", "950"}, {0, false, "-0", "1000"}, {0, true, "m", "1000"}};
    for (const auto& [damage, dodge, shown, life] : cases) {
        playList(hit, damage, dodge);
        EXPECT_EQ(text("FightMain(Clone)/Top/Panel/EnemyInfo/hpBar/power"), life);
        EXPECT_EQ(text("FightMain(Clone)/WordObj/Word"), shown);
        EXPECT_EQ(word()->position().x, 200);
        // The number is already rising when it is read, hence the tolerance on its height.
        EXPECT_NEAR(word()->position().y, 200, 5);
        EXPECT_TRUE(figure(TeamSide::Right, "50201")->bodySkeleton->tint().g < 1) << "red";
        wait(1.2);
        EXPECT_FALSE(exists("FightMain(Clone)/WordObj"));
        playToTheEnd();
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }
}

TEST_F(Shows, AHealingEffectAddsItsRestorationAtOnceAndItsNumberRisesOverItsOwnSide)
{
    playList(R"({"indexId": 1, "actionType": 1, "actionExtra": "tongyong_huixue", "actionMasterType": 3,
        "isGroup": 1, "overTime": "500"})",
        100, false, "11001", 300);
    // Healing has no ceiling; the damage of the report is taken only by a blow.
    EXPECT_EQ(text("FightMain(Clone)/Top/Panel/HeroInfo/hpBar/power"), "1300");
    EXPECT_EQ(text("FightMain(Clone)/Top/Panel/EnemyInfo/hpBar/power"), "1000");
    EXPECT_EQ(text("FightMain(Clone)/WordObj/Word"), "+300");
    // The healed side is the left one, so the number stands at the mirror image of a hit's 200.
    EXPECT_EQ(word()->position().x, -200);
    const Color green = find("FightMain(Clone)/WordObj/Word")->get<MeshWord>()->color1();
    EXPECT_EQ(std::tuple(green.r, green.g, green.b), std::tuple(60.0f / 255, 1.0f, 0.0f));
    playToTheEnd();
}

TEST_F(Shows, ABlackOutLastsItsOwnTimeWhenItsActionEndsEarlier)
{
    // Begun 0.4 s after the pause, it ends 0.6 s after the pause began, but its overlay stays its own 0.6 s.
    playList(R"({"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "700"},
        {"indexId": 2, "actionType": 7, "actionExtra": "2", "startTime": "1,400", "overTime": "1,600"})");
    const auto black = reportMap().at(2);
    waitUntil([&] { return black->isEnded(); }, "the end of the black-out's action");
    // The action runs from 0.4 to 0.6, so 0.2 s. The overlay stays for all 600 ms from 0.4 on and
    // goes at 1.0, after the action and the pause have both ended.
    EXPECT_NEAR(black->getEndTime() - black->getBeginTime(), 0.2, 2 * frame);
    EXPECT_TRUE(exists("BlackScreen(Clone)"));
    waitUntil([this] { return !exists("BlackScreen(Clone)"); }, "the end of the overlay");
    EXPECT_NEAR(client().host.clock.timeSinceLevelLoad() - black->getBeginTime(), 0.6, 2 * frame);
    playToTheEnd();
}

TEST_F(Shows, AKnockBackGoesToItsAimAndComesHome)
{
    playList(R"({"indexId": 1, "actionType": 2, "actionExtra": "hit", "actionMasterType": 4, "isGroup": 1,
        "aimPositionType": 1, "aimPosition": "-40,0,0", "overTime": "300"})");
    Actor& struck = *figure(TeamSide::Right, "50201");
    // The place the figure returns to; within this test the name hides the home team's id.
    const Vec2 home = struck.savePos;
    // The aim is an offset from the figure's own place, reached after the 300 ms of the action;
    // the way back takes as long again. At 40 units in 0.3 s a frame covers about 2.2, so a
    // tolerance of 3 allows for one frame.
    wait(0.3);
    // Within a frame's way.
    EXPECT_NEAR(struck.getPosition().x, home.x - 40, 3);
    wait(0.3);
    EXPECT_NEAR(struck.getPosition().x, home.x, 3);
    playToTheEnd();
}

TEST_F(Shows, ClonesStandOnTheirSlotsAndLeaveWithAFadeIn)
{
    const auto slots = GeneratePositions(client(), 2, TeamSide::Left, 3);
    // Slot 0 spreads the three clones over slots 1 to 3, while slot 2 puts all of them on that one
    // slot.
    for (const int slot : {0, 2}) {
        playList(
            fmt::format(R"({{"indexId": 1, "actionType": 5, "actionExtra": "1", "actionMasterType": 1, "isGroup": 1,
            "isClone": 1, "startPositionType": 3, "startPosition": "2,{},0", "overTime": "0"}},
            {{"indexId": 2, "actionType": 5, "actionExtra": "2", "actionMasterType": 0, "actionMaster": "1",
            "startTime": "1,400", "overTime": "0"}})",
                slot));
        for (int i = 1; i <= 3; ++i) {
            const auto clone = figure(TeamSide::Left, "5010" + std::to_string(i), 1);
            ASSERT_TRUE(clone);
            EXPECT_EQ(clone->getPosition(), slots.at(slot ? slot : i)) << slot;
        }
        // The second row borrows the clones of row 1 and removes them 400 ms after that row began,
        // so they are gone by 0.5 s.
        wait(0.5);
        EXPECT_FALSE(figure(TeamSide::Left, "50101", 1));
        // One fade-in for each clone that went.
        const auto& derived = fight().getActionManager()->actionMaps()[1].second.derived();
        ASSERT_EQ(derived.size(), 3);
        for (const auto& fadeIn : derived) {
            EXPECT_TRUE(fadeIn->custom);
            EXPECT_EQ(fadeIn->actionType, static_cast<int>(ActionType::ActorEffect));
            // A negative index keeps the added actions apart from the rows of the table, which
            // count from 1.
            EXPECT_LT(fadeIn->indexId, 0);
        }
        playToTheEnd();
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }
}

TEST_F(Shows, ASkillsNameShowsOnASingleOrACombinedBanner)
{
    const char* banner =
        R"({"indexId": 1, "actionType": 1, "actionExtra": "mz", "startPositionType": 2, "overTime": "1000"})";
    playList(banner);
    const std::string single = "FightMain(Clone)/ActorObjects/Teammate/skills_single(Clone)/Name";
    EXPECT_EQ(find(single)->position(), Vec2(-141, 216));
    EXPECT_EQ(text(single + "/Label"), "风卷残云");
    playToTheEnd();
    client().viewUtil.closeAllViews();
    open(ModuleName::FIGHT);

    // Two heroes joined by a colon make it a combined skill, whose banner repeats the name on a
    // second label.
    playList(banner, 100, false, "11001:11002");
    const std::string combined = "FightMain(Clone)/ActorObjects/Teammate/skills_group(Clone)/Name";
    EXPECT_EQ(text(combined + "/Label"), "风卷残云");
    EXPECT_EQ(text(combined + "/Label2"), "风卷残云");
    playToTheEnd();
}

TEST_F(Shows, AnAnimationWithoutALengthEndsWithItOrAtTheLatestAfterFourSeconds)
{
    // "attack" comes to its own end, whereas "idle" is still playing when the limit of four
    // seconds cuts it off.
    for (const char* animation : {"attack", "idle"}) {
        playList(fmt::format(R"({{"indexId": 1, "actionType": 2, "actionExtra": "{}", "actionMasterType": 1,
            "isGroup": 1, "overTime": "0"}})",
            animation));
        const BaseAction& played = action(1);
        Actor& caster = *figure(TeamSide::Left, "50101");
        EXPECT_EQ(caster.bodySkeleton->animation(), animation);
        // The limit of five seconds leaves room for the four that "idle" is allowed.
        waitUntil([&] { return played.isEnded(); }, animation, 5);
        const double length = played.getEndTime() - played.getBeginTime();
        if (std::string_view(animation) == "idle") {
            EXPECT_NEAR(length, 4, 2 * frame);
        } else {
            EXPECT_LT(length, 3);
            EXPECT_EQ(caster.bodySkeleton->animation(), "idle") << "back at rest once it has played";
        }
        playToTheEnd();
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }
}

TEST_F(Shows, AFadeRunsItsCourseAndTheShadowGoesWhileTheFigureIsGone)
{
    // Out over 0.5 s; back in over 0.5 s from 0.7 s.
    playList(R"({"indexId": 1, "actionType": 4, "actionExtra": "1", "actionMasterType": 1, "isGroup": 1,
        "overTime": "500"},
        {"indexId": 2, "actionType": 4, "actionExtra": "2", "actionMasterType": 1, "isGroup": 1,
        "startTime": "1,700", "overTime": "500"})");
    Actor& caster = *figure(TeamSide::Left, "50102");
    ASSERT_TRUE(caster.shadow);
    const struct {
        // Halfway through each fade, at 0.25 and at 0.7 + 0.25 = 0.95, the alpha is 0.5. At 0.6
        // the figure is out and waits, and at 1.3 the second fade, which ends at 1.2, is done.
        double at;
        float alpha;
        bool shadow;
    } moments[] = {{0.25, 0.5F, true}, {0.6, 0, false}, {0.95, 0.5F, true}, {1.3, 1, true}};
    double now = 0;
    for (const auto& [at, alpha, shadow] : moments) {
        // The moments count from the start, so only the time since the last one is waited for.
        wait(at - now);
        now = at;
        // A fade over 0.5 s changes by about 0.033 in a frame, so 0.05 allows for one frame but
        // not for two.
        EXPECT_NEAR(caster.bodySkeleton->alpha(), alpha, 0.05) << at;
        EXPECT_EQ(caster.shadow->activeSelf(), shadow) << at;
    }
    playToTheEnd();
}

TEST_F(Shows, AnEffectTakesOneSlotOrEveryOneAndWithoutALengthLastsAsLongAsItsParticles)
{
    // The three casters stand in the clone layout for three.
    const auto slots = GeneratePositions(client(), 2, TeamSide::Left, 3);
    const std::string ground = "FightMain(Clone)/ActorObjects/Teammate";
    const struct {
        int slot;
        // Slot 2 takes one effect. Slot 0 and slot 7, which a layout for three does not have, give
        // one effect to each of the three slots; for effects a slot beyond the layout is not
        // replaced by the first.
        std::vector<int> placed;
    } cases[] = {{0, {1, 2, 3}}, {2, {2}}, {7, {1, 2, 3}}};
    for (const auto& [slot, placed] : cases) {
        playList(fmt::format(
            R"({{"indexId": 1, "actionType": 1, "actionExtra": "fx_fire", "actionMasterType": 1, "startPositionType": 3,
            "startPosition": "2,{},0", "aimPositionType": 1, "aimPosition": "0,50,0", "overTime": "0"}})",
            slot));
        std::vector<Vec2> expected;
        expected.reserve(placed.size());
        for (const int each : placed)
            expected.push_back(slots.at(each));
        std::vector<Vec2> shown;
        for (const Ref<Node>& child : find(ground)->children())
            if (child->name() == "fx_fire(Clone)")
                shown.push_back(child->position());
        // Has to hold before the loop, which reads both lists by the same index.
        ASSERT_EQ(shown.size(), expected.size()) << slot;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].x, expected[i].x) << slot;
            EXPECT_NEAR(shown[i].y, expected[i].y, 3) << slot << ": a frame's rise at most";
        }

        // Its particles give it its length, over which it rises to its aim, and it goes at its end.
        const BaseAction& effect = action(1);
        const Ref<Node> first = find(ground + "/fx_fire(Clone)");
        const double length = GetParticleTime(first);
        // Besides showing that the particles have a length, this keeps the rise slow enough for
        // the tolerance above: 50 units in 0.3 s are about 2.8 a frame, still under 3.
        ASSERT_GT(length, 0.3);
        // The row gave 0, so the length of the particles was put in its place.
        EXPECT_NEAR(effect.lastTime, length, 1e-6);
        wait(length / 2);
        // Half the time covers half the way of 50, so 25 above the slot.
        EXPECT_NEAR(first->position().y, expected.front().y + 25, 3);
        wait(length / 2 + 2 * frame);
        EXPECT_TRUE(effect.isEnded());
        EXPECT_FALSE(exists(ground + "/fx_fire(Clone)"));
        playToTheEnd();
        client().viewUtil.closeAllViews();
        open(ModuleName::FIGHT);
    }

    // A missing effect places nothing and still ends by its time.
    expectLogged("Not found effect file = fx_nowhere");
    playList(R"({"indexId": 1, "actionType": 1, "actionExtra": "fx_nowhere", "overTime": "300"})");
    // Two frames on top of the 300 ms, so that the step which ends the action has passed.
    wait(0.3 + 2 * frame);
    EXPECT_TRUE(action(1).isEnded());
    playToTheEnd();
}

TEST_F(Shows, ARowThatNamesItselfForItsFiguresStillPlays)
{
    playList(R"({"indexId": 1, "actionType": 2, "actionExtra": "attack", "actionMasterType": 4, "isGroup": 1,
        "actionMaster": "1", "overTime": "300"})");
    const auto& actors = fight().getActionManager()->actionMaps()[1].second.at(1)->getActors();
    // Twice the away team's two fighters, as the row names itself.
    EXPECT_EQ(actors.size(), 4);
    EXPECT_EQ(figure(TeamSide::Right, "50202")->bodySkeleton->animation(), "attack");
    playToTheEnd();
}

/// Every skill of the shipped tables, played by a team that holds all of its heroes, to its end.
TEST_F(Actions, EveryShippedSkillPlaysToItsEnd)
{
    std::vector<std::int64_t> skillIds;
    for (const Table::Entry& skill : client().config.getSkillsData().entries())
        skillIds.push_back(skill.id);
    // Splits the skills over several battles; the last one takes whatever is left, which is why
    // the inner loop stops at the smaller bound.
    constexpr std::size_t perBattle = 40;
    for (std::size_t first = 0; first < skillIds.size(); first += perBattle) {
        BattleData battle = battleOf(5, 5);
        // Counts reports and not skills, since a skill that is also dodged takes two rounds.
        int round = 0;
        for (std::size_t i = first; i < std::min(first + perBattle, skillIds.size()); ++i) {
            const auto partners = SkillConfig(client().config.getSkillsData().row(skillIds[i])).heroIds();
            // The sides take turns from skill to skill, so the tables are played from the left as
            // well as from the right.
            const bool byHome = i % 2 == 0;
            std::vector<std::string> performers;
            // One performer for each hero the skill needs, and one for a skill that names none.
            // The ids follow from the team: a team id of 501 gives 50101, 50102 and so on.
            for (std::size_t hero = 0; hero < std::max<std::size_t>(partners.size(), 1); ++hero)
                performers.push_back(std::to_string((byHome ? home : away) * 100 + 1 + hero));
            report(
                battle, ++round, byHome, static_cast<int>(skillIds[i]), fmt::format("{}", fmt::join(performers, ",")))
                .set_restoration(30);
            // A plain attack is also dodged once.
            if (partners.size() <= 1
                && SkillConfig(client().config.getSkillsData().row(skillIds[i])).probability() >= 10000)
                report(battle, ++round, byHome, static_cast<int>(skillIds[i]), performers.front()).set_dodge(true);
        }
        pushBattle(battle);
        const double started = host().clock.timeSinceLevelLoad();
        // One map for each report and the one before them. A skill that could not be built would
        // stop the building and leave the number short.
        EXPECT_EQ(fight().getActionManager()->actionMaps().size(), static_cast<std::size_t>(round) + 1);
        playToTheEnd(600);
        EXPECT_TRUE(fight().getActionManager()->isOver());
        // Reaching the end is not enough: with less than 1.5 s a round on average, maps would have
        // been passed over instead of played.
        EXPECT_GT(host().clock.timeSinceLevelLoad() - started, 1.5 * round);
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
    }
}

} // namespace
} // namespace annals

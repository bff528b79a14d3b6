#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Fight/Logic/BaseAction.h"
#include "Journeys/BattleJourney.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr double frame = 1.0 / 60;

/// Battles whose skills and actions are tables of the test's own.
class Actions : public BattleJourney {
protected:
    void SetUp() override
    {
        play();
        open(ModuleName::FIGHT);
    }

    /// One skill, "7", whose list "70" holds the rows; each row is (startTime, overTime), a delay unless it says.
    struct Row {
        std::string start;
        std::string over;
        int kind = 7;
        std::string extra = "1";
    };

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
        return fight().getActionManager()->actionMaps().at(report + 1).second;
    }

    BaseAction& action(int index) { return *reportMap().at(index); }
};

TEST_F(Actions, TheSchedulerBeginsAndEndsEachActionByItsRules)
{
    // Times from the first action's begin; a child begun in a pass waits for the next step to be tested.
    const struct {
        const char* rule;
        Row row;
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
        const double start = action(1).getBeginTime();
        EXPECT_NEAR(action(1).getEndTime() - start, 0.5, frame / 2) << rule;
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
    std::vector<int> kept;
    for (const auto& [index, action] : reportMap().entries())
        kept.push_back(index);
    EXPECT_THAT(kept, ElementsAre(1, 6));
    playToTheEnd();
    EXPECT_FALSE(action(1).isEnded());
    EXPECT_TRUE(action(6).isEnded());
}

TEST_F(Actions, AMapThatCannotGoOnIsLoggedAndLeft)
{
    // 2 ends when 3 ends, and 3 when 2 does.
    playRows({{"0,0", "100"}, {"1,0", "3,-1"}, {"1,0", "2,-1"}}, 2);
    expectLogged("行为表无法继续");
    playToTheEnd(60);
    EXPECT_TRUE(reportMap(1).at(1)->isEnded());
}

TEST_F(Actions, ThePlaceholdersOfARowTakeTheSkillsParameters)
{
    ActionManager& manager = *fight().getActionManager();
    const std::vector<std::string> parameters{"fx_fire", "3,1,0"};
    const struct {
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
        EXPECT_EQ(manager.formatAction("7", row, &parameters), field != becomes) << field;
        EXPECT_EQ(row.text("actionExtra"), becomes) << field;
    }
}

TEST_F(Actions, TheBuilderMakesOneMapForEachReportUntilOneCannotBeBuilt)
{
    const Table skills = Table::parse(R"({"7": {"#actionId": "70,71"}, "8": {"#actionId": "70"}})");
    const Table actions = Table::parse(R"({
        "70": [{"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "100"}],
        "71": [{"indexId": 1, "actionType": 7, "actionExtra": "1", "overTime": "100"},
               {"indexId": 2, "actionType": 9, "actionExtra": "1", "overTime": "100"},
               {"indexId": 3, "actionExtra": "1"}]})");
    BattleInfo info;
    info.homeTeam.teamId = home;
    info.awayTeam.teamId = away;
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
    EXPECT_THAT(keys, ElementsAre("pre01", "71-1-1", "70-2-1", "70-1-2"));
    EXPECT_EQ(fight().getActionManager()->actionMaps()[3].second.at(1)->damage, 12);
    playToTheEnd();
}

/// Every skill of the shipped tables, played by a team that holds all of its heroes, to its end.
TEST_F(Actions, EveryShippedSkillPlaysToItsEnd)
{
    std::vector<std::int64_t> skillIds;
    for (const Table::Entry& skill : client().config.getSkillsData().entries())
        skillIds.push_back(skill.id);
    constexpr std::size_t perBattle = 40;
    for (std::size_t first = 0; first < skillIds.size(); first += perBattle) {
        BattleData battle = battleOf(5, 5);
        int round = 0;
        for (std::size_t i = first; i < std::min(first + perBattle, skillIds.size()); ++i) {
            const auto partners = SkillConfig(client().config.getSkillsData().row(skillIds[i])).heroIds();
            const bool byHome = i % 2 == 0;
            std::vector<std::string> performers;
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
        EXPECT_EQ(fight().getActionManager()->actionMaps().size(), static_cast<std::size_t>(round) + 1);
        playToTheEnd(600);
        EXPECT_TRUE(fight().getActionManager()->isOver());
        EXPECT_GT(host().clock.timeSinceLevelLoad() - started, 1.5 * round);
        client().viewUtil.closeAllViews();
        open(ModuleName::MAIN);
    }
}

} // namespace
} // namespace annals

/*
 * Checks how the client's campaign data follows from the record that a login brings. Each test
 * logs in through logInAt, or reads the tables directly, then compares what fb and its guide and
 * timers answer. A gate id is its chapter id times 100 plus its place, so 10203 is the third gate
 * of chapter 102, shown as 2-3. Several tests log in repeatedly on one client, which also shows
 * that a new login replaces the state of the last.
 */
#include "Core/ClientFixture.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/FBData.h"
#include "Host/Widgets/Label.h"
#include "Tables/Table.h"

namespace annals {
namespace {

using namespace testing;

/// Three chapters, which need a power of 0, 1000 and 1150. The role alone has 1000.
struct Campaign : ClientFixture {
    explicit Campaign(const Global& flags = {})
        : ClientFixture(flags)
    {
    }

    // The record of one chapter: the hard level reached in it, and the gate at which the player
    // stands on that level.
    struct Chapter {
        int id, level, frontier;
    };

    // Logs in with the player idling at gateId on the given level. The bonus adds to the role's
    // own power, so 150 gives 1150.
    void logInAt(int gateId, int level, const std::vector<Chapter>& chapters, int bonus = 0)
    {
        std::string list;
        int reached = 1;
        for (const Chapter& chapter : chapters) {
            list += fmt::format("dungeonsList {{ dungeonsId: {} curLeveL: {} curIndex: {} }}", chapter.id,
                chapter.level, chapter.frontier);
            // The idling gate's entry carries the level reached in its own chapter, found by 10202
            // / 100 = 102; without a record of that chapter it stays 1.
            reached = chapter.id == gateId / 100 ? chapter.level : reached;
        }
        logIn(fmt::format("team {{ heros {{ id: 1 heroId: 1 }} teamAbility {{ power: {} }} }}"
                          "dungeons {{ gateInfo {{ gateId: {} curLevel: {} }} curGateLevel: {} {} }}",
            bonus, gateId, reached, level, list));
    }

    // Refers to the client's own data, so it shows the state after whichever login came last.
    FBData& fb = client.fbData;
};

TEST_F(Campaign, AGateIsPassedBelowItsChaptersFrontier)
{
    // Chapter 101 is on level 2 at its third gate, so all of level 1 is passed there but only two
    // gates of level 2. The frontier itself is not passed, as 10103 at 2 and 10203 at 1 show.
    logInAt(10202, 1, {{101, 2, 10103}, {102, 1, 10203}});
    const std::tuple<int, int, bool> cases[] = {{10105, 1, true}, {10102, 2, true}, {10103, 2, false},
        {10101, 3, false}, {10202, 1, true}, {10203, 1, false}, {10201, 2, false}, {10301, 1, false}};
    for (const auto& [gateId, level, passed] : cases)
        EXPECT_EQ(fb.IsPassedGate(gateId, level), passed) << gateId << " at " << level;
    // Chapter 1 counts as passed although its second level is unfinished.
    EXPECT_TRUE(fb.IsPassedChapter(1) && !fb.IsPassedChapter(2));

    EXPECT_TRUE(fb.checkOpen(fb.OpenData.SecOpen));
    EXPECT_FALSE(fb.checkOpen(fb.OpenData.ThiOpen));
    EXPECT_FALSE(fb.checkPower(103));
    // Matching the whole list also proves that the successful SecOpen check said nothing.
    EXPECT_THAT(takeMessages(), ElementsAre("通关 2-5 后开放", "战力不足,所需战力:1150"));
}

TEST_F(Campaign, ALoginFindsTheFrontier)
{
    // Expected are the last chapter, its hard level and the chapter dot. The bonuses 149 and 150
    // lie on either side of the 1150 that chapter 3 needs: with 1149 the player stays at chapter
    // 2, level 2, with 1150 chapter 3 opens and the dot lights. The case after it expects the dot
    // off again, so the order of the rows matters.
    const struct {
        const char* name;
        int gateId;
        std::vector<Chapter> chapters;
        int bonus;
        std::tuple<int, int, bool> chapterLevelAndDot;
    } cases[] = {
        {"a fresh record", 10101, {{101, 1, 1}}, 0, {1, 1, false}},
        {"no record", 10203, {}, 0, {2, 1, false}},
        {"idling behind", 10101, {{102, 1, 10204}, {101, 2, 10101}}, 0, {2, 1, false}},
        {"cleared, but too weak", 10205, {{102, 2, 10205}}, 149, {2, 2, false}},
        {"cleared and strong", 10205, {{102, 2, 10205}}, 150, {3, 1, true}},
        {"the last chapter cleared", 10305, {{103, 2, 10305}}, 150, {3, 2, false}},
        {"a record beyond the last", 10301, {{103, 1, 10302}, {104, 1, 10401}}, 0, {3, 1, false}},
    };
    for (const auto& [name, gateId, chapters, bonus, expected] : cases) {
        logInAt(gateId, 1, chapters, bonus);
        EXPECT_EQ(fb.GetCurGateId(), gateId) << name;
        EXPECT_EQ(
            std::tuple(fb.GetLastChapterId(), fb.GetLastHardLevel(), client.playerData.status().chapter()), expected)
            << name;
    }

    // Continues from the last row, already at chapter 3 of 3: neither the step nor the explicit 4
    // may lead past the end.
    fb.IncChapterId();
    fb.SetCurChapterId(4);
    fb.SetLastChapterId(4);
    EXPECT_EQ(std::pair(fb.GetCurChapterId(), fb.GetLastChapterId()), std::pair(3, 3));
}

TEST_F(Campaign, TheSnapshotOutlastsBrowsing)
{
    logInAt(10102, 2, {{101, 2, 10104}});
    EXPECT_TRUE(fb.GetHangUpGate().isPassed);
    // Level 1 is finished, so its last gate answers; level 2 stops at the frontier, and level 3
    // has nothing yet.
    for (const auto& [level, frontier] : {std::pair(1, 5), {2, 4}, {3, 0}, {4, 5}}) {
        fb.SetCurHardLevel(level);
        EXPECT_EQ(fb.GetLastHouseId(), frontier) << level;
    }

    // A choice without a valid house must not replace the snapshot, so the title remains that of
    // gate 10102.
    fb.SetCurChapterId(2);
    fb.SetCurHouseId(-1);
    fb.SetHangUpGate();
    EXPECT_EQ(fb.GetCurGateTitle(), "1-2");

    // The reset brings the cursor back to the snapshot, undoing the chapter, house and level
    // browsed above. Five steps from 1-2 then stop at the frontier 1-4, and the hard level is 2
    // again, not the 4 that the loop left.
    fb.ResetHangUpGate();
    for (int step = 0; step < 5; ++step) {
        fb.IncCurHouseId();
        fb.SetHangUpGate();
    }
    EXPECT_EQ(fb.GetCurGateTitle(), "1-4");
    EXPECT_EQ(fb.GetCurHardLevel(), 2);
}

TEST_F(Campaign, GapsInTheTablesAndHostileRecordsGiveFallbacks)
{
    EXPECT_EQ(fb.GetGateName(10101, 2), "gate2");
    EXPECT_EQ(fb.GetGateGold(1, 2, 1), 20);
    EXPECT_EQ(fb.GetGateExp(1, 2, 1), 0);
    // Four fallbacks joined into one string, so a change in one of them fails the whole
    // comparison.
    EXPECT_EQ(
        fb.GetGateName(10101, 3) + fb.GetGateName(10102, 1) + fb.GetChapterName(104) + fb.GetFBStory(1), "  NULL空");
    EXPECT_THAT(takeMessages(), ElementsAre("关卡表导出异常Array"));
    // Level 3 is cut to 2 in a chapter that exists; an unknown chapter gives 1 and a complaint.
    EXPECT_EQ(fb.CheckHardLevel(101, 3), 2);
    EXPECT_EQ(fb.CheckHardLevel(104, 3), 1);
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("副本章节找不到: 副本ID[104]")));

    // Each value serves as gate, level and chapter alike. 10000 falls in chapter 100, just before
    // the first. The valid record of chapter 103 keeps the last chapter at 3 throughout.
    for (const int hostile : {INT32_MIN, 0, 10000, INT32_MAX}) {
        logInAt(hostile, hostile, {{hostile, hostile, hostile}, {103, hostile, hostile}});
        fb.IncLastHardLevel();
        fb.UpdateRPCInfo(hostile, hostile, hostile);
        EXPECT_THAT(fb.GetCurChapterId(), AllOf(Ge(1), Le(3)));
        EXPECT_EQ(fb.GetLastChapterId(), 3);
    }
    lines.takeComplaints();
}

TEST_F(Campaign, EachDropOfAChapterKeepsItsPlace)
{
    // The id is what precedes the colon, and a blank one keeps its slot so that later drops do not
    // move up. A missing field gives an empty list, not one blank.
    const Table chapters = Table::parse(R"({"101": {"heros": ",11001:300,:5,12001"}, "102": {}})");
    EXPECT_THAT(ChapterConfig(chapters.row(101)).heroIds(), ElementsAre("", "11001", "", "12001"));
    EXPECT_THAT(ChapterConfig(chapters.row(102)).heroIds(), IsEmpty());
}

TEST_F(Campaign, TheTutorialsCopyHoldsTheFurthestGatePassed)
{
    using Furthest = GuideProgress::Furthest;
    logInAt(10203, 1, {{101, 2, 10101}, {102, 1, 10203}, {103, 1, 10301}});
    // On level 2 nothing of chapter 101 is passed, so its furthest is the last gate of level 1.
    // Chapter 103 stands at its first gate and gets no entry.
    EXPECT_THAT(fb.guide.guideChaptersMap.values(), ElementsAre(Furthest{101, 10105, 1}, Furthest{102, 10202, 1}));

    fb.guide.guideCurChapterMaxHouseAndLvl(recordOf<TeamDungeonsData>(R"(dungeonsId: 101 curGateLevel: 2
        infoDataList { gateId: 10101 curLevel: 3 } infoDataList { gateId: 10102 curLevel: 2 })"));
    // Gate 10101 is already on level 3, so it is passed at 2, while 10102 is not. The updated
    // chapter moves behind 102.
    EXPECT_THAT(fb.guide.guideChaptersMap.values(), ElementsAre(Furthest{102, 10202, 1}, Furthest{101, 10101, 2}));
}

TEST_F(Campaign, CountdownsAreWhatRemainsOfTheirPeriods)
{
    logInAt(10101, 1, {});
    GateTimers& timers = fb.timers;
    EXPECT_EQ(timers.GetHangTimeProcess(), 1);

    // The lock lasts 600 seconds, and a chest 300 at first but 900 once two have been counted.
    // What has passed is subtracted and floored at 0: 600 - 150 = 450 and 300 - 75 = 225.
    const std::tuple<const char*, double, double> cases[] = {{"gateSecond: 700 boxSecond: 999", 0, 0},
        {"boxSecond: 100 totalBoxCount: 2", 600, 800}, {"gateSecond: 150 boxSecond: 75", 450, 225}};
    for (const auto& [gate, lock, chest] : cases) {
        timers.InitTimeList(recordOf<TeamDungeonsData>(fmt::format("infoDataList {{ gateId: 10101 {} }}", gate)), 1);
        EXPECT_EQ(std::pair(timers.GetHangGateTime(), timers.GetHangBoxTime()), std::pair(lock, chest)) << gate;
    }
    // Still the last row: 150 / 600 and 75 / 300 are both 0.25, while 225 left of 900 makes 0.75.
    EXPECT_EQ(timers.GetHangTimeProcess(), 0.25);
    EXPECT_EQ(timers.GetChestTimeProcess(ChestKind::First), 0.25);
    EXPECT_EQ(timers.GetChestTimeProcess(ChestKind::Later), 0.75);

    host.files.WriteContentToFile("Data/GateData.test", R"({"CT": 100})");
    timers.InitTimeList(recordOf<TeamDungeonsData>("infoDataList { gateId: 10101 }"), 1);
    for (int save = 0; save < 2; ++save) {
        wait(10);
        timers.SaveData();
    }
    // Each save adds only the seconds since the one before: 100 + 10 + 10. Counting from the start
    // each time would give 130.
    EXPECT_EQ(timers.LoadData(), 120);
}

TEST_F(Campaign, CountdownsWithoutAPeriodNeitherGoNegativeNorDivideByZero)
{
    GateTimers& timers = fb.timers;
    // No row at all: what the server said has passed stands as what remains.
    logInAt(10103, 1, {});
    timers.InitTimeList(recordOf<TeamDungeonsData>("infoDataList { gateId: 10103 gateSecond: 70 boxSecond: 30 }"), 1);
    EXPECT_EQ(std::pair(timers.GetHangGateTime(), timers.GetHangBoxTime()), std::pair(70.0, 30.0));
    // With no period to divide by, progress reads as complete.
    EXPECT_EQ(timers.GetChestTimeProcess(ChestKind::Later), 1);
    timers.SetHangGateTime(-3);
    EXPECT_EQ(timers.GetHangGateTime(), 0);

    // A row without a lock time is said, and counts as run out.
    logInAt(10104, 1, {});
    host.files.WriteContentToFile("Data/GateData.test", R"({"CT": -5, "other": 1})");
    timers.InitTimeList(recordOf<TeamDungeonsData>("infoDataList { gateId: 10104 gateSecond: 5 boxSecond: 100 }"), 1);
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("关卡/宝箱倒计时为零, 关卡ID: 10104")));
    // The chest still has its period of 300, so 200 remain after 100 and its progress is 1/3,
    // although the lock has none.
    EXPECT_EQ(std::pair(timers.GetHangGateTime(), timers.GetHangBoxTime()), std::pair(0.0, 200.0));
    EXPECT_EQ(timers.GetHangTimeProcess(), 1);
    EXPECT_DOUBLE_EQ(timers.GetChestTimeProcess(ChestKind::First), 1 / 3.0);

    wait(10);
    timers.SaveData();
    EXPECT_EQ(timers.LoadData(), 10) << "a negative total counts as none";

    const Ref<Label> chests = host.scene.create("chests")->add<Label>();
    GateTimers::SetRewardsCount(chests, -1);
    EXPECT_EQ(chests->text(), "0/3");
}

// The same campaign with the tutorial switched off, which has to be decided when the fixture is
// constructed.
struct CampaignWithoutTutorial : Campaign {
    CampaignWithoutTutorial()
        : Campaign({.openGuide = false})
    {
    }
};

TEST_F(CampaignWithoutTutorial, EveryFeatureIsOpenFromTheFirstLogin)
{
    // The player stands at the very first gate with nothing passed, so no progress can account for
    // the open features.
    logInAt(10101, 1, {{101, 1, 10101}});
    EXPECT_FALSE(client.playerData.guideNotEnd());
    EXPECT_TRUE(fb.isOpen(fb.OpenData.FirOpen) && fb.isOpen(fb.OpenData.FouthOpen));
}

} // namespace
} // namespace annals

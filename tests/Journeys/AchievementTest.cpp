/*
 * Drives the achievement screen with scripted server replies and checks which tier each family
 * shows, what a claim sends and how the row changes after it. The reply to the entry request has
 * to be set before the screen opens, since opening is what asks for the list. A test then taps a
 * row's button, lets a moment pass for the answer and reads the rows. A row is named after the
 * tier it shows, so a claim that moves a family on also changes the path to its row.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Hooks.h"
#include "Host/Base/Object.h"
#include "Host/Host.h"
#include "Records/Honor.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

const std::string rows = "AchievementMain(Clone)/Mode/Center/Panel/AchivsPanel/ScrollView/Panel/Grid/";

std::string row(int id)
{
    return rows + "AchivRow_" + std::to_string(id);
}

// Status 2 marks a tier as claimed. With 1 the row offers its button, and so does 0 once the
// progress has reached the target, as 40 of 30 does for tier 5 below.
HonorData entry(int id, std::int64_t progress, int status)
{
    HonorData honor;
    honor.set_honorid(id);
    honor.set_curtarget(progress);
    honor.set_status(status);
    return honor;
}

class Achievement : public Journey {
protected:
    void openWith(std::initializer_list<HonorData> entries)
    {
        play();
        HonorMainData reply;
        for (const HonorData& honor : entries)
            *reply.add_honorlist() = honor;
        answer(ServerID::Achievement_Ety, reply);
        open(ModuleName::HONOR);
        wait(0.1);
        // Drops the request that opening the screen sent, so that a test sees only its own claims.
        sent();
    }

    std::vector<std::string> rowNames()
    {
        std::vector<std::string> names;
        for (const Ref<Node>& shown : find(rows)->children())
            names.push_back(shown->name());
        return names;
    }

    /// Which of the row's parts show.
    std::vector<std::string> parts(int id)
    {
        std::vector<std::string> shown;
        // The result follows the order of this list, and so must the expectations that use
        // ElementsAre.
        for (const char* part : {"RowInfoPanel/unComplete", "RowInfoPanel/complete", "RowBtn", "RowInfoPanel/DoneBG",
                 "RowInfoPanel/UndoneBG"})
            if (visible(row(id) + "/" + part))
                shown.push_back(part);
        return shown;
    }
};

TEST_F(Achievement, TheGatesFamilyIsClaimedTierByTierAndLeadsTheList)
{
    play();
    open(ModuleName::HONOR);
    wait(0.1);
    EXPECT_THAT(sent(), ElementsAre("Achievement_Ety"));
    EXPECT_EQ(rowNames().front(), "AchivRow_22");
    EXPECT_EQ(text(row(22) + "/RowInfoPanel/progress"), "当前进度11-5");
    EXPECT_EQ(text(row(22) + "/RowInfoPanel/reward"), "解锁明光铠");

    // Chapter 11 is cleared: the tiers up to 11-5 come one after the other, and the next waits.
    for (const int id : {22, 23, 24, 25, 26}) {
        tap(row(id) + "/RowBtn");
        EXPECT_THAT(sent(), ElementsAre("Achievement_Get " + std::to_string(id)));
        wait(0.1);
        EXPECT_THAT(messages(), Contains("领取成功"));
        // The claimed row now carries the next tier's id, and the next turn of the loop taps it
        // under that name.
        EXPECT_EQ(rowNames().front(), "AchivRow_" + std::to_string(id + 1));
    }
    EXPECT_THAT(parts(27), ElementsAre("RowInfoPanel/unComplete", "RowInfoPanel/UndoneBG"));
    EXPECT_EQ(text(row(27) + "/RowInfoPanel/desc"), "通关20-5");
}

TEST_F(Achievement, EachFamilyShowsTheTierThatMatters)
{
    openWith({
        entry(1, 60, 2),
        entry(2, 60, 2),
        entry(3, 60, 2), // heroes: every tier claimed
        entry(4, 40, 2),
        entry(5, 40, 0), // levels: the first claimed, the second reached
        entry(13, 3, 2), // arena: the first claimed, the others not listed
        entry(99, 1, 1), // unknown to the configuration
        entry(22, 0, 0),
    });
    // A family that is claimed to the end stays on its last tier, as 3 does. Rows 7, 10, 16 and 19
    // appear although the reply did not mention them, and the unknown 99 gets no row.
    EXPECT_THAT(rowNames(),
        ElementsAre("AchivRow_22", "AchivRow_3", "AchivRow_5", "AchivRow_7", "AchivRow_10", "AchivRow_14",
            "AchivRow_16", "AchivRow_19"));
    EXPECT_THAT(parts(3), ElementsAre("RowInfoPanel/complete", "RowInfoPanel/DoneBG"));
    EXPECT_THAT(parts(5), ElementsAre("RowBtn", "RowInfoPanel/UndoneBG"));
    EXPECT_EQ(text(row(5) + "/RowInfoPanel/progress"), "当前进度40/30");
    EXPECT_THAT(parts(14), ElementsAre("RowInfoPanel/unComplete", "RowInfoPanel/UndoneBG"));
    // Tier 14 was not in the reply, so it starts from 0; the 3 reported for tier 13 is not carried
    // over.
    EXPECT_EQ(text(row(14) + "/RowInfoPanel/progress"), "当前进度0/30");
    EXPECT_EQ(text(row(22) + "/RowInfoPanel/progress"), "当前进度1-1");

    // A diamond reward shows its count, whatever it is; an item shows its count above 1.
    EXPECT_TRUE(visible(row(10) + "/RowInfoPanel/CommonItem"));
    EXPECT_FALSE(visible(row(10) + "/RowInfoPanel/PropItem"));
    EXPECT_EQ(sprite(row(10) + "/RowInfoPanel/CommonItem/Sprite"), "diamand");
    EXPECT_EQ(text(row(10) + "/RowInfoPanel/CommonItem/Num"), "100");
    EXPECT_EQ(sprite(row(16) + "/RowInfoPanel/PropItem/Sprite"), "1010");
    EXPECT_EQ(text(row(16) + "/RowInfoPanel/PropItem/Num"), "3");
    EXPECT_EQ(text(row(22) + "/RowInfoPanel/reward"), "解锁明光铠");
}

TEST_F(Achievement, AClaimMovesTheRowOnAndSetsTheRedDot)
{
    openWith({entry(7, 5, 1), entry(8, 5, 0), entry(9, 5, 0), entry(22, 10101, 0)});
    // Raised by hand, so that finding it false at the end shows that the claim cleared it.
    client().playerData.status().set_honor(true);
    answer(ServerID::Achievement_Get, "");
    tap(row(7) + "/RowBtn");
    EXPECT_THAT(sent(), ElementsAre("Achievement_Get 7"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("领取成功"));
    EXPECT_THAT(parts(8), ElementsAre("RowInfoPanel/unComplete", "RowInfoPanel/UndoneBG"));
    // Tier 8 shows the 5 that the first reply gave for it; the claim's own answer is empty and
    // brings no new progress.
    EXPECT_EQ(text(row(8) + "/RowInfoPanel/progress"), "当前进度5/10");
    EXPECT_EQ(rowNames().at(3), "AchivRow_8"); // it keeps its place
    EXPECT_FALSE(client().playerData.status().honor());
}

TEST_F(Achievement, ARefusedClaimLeavesTheRow)
{
    openWith({entry(1, 5, 1)});
    // The answer carries a code in place of a success, which becomes the message, and the button
    // stays for another try.
    answer(ServerID::Achievement_Get, withCode(111));
    tap(row(1) + "/RowBtn");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("已经领取过了"));
    EXPECT_THAT(parts(1), ElementsAre("RowBtn", "RowInfoPanel/UndoneBG"));
}

TEST_F(Achievement, TheTopTierTurnsToClaimedAndTheTutorialMovesOn)
{
    openWith({entry(1, 60, 2), entry(2, 60, 2), entry(3, 60, 1)});
    // The tutorial stands at step 350, short of the final step 530 given here, so it is still
    // under way when the claim is made.
    client().hooks.getFinalGuideStep = client().owned([] { return 530; });
    client().playerData.playerData().mutable_team()->set_helpindex(350);
    Lifetime listener;
    int nudges = 0;
    // Counts each nudge from here on: one comes with the claim and a second with the return to the
    // main screen.
    host().facade.listen(MVCConst::GUIDE_NEXT, listener.owned([&](const GuideNext&) { ++nudges; }));

    answer(ServerID::Achievement_Get, "");
    tap(row(3) + "/RowBtn");
    wait(0.1);
    // There is no tier after 3 in this family, so the row stays and changes its look instead of
    // its name.
    EXPECT_THAT(parts(3), ElementsAre("RowInfoPanel/complete", "RowInfoPanel/DoneBG"));
    EXPECT_THAT(sent(), ElementsAre("Achievement_Get 3"));
    EXPECT_EQ(nudges, 1);

    tap("AchievementMain(Clone)/Mode/Bottom/Panel/backBtn");
    waitFor(ModuleName::MAIN);
    wait(0.1);
    EXPECT_EQ(nudges, 2);
}

} // namespace
} // namespace annals

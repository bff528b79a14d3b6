/*
 * Checks the tutorial's table of steps and the lookups that read it: the record that follows a
 * given place, and a text or path found by its key. The first test pins the shape of the table,
 * which lets the second name literal places and expect exact answers. No game is started and the
 * tests share no state.
 */
#include "Game/Guide/Logic/GuideStep.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace annals {
namespace {

using namespace testing;

struct Place {
    int bStep;
    int sStep;
    bool operator==(const Place&) const = default;
};

// Reduces the record found to its two numbers, so that a case compares with == and a place without
// a successor stays std::nullopt.
std::optional<Place> next(int bStep, int sStep)
{
    const std::optional<GuideTab> tab = GuideStep::getNextTab(bStep, sStep);
    if (!tab)
        return std::nullopt;
    return Place{tab->second->bStep, tab->second->sStep};
}

TEST(GuideScript, HoldsEveryStepInPlayOrderWithItsTexts)
{
    const auto list = GuideStep::stepList();
    ASSERT_EQ(list.size(), 141U);
    std::map<GuideType, int> kinds;
    std::set<int> bigSteps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const GuideRecord& record = list[i];
        ++kinds[record.tp];
        bigSteps.insert(record.bStep);
        // Strictly rising pairs also rule out duplicates. Small steps may leave gaps: 61 goes from
        // 0 straight to 2.
        if (i > 0) {
            EXPECT_TRUE(list[i - 1].bStep < record.bStep
                || (list[i - 1].bStep == record.bStep && list[i - 1].sStep < record.sStep))
                << record.bStep << " " << record.sStep;
        }
        if (i == 0 || list[i - 1].bStep != record.bStep) {
            EXPECT_EQ(record.sStep, 0) << record.bStep;
        }
        // TimeShow is the one kind that both talks and points, so it needs words and a path. That
        // makes 51 + 7 + 16 = 74 records with words.
        const bool talks = record.tp != GuideType::MouseGuide;
        const bool points = record.tp == GuideType::MouseGuide || record.tp == GuideType::TimeShow;
        EXPECT_EQ(!record.word.empty(), talks) << record.bStep << " " << record.sStep;
        EXPECT_EQ(!record.path.empty(), points) << record.bStep << " " << record.sStep;
        EXPECT_EQ(record.endType == 2, i + 1 == list.size());
    }
    // A std::map runs in key order, so the pairs must follow the values of the enumerators.
    EXPECT_THAT(kinds,
        ElementsAre(Pair(GuideType::NPC, 51), Pair(GuideType::Player, 7), Pair(GuideType::MouseGuide, 67),
            Pair(GuideType::TimeShow, 16)));
    EXPECT_EQ(bigSteps.size(), 62U);
    EXPECT_EQ(GuideConst::keyCounts(), std::make_pair(74, 75));
    EXPECT_EQ(GuideStep::getFinalGuideStep(), 530);
}

TEST(GuideScript, FindsTheRecordAfterAPlaceOrASavedStep)
{
    // A small step of -1 asks for the next big step, as {40, -1} gives {60, 0}. A real small step
    // gives the record after it, which may open the next big step: {10, 13} gives {20, 0}.
    const struct {
        int bStep, sStep;
        std::optional<Place> expected;
    } cases[] = {
        {0, -1, Place{10, 0}},
        {0, 0, Place{10, 0}},
        {39, -1, Place{40, 0}},
        {40, -1, Place{60, 0}},
        {220, -1, Place{230, 0}},
        {61, 0, Place{61, 2}}, // small steps go by the list, not by number
        {481, 0, Place{481, 6}},
        {61, 1, std::nullopt}, // the big step exists, that small step does not
        {10, 13, Place{20, 0}},
        {530, 0, Place{530, 1}},
        {530, 1, std::nullopt},
        {530, -1, std::nullopt},
        {5, -1, std::nullopt},
        {600, -1, std::nullopt},
    };
    for (const auto& [bStep, sStep, expected] : cases)
        EXPECT_EQ(next(bStep, sStep), expected) << bStep << " " << sStep;
    EXPECT_EQ(GuideStep::getNextTab(0, -1)->first, 1);
}

TEST(GuideScript, PathsThatServeSeveralStepsAreStepsOfTheirOwn)
{
    const auto list = GuideStep::stepList();
    const std::string upgrade(GuideConst::GuideWordInfo("const_39"));
    EXPECT_EQ(std::ranges::count(list, upgrade, &GuideRecord::path), 4);
    EXPECT_THAT(std::string(GuideConst::GuideWordInfo("const_74")), HasSubstr("{1}"));
    EXPECT_THAT(std::string(GuideConst::GuideWordInfo("const_118")), AllOf(HasSubstr("{1}"), HasSubstr("{2}")));
    EXPECT_EQ(GuideConst::GuideWordInfo("const_19"), "");
}

} // namespace
} // namespace annals

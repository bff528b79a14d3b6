/*
 * Holds the tutorial's script as one ordered table and answers which record comes after a given
 * place in it. Small builders turn keys into lines and control paths when the table is first asked
 * for; after that it is only read. The view walks on by handing back the bStep and sStep of its
 * current record, and resumes after a restart by handing in the saved big step with sStep -1. Both
 * walks end in nextTabIn, which relies on the table's rising big steps.
 */
#include "Game/Guide/Logic/GuideStep.h"

#include <vector>

namespace annals::GuideStep {
namespace {

// What a record carries besides its texts. The defaults go on to the next record, save bStep - 1
// and open no module, so a row names only what differs.
struct Flags {
    int endType = 0;
    int saveType = 0;
    std::string_view mName;
};

// Showing the record saves its whole big step at once: (10, 0) stores 10, so a restart begins at
// (20, 0), not at (10, 1).
constexpr Flags S1{.saveType = 1};
// Showing (40, 1) stores no more than 39, which replays big step 40 after a restart; 40 is stored
// when the view's onSaveGuide runs while that record is still current.
constexpr Flags S2{.saveType = 2};
// Each row with this flag stands just before a big step listed in the view's gateHolds: 220 before
// 230, 310 before 330, 381 before 390, 441 before 450 and 490 before 500.
constexpr Flags Pause{.endType = 1, .saveType = 1};
// The last row needs this: the view tests for the ending before it looks for a next record, and
// then closes the overlay. With endType 0 the advance past the last row would be dropped and the
// overlay would stay.
constexpr Flags End{.endType = 2, .saveType = 1};

// Adds a module to a copy of the flags, so in("Com", Pause) both pauses and has the view open Com
// if it is not open yet. The record keeps a mere view of the name, so pass a literal, not a
// temporary string.
Flags in(std::string_view module, Flags flags = {})
{
    flags.mName = module;
    return flags;
}

// An unknown key gives an empty string and no error. A path's key must therefore be in the table:
// for an empty path the view's findPath returns the UI root itself, and the whole screen would be
// lifted.
std::string text(std::string_view key)
{
    return std::string(GuideConst::GuideWordInfo(key));
}

// The initializer follows the order of GuideRecord's fields. endType and saveType are both int, so
// swapping them would compile; the 0 before them is time.
GuideRecord GuideWordStep(int b, int s, GuideType tp, std::string_view word, Flags flags = {})
{
    return {b, s, tp, text(word), {}, 0, flags.endType, flags.saveType, flags.mName};
}

GuideRecord npc(int b, int s, std::string_view word, Flags flags = {})
{
    return GuideWordStep(b, s, GuideType::NPC, word, flags);
}

GuideRecord player(int b, int s, std::string_view word, Flags flags = {})
{
    return GuideWordStep(b, s, GuideType::Player, word, flags);
}

GuideRecord GuideMouseGuideStep(int b, int s, std::string_view path, Flags flags = {})
{
    return {b, s, GuideType::MouseGuide, {}, text(path), 0, flags.endType, flags.saveType, flags.mName};
}

// Takes the line first and the path second, and the numbers in the keys do not tell which is
// which: (409, 0) has its line in const_119 and its control in const_118. time stays 0, for which
// the view falls back on its shortestShow before a tap counts.
GuideRecord GuideTimeShowStep(int b, int s, std::string_view word, std::string_view path, Flags flags = {})
{
    return {b, s, GuideType::TimeShow, text(word), text(path), 0, flags.endType, flags.saveType, flags.mName};
}

GuideRecord mouse(int b, int s, std::string_view path, Flags flags = {})
{
    return GuideMouseGuideStep(b, s, path, flags);
}

GuideRecord show(int b, int s, std::string_view word, std::string_view path, Flags flags = {})
{
    return GuideTimeShowStep(b, s, word, path, flags);
}

// Rows must keep rising big steps, and no pair of bStep and sStep may occur twice: the search
// stops at the first match, so play would jump back from the second to the row after the first.
// Gaps do no harm, as in 481 with 0, 6 and 7, since the walk goes by position. Each big step
// starts at sStep 0, the row that a resume looks up.
std::vector<GuideRecord> buildList()
{
    // The first row saves its own big step. With saveType 0 it would store 9, a nonzero step below
    // the first row, for which nextTabIn finds nothing on a restart.
    return {
        npc(10, 0, "const_0", S1),
        npc(10, 1, "const_1"),
        player(10, 2, "const_2"),
        npc(10, 3, "const_3"),
        player(10, 4, "const_4"),
        npc(10, 5, "const_5"),
        npc(10, 6, "const_6"),
        npc(10, 7, "const_7"),
        npc(10, 8, "const_8"),
        player(10, 9, "const_9"),
        npc(10, 10, "const_10"),
        player(10, 11, "const_11"),
        npc(10, 12, "const_12"),
        npc(10, 13, "const_13"),
        mouse(20, 0, "const_14", in("Main")),
        npc(20, 1, "const_15", S1),
        player(20, 2, "const_16"),
        mouse(30, 0, "const_17", in("FB")),
        show(31, 0, "const_18_0", "const_18_1", in("FB", S1)),
        mouse(40, 0, "const_20", in("FB")),
        mouse(40, 1, "const_22", in("FB", S2)),
        npc(60, 0, "const_25", S1),
        player(61, 0, "const_26", S1),
        npc(61, 2, "const_27", S1),
        show(70, 0, "const_30_0", "const_30_1", in("Com")),
        npc(70, 1, "const_32", S1),
        show(80, 0, "const_33_0", "const_33_1", in("FB")),
        npc(80, 1, "const_35", S1),
        npc(80, 2, "const_36", S1),
        npc(80, 3, "const_37", S1),
        mouse(90, 0, "const_38", in("FB")),
        mouse(90, 1, "const_39", in("HeroUpgrade")),
        mouse(91, 0, "const_39", in("HeroUpgrade")),
        mouse(92, 0, "const_39", in("HeroUpgrade")),
        mouse(93, 0, "const_39", in("HeroUpgrade")),
        npc(93, 1, "const_40"),
        mouse(93, 2, "const_41", in("HeroUpgrade")),
        mouse(100, 0, "const_42", in("FB")),
        mouse(102, 0, "const_43_1", in("FB", S1)),
        mouse(102, 1, "const_46", in("FB", S2)),
        npc(103, 0, "const_49"),
        player(103, 1, "const_50", S1),
        npc(103, 2, "const_55"),
        mouse(110, 0, "const_56", in("Com")),
        show(120, 0, "const_58_0", "const_58_1", in("Com")),
        mouse(130, 0, "const_59", in("Lucky")),
        mouse(130, 1, "const_60"),
        mouse(130, 2, "const_61", S1),
        npc(140, 0, "const_62", S1),
        show(141, 0, "const_63_0", "const_63_1", S1),
        mouse(142, 0, "const_64", in("Lucky")),
        mouse(142, 1, "const_65", in("Lucky")),
        mouse(142, 2, "const_66"),
        mouse(142, 3, "const_67", S1),
        npc(160, 0, "const_68", S1),
        mouse(170, 0, "const_69", in("Com")),
        mouse(170, 1, "const_70", in("Hero")),
        mouse(170, 2, "const_71", in("FightCamp")),
        mouse(170, 3, "const_72", in("FightCamp")),
        mouse(170, 4, "const_73", S2),
        mouse(180, 0, "const_74", in("FightCamp")),
        mouse(180, 1, "const_75"),
        mouse(210, 0, "const_76", in("FightCamp", S1)),
        npc(220, 0, "const_77", S1),
        npc(220, 1, "const_78", S1),
        mouse(220, 2, "const_79", in("Com", Pause)),
        mouse(230, 0, "const_42", in("FB")),
        mouse(231, 0, "const_43_1", in("FB")),
        mouse(231, 1, "const_46", in("FB", S2)),
        npc(240, 0, "const_81", in("FB", S1)),
        npc(240, 2, "const_82", S1),
        npc(240, 3, "const_83", S1),
        mouse(250, 0, "const_84", in("FB")),
        mouse(250, 1, "const_85", in("FB")),
        npc(260, 0, "const_86", S1),
        mouse(260, 1, "const_87", in("FB")),
        mouse(270, 0, "const_88", in("Prop")),
        npc(270, 1, "const_89"),
        show(270, 2, "const_90_0", "const_90_1", in("Prop", S1)),
        mouse(270, 5, "const_95", in("Prop", S1)),
        npc(300, 0, "const_96", in("FB", S1)),
        show(301, 0, "const_97_0", "const_97_1", in("FB", S1)),
        mouse(310, 0, "const_99", in("FB")),
        npc(310, 1, "const_100", in("FB", S1)),
        mouse(310, 2, "const_101", in("Space", Pause)),
        npc(330, 0, "const_103", S1),
        mouse(330, 1, "const_104", in("Com")),
        mouse(350, 0, "const_105", in("Main")),
        npc(350, 1, "const_106"),
        mouse(350, 2, "const_107", in("Achievement")),
        npc(360, 0, "const_108", S1),
        mouse(360, 2, "const_110", in("Achievement")),
        mouse(370, 0, "const_111", in("Main")),
        show(370, 1, "const_112_0", "const_112_1", in("Role")),
        show(370, 2, "const_113_0", "const_113_1", in("Role")),
        npc(380, 0, "const_114", S1),
        npc(381, 0, "const_115", Pause),
        npc(390, 0, "const_116", S1),
        mouse(400, 0, "const_117", in("Com")),
        show(409, 0, "const_119", "const_118", in("Explore", S1)),
        mouse(410, 0, "const_121", in("Explore")),
        npc(410, 1, "const_123", in("Explore", S1)),
        mouse(410, 2, "const_122", in("Explore", S1)),
        show(411, 0, "const_125", "const_124", in("Explore", S1)),
        npc(412, 0, "const_129", in("Explore", S1)),
        npc(412, 1, "const_130", in("Explore")),
        npc(412, 2, "const_131", in("Explore")),
        mouse(420, 0, "const_135", in("Com")),
        mouse(420, 1, "const_136", in("Hero")),
        mouse(420, 2, "const_137", in("HeroUpgrade")),
        mouse(420, 3, "const_138", in("HeroUpgrade")),
        show(420, 4, "const_140", "const_139_1", in("HeroUpgrade")),
        mouse(420, 5, "const_141", in("HeroUpgrade")),
        mouse(440, 0, "const_142", in("HeroUpgrade", S1)),
        npc(441, 0, "const_143", Pause),
        mouse(450, 0, "const_144", in("Com")),
        mouse(460, 0, "const_145", in("PVP")),
        npc(470, 0, "const_146", S1),
        npc(470, 1, "const_147", S1),
        show(480, 0, "const_148_0", "const_148_1", in("Arena")),
        mouse(480, 2, "const_150", in("Arena", S2)),
        npc(480, 3, "const_151", S1),
        mouse(481, 0, "const_152", in("Arena")),
        npc(481, 6, "const_153", S1),
        mouse(481, 7, "const_152", in("Arena")),
        mouse(490, 0, "const_155", in("Arena")),
        show(490, 1, "const_156_0", "const_156_1", in("Arena", S1)),
        show(490, 2, "const_158_0", "const_158_1", in("Arena", S1)),
        mouse(490, 3, "const_160", S1),
        mouse(490, 4, "const_160_0", Pause),
        mouse(500, 0, "const_161", in("Com")),
        mouse(510, 0, "const_162", in("PVP")),
        npc(520, 0, "const_163", S1),
        npc(520, 1, "const_164", S1),
        show(520, 2, "const_165_0", "const_165_1", in("WorldBattle")),
        mouse(520, 3, "const_166", in("WorldBattle")),
        mouse(520, 4, "const_166", in("WorldBattle")),
        npc(520, 5, "const_167", S1),
        mouse(521, 0, "const_169", in("WorldBattle", S2)),
        npc(530, 0, "const_170", S1),
        npc(530, 1, "const_171", End),
    };
}

} // namespace

std::span<const GuideRecord> stepList()
{
    // Built on the first call and never changed, so the record pointers in a GuideTab stay valid
    // until the program ends.
    static const std::vector<GuideRecord> list = buildList();
    return list;
}

int getFinalGuideStep()
{
    // Needs a table that is not empty. The result is 530, which (530, 0) already saves, so leaving
    // on that row counts the tutorial as over.
    return stepList().back().bStep;
}

// The returned pointer leads into the caller's list, which must outlive it.
std::optional<GuideTab> nextTabIn(std::span<const GuideRecord> list, int b, int s)
{
    const int s0 = s == -1 ? 0 : s;
    const int count = static_cast<int>(list.size());
    int found = -1; // from 0; -1 before the first record
    // A b of 0 stands before the first record and skips the search, so (0, -1) gives position 1.
    if (b != 0) {
        bool matched = false;
        for (int i = 0; i < count && !matched; ++i) {
            if (list[i].bStep == b && list[i].sStep == s0) {
                found = i;
                matched = true;
            } else if (i > 0 && list[i].bStep > b && list[i - 1].bStep < b) {
                // Here b lies in a gap, as 29 does between 20 and 30 once (30, 0) has saved bStep
                // - 1. The walk then goes by big step, whatever s was: found is the last row of
                // 20, and the result is (30, 0) at position 18.
                s = -1;
                found = i - 1;
                matched = true;
            }
        }
        // Nothing fits when b lies below the first or above the last big step, or when the list
        // has b without the small step asked for, such as (61, 1).
        if (!matched)
            return std::nullopt;
    }
    // Holds for an empty list with b 0 too, where both sides are -1.
    if (found == count - 1)
        return std::nullopt;
    // found counts from 0 and positions from 1, hence + 2 for the row after it: from (10, 0),
    // found is 0 and the result is position 2 with (10, 1).
    if (s != -1)
        return GuideTab{found + 2, &list[found + 1]};
    // With s -1 the rest of the big step is skipped: from 10, the rows up to (10, 13) are passed
    // over and (20, 0) is returned at position 15.
    for (int i = found + 1; i < count; ++i)
        if (list[i].bStep > b)
            return GuideTab{i + 1, &list[i]};
    // Reached from the last big step: (530, -1) matches (530, 0), and no later row has a greater
    // bStep.
    return std::nullopt;
}

std::optional<GuideTab> getNextTab(int bStep, int sStep)
{
    return nextTabIn(stepList(), bStep, sStep);
}

} // namespace annals::GuideStep

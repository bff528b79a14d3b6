/*
 * Checks the helpers that need neither a client nor a host: containers, number and text
 * conversion, times, random choice, configuration strings, bits and start-up flags. Each test
 * stands alone, and most are tables of input and expected result. The common thread is that odd
 * input gives a defined result, such as a fallback, a limit or the unchanged text.
 */
#include "Define/Map.h"
#include "Define/Numbers.h"
#include "Define/RandomChoices.h"
#include "Define/Text.h"
#include "Define/TimeText.h"
#include "Game/Common/Global.h"
#include "Game/Common/Tools/Bit.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Host/Services/Clock.h"
#include "Host/Services/Random.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

using namespace testing;

TEST(ListAndMap, CountFromOneAndIgnorePositionsOutOfRange)
{
    // Ranges include both ends, so 2 to 3 gives {7, 5}. A range that ends before it starts is an
    // empty list, whereas one that leaves the list gives no value at all.
    List<int> list{5, 7, 5, 9};
    EXPECT_EQ(list.findBack(5), 3);
    EXPECT_EQ(list.getRange(2, 3), (List<int>{7, 5}));
    EXPECT_EQ(list.getRange(3, 2), List<int>());
    EXPECT_FALSE(list.getRange(0, 1) || list.getRange(1, 5) || list.indexOf(0) || list.pop(5));
    list.removeAt(0);
    // With `true` the search runs from the back: the 5 at position 3 goes and the one in front
    // stays. Adding the list to itself must take only the three items it held before.
    list.remove(5, true);
    list.remove(6);
    list.addRange(list);
    EXPECT_THAT(list.values(), ElementsAre(5, 7, 9, 5, 7, 9));

    Map<std::string, int> map;
    // The empty key is not taken, so the size is still 2 when "type" is put again. Its value
    // changes from 0 to 2 and it keeps its place before "count".
    for (const char* key : {"type", "count", "", "type"})
        map.put(key, map.size());
    EXPECT_THAT(map.values(), ElementsAre(2, 1));
    // A reference, so it shows the later changes. Removing a key and putting it again moves it to
    // the end.
    const auto& keys = map.keys();
    map.remove("type");
    map.put("type", 4);
    EXPECT_THAT(keys.values(), ElementsAre("count", "type"));
    // The walk ends after "type", although "late" was put behind it in the meantime.
    auto next = map.find("type");
    map.put("late", 5);
    EXPECT_EQ(next(), "type");
    EXPECT_FALSE(next());
}

TEST(Numbers, OutsideTextNeverOverflows)
{
    // Fractions are cut towards zero and numbers out of range stop at the nearest limit. Text that
    // is not entirely a finite number gives the fallback, here -1; blanks around a number do no
    // harm.
    const std::pair<const char*, std::int64_t> cases[] = {{" 12\n", 12}, {"+3", 3}, {"-2.7", -2}, {"1e3", 1000},
        {"9007199254740993", 9007199254740993}, {"1e30", INT64_MAX}, {"-99999999999999999999", INT64_MIN}, {"", -1},
        {"12abc", -1}, {"nan", -1}, {"inf", -1}, {"+-1", -1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(toInteger(text, -1), number) << text;
}

TEST(Text, PlaceholdersAreFilledOnceAndSafely)
{
    // The value for {1} is itself "{2}" and must not be filled again. Placeholders without a
    // value, such as {3}, and a lone brace stay.
    EXPECT_EQ(fill("{2}通关 {1} {3} {x} {", "{2}", 7), "7通关 {2} {3} {x} {");
    // Any value fits any placeholder, so `%d` takes a text here. `%%` shrinks to one sign only if
    // there are values; without them the text stays untouched.
    EXPECT_EQ(formatMessage("%d%% of %s, %s %n", "%s", 2.5), "%s% of 2.5, %s %n");
    EXPECT_EQ(formatMessage("100%% %s"), "100%% %s");
}

TEST(Text, SplitsEncodesAndSpells)
{
    EXPECT_THAT(split("1,2,,3,", ","), ElementsAre("1", "2", "", "3", ""));
    // Empty pieces are kept, but an empty text yields no list at all.
    EXPECT_FALSE(StrSplit("", ","));
    // Blanks are trimmed, and a part that is unreadable or absent becomes 0.
    EXPECT_EQ(TranPosition(" 1.5 ,x"), (Position{1.5, 0, 0}));
    // The underscore is encoded too, while the dot and the hyphen are not. Decoding takes hex
    // digits of either case and leaves broken escapes such as %zz and %4 as they are.
    EXPECT_EQ(EncodeURI("a b&c_.-青"), "a+b%26c%5F.-%E9%9D%92");
    EXPECT_EQ(DecodeURI("a+%e9%9D%92%zz%4"), "a+青%zz%4");

    // In the word form 0 stands for ten, so 25 is written 2, 0, 5, and a single ten drops its
    // leading 1, as the characters do. 0 and 100 have no numeral.
    const std::tuple<int, const char*, const char*> numerals[] = {
        {0, "", ""}, {7, "7", "七"}, {10, "0", "十"}, {12, "02", "十二"}, {25, "205", "二十五"}, {100, "", ""}};
    for (const auto& [number, word, characters] : numerals) {
        EXPECT_EQ(NumToWord(number), word);
        EXPECT_EQ(NumToChar(number), characters);
    }
}

TEST(TimeText, DurationsRoundAndCountdownsCut)
{
    // Durations are given in seconds and round at the half; countdowns are in milliseconds and
    // cut, so 3,599,999 still shows 59 seconds. Negative times show as zero, and hours may pass
    // 99.
    EXPECT_EQ(Time2String(3599.4), "00:59:59");
    EXPECT_EQ(Time2String(3599.5), "01:00:00");
    EXPECT_EQ(Time2String(-5), "00:00:00");
    EXPECT_EQ(LogicUtil::getCountTimeStr(3'599'999), "00:59:59");
    EXPECT_EQ(LogicUtil::getCountTimeStr(360'061'000), "100:01:01");
    EXPECT_EQ(LogicUtil::getCountTimeStr(-1500), "00:00:00");
    // The clock is eight hours ahead of UTC, where this moment is 02:30:00; the fraction is cut.
    EXPECT_EQ(Date2String(Clock(0, 8 * 3600), 1472005800.9), "2016-08-24 10:30:00");
}

TEST(RandomChoices, EveryPositionComesOutAndNoOther)
{
    // A thousand draws make it practically impossible for an even choice to miss one of four
    // positions.
    Random random;
    std::set<int> positions;
    for (int draw = 0; draw < 1000; ++draw)
        positions.insert(RandomMember(random, std::array{'a', 'b', 'c', 'd'})->second);
    EXPECT_THAT(positions, ElementsAre(1, 2, 3, 4));
}

TEST(LogicUtil, NumbersAreCutAndNeverRoundedUp)
{
    // At most two decimals are kept and zeros at the end dropped: 1005 is 1.005K and shows as 1K,
    // and 999999 must not turn into 1000K. T is the largest unit, so 9e18 becomes a long number of
    // it.
    const std::pair<double, const char*> cases[] = {{0, "0"}, {10.5, "10.5"}, {999, "999"}, {1000, "1K"}, {1005, "1K"},
        {1010, "1.01K"}, {1200, "1.2K"}, {1290, "1.29K"}, {10000, "10K"}, {100004, "100K"}, {999999, "999.99K"},
        {1.5e6, "1.5M"}, {2e9, "2B"}, {1e12, "1T"}, {9e18, "9000000T"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(LogicUtil::getShowNum(number), text);
    EXPECT_EQ(LogicUtil::getShowNum("many"), "0");
}

// Writes a tree with one pair of braces per layer. The layer count decides where the texts are, so
// it must match the depth of the tree.
std::string braced(const CfgTree& tree, int layers)
{
    std::vector<std::string> items;
    items.reserve(tree.items.size());
    for (const CfgTree& item : tree.items)
        items.push_back(braced(item, layers - 1));
    return layers == 0 ? tree.text : "{" + join(items, " ") + "}";
}

TEST(LogicUtil, ConfigurationStringsNestToTheirDeepestSeparator)
{
    // The deepest separator present sets the number of layers, and pieces without the inner
    // separators are wrapped to the same depth. For the first parser these are `:` for one layer,
    // `,` for two, `|` for three and `?` for four, so "1,2" gives {{1} {2}}. For the second they
    // are `,`, `:`, `;` and `=`, so "1,2" gives only {1 2}. Blank pieces are dropped.
    const struct {
        ParsedCfg (*parse)(std::string_view);
        const char* text;
        const char* tree;
    } cases[] = {
        {LogicUtil::splitStrCfgs, "", ""},
        {LogicUtil::splitStrCfgs, "1001", "1001"},
        {LogicUtil::splitStrCfgs, "1001:5", "{1001 5}"},
        {LogicUtil::splitStrCfgs, ", ,1001:5", "{{1001 5}}"},
        {LogicUtil::splitStrCfgs, "1,2", "{{1} {2}}"},
        {LogicUtil::splitStrCfgs, "1:5,2:10|1:1", "{{{1 5} {2 10}} {{1 1}}}"},
        {LogicUtil::splitStrCfgs, "1?2", "{{{{1}}} {{{2}}}}"},
        {LogicUtil::nSplitStrCfgs, "1001", "1001"},
        {LogicUtil::nSplitStrCfgs, "1,2", "{1 2}"},
        {LogicUtil::nSplitStrCfgs, "1001:5", "{{1001 5}}"},
        {LogicUtil::nSplitStrCfgs, "1:1001;5,2:1002;10", "{{{1} {1001 5}} {{2} {1002 10}}}"},
        {LogicUtil::nSplitStrCfgs, "1=2", "{{{{1 2}}}}"},
    };
    for (const auto& [parse, text, tree] : cases) {
        const ParsedCfg parsed = parse(text);
        EXPECT_EQ(braced(parsed.tree, parsed.layers), tree) << text;
    }

    using Rewards = std::vector<ItemCount>;
    // Groups are flattened into one list. A third number in an entry is ignored, and an entry
    // without a count, such as 9 or 0, is left out.
    EXPECT_EQ(LogicUtil::parseRewards("1001:5"), (Rewards{{1001, 5}}));
    EXPECT_EQ(LogicUtil::parseRewards("1:5:0,9|2:1"), (Rewards{{1, 5}, {2, 1}}));
    EXPECT_EQ(LogicUtil::parseRewards("0"), Rewards());
}

TEST(Bit, WorksOnThirtyTwoSignedBits)
{
    // Bits count from one, so 5 has bits 1 and 3, and bit 32 is the sign. A shift by 33 acts as a
    // shift by 1 and fills with zeros. Negative numbers have no bit list and come back as 0.
    EXPECT_TRUE(Bit::getLogicStatus(5, 3) && !Bit::getLogicStatus(5, 2));
    EXPECT_EQ(Bit::setLogicStatus(7, 2, false), 5);
    EXPECT_EQ(Bit::setLogicStatus(0, 32, true), INT32_MIN);
    EXPECT_EQ(Bit::_rshift(-1, 33), INT32_MAX);
    EXPECT_EQ(Bit::b2d(Bit::d2b(0x80000005)), 0x80000005);
    EXPECT_EQ(Bit::b2d(Bit::d2b(-1)), 0);
}

TEST(Global, SetsFlagsByNameAndSaysWhatIsWrong)
{
    Global flags;
    EXPECT_EQ(flags.channelCode(), "VZT");
    // `set` returns nothing on success and otherwise a message that names the flag.
    EXPECT_FALSE(
        flags.set("openGuide", "false") || flags.set("localLang", "English") || flags.set("ChannelName", "VZT,A,B"));
    EXPECT_FALSE(flags.openGuide);
    EXPECT_EQ(flags.localLang, Language::English);
    // The index is 2 and counts from zero, which picks the last of the three names.
    EXPECT_EQ(flags.channelCode(), "B");

    // Names are matched with their case, and a value that cannot be read leaves the flag as it
    // was.
    EXPECT_THAT(flags.set("openguide", "true"), Optional(HasSubstr("openguide")));
    EXPECT_THAT(flags.set("chIndex", "two"), Optional(HasSubstr("chIndex")));
    EXPECT_EQ(flags.chIndex, 2);
}

} // namespace
} // namespace annals

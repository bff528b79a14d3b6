/*
 * Turns numbers into display text and configuration strings into trees and rewards. Both splitters
 * cut a fixed separator list down to the part a text needs and hand it to one recursive parser,
 * which returns the tree together with its number of layers. That number is what lets the reward
 * parser find the "id:count" pieces at whatever depth they lie.
 */
#include "Game/Common/Tools/LogicUtil.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Define/TimeText.h"
#include "Tables/Table.h"

#include <algorithm>
#include <cmath>

namespace annals::LogicUtil {
namespace {

constexpr int qualityCount = 6;

struct Magnitude {
    double base;
    const char* suffix;
};

// Ordered from the largest down, because getShowNum takes the first base that the value reaches.
constexpr Magnitude magnitudes[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};

// Cuts the text instead of rounding the number. Magnitudes below 0.01 become 0 first, and a text
// with an exponent is returned whole, since cutting it would lose the exponent.
std::string cutToHundredths(double value)
{
    std::string text = ValueText(std::abs(value) < 0.01 ? 0 : value).text();
    const auto point = text.find('.');
    if (point == text.npos || text.find('e') != text.npos)
        return text;

    // Keeps the point and two digits: "12.507" becomes "12.50", then "12.5". For "100.00" the
    // point stops the removal of zeros, leaving "100." and then "100".
    text.resize(std::min(text.size(), point + 3));
    text.resize(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

/// `separators` lists them from the outermost to the innermost.
CfgTree parseTree(std::string_view text, std::string_view separators)
{
    // With no separator left, the piece is a leaf that keeps its whole text.
    if (separators.empty())
        return {std::string(text), {}};

    CfgTree tree;
    for (const std::string& piece : split(text, separators.substr(0, 1)))
        if (!isBlank(piece))
            tree.items.push_back(parseTree(piece, separators.substr(1)));
    return tree;
}

ParsedCfg parse(std::string_view text, std::string_view separators)
{
    return {parseTree(text, separators), static_cast<int>(separators.size())};
}

} // namespace

// Negative values reach no base, so they are shown without a suffix.
std::string getShowNum(double value)
{
    for (const auto& [base, suffix] : magnitudes)
        if (value >= base)
            return cutToHundredths(value / base) + suffix;
    return cutToHundredths(value);
}

std::string getShowNum(std::string_view value)
{
    return getShowNum(toReal(value));
}

std::string getCountTimeStr(std::int64_t millis)
{
    const std::int64_t seconds = millis / 1000;
    return Time2String(static_cast<double>(seconds));
}

ParsedCfg splitStrCfgs(std::string_view text)
{
    // The search runs through the separators, not the text: "1:2,3:4" finds "," before ":", which
    // gives ",:" and two layers. A text without separators becomes a single leaf with 0 layers.
    constexpr std::string_view separators = "?|,:";
    const auto outermost = separators.find_first_of(text);
    return parse(text, outermost == separators.npos ? "" : separators.substr(outermost));
}

ParsedCfg nSplitStrCfgs(std::string_view text)
{
    constexpr std::string_view separators = ",:;=";
    // Separators up to the last one found all count as layers, even absent ones: "1,2;3" uses
    // ",:;" and has three.
    const auto innermost = separators.find_last_of(text);
    return parse(text, innermost == separators.npos ? "" : separators.substr(0, innermost + 1));
}

// Goes down one level per layer; at 2, the items of the tree are themselves the innermost
// sequences. With fewer layers nothing is appended.
void planishRwd(std::vector<CfgTree>& target, const CfgTree& tree, int layers)
{
    if (layers < 2)
        return;
    for (const CfgTree& item : tree.items) {
        if (layers == 2)
            target.push_back(item);
        else
            planishRwd(target, item, layers - 1);
    }
}

std::vector<ItemCount> parseRewards(std::string_view text)
{
    // The comma makes a single pair nest like a list of them.
    const auto [tree, layers] = splitStrCfgs(std::string(text) + ',');
    // "5:10" arrives as "5:10," and so has two layers; the blank piece after the comma is dropped,
    // leaving one piece with 5 and 10.
    std::vector<CfgTree> pieces;
    planishRwd(pieces, tree, layers);

    std::vector<ItemCount> rewards;
    for (const CfgTree& piece : pieces)
        if (piece.size() >= 2)
            rewards.push_back({piece.at(1).integer(), piece.at(2).integer()});
    return rewards;
}

Row getJsonConfigVal(const Table& table, std::int64_t key)
{
    return table.row(key);
}

int quaToShowType(int quality)
{
    return quality >= 1 && quality <= qualityCount ? qualityCount + 1 - quality : 0;
}

// The mapping is its own inverse: 6 gives 1, and 1 gives 6 again.
int showTypeToQua(int showType)
{
    return quaToShowType(showType);
}

} // namespace annals::LogicUtil

#pragma once

#include "Game/Common/Tools/CfgTree.h"
#include "Game/Common/Tools/ItemCount.h"

#include <string_view>

namespace annals {
class Row;
class Table;
} // namespace annals

namespace annals::LogicUtil {

/// A large number as it is shown, cut and never rounded up: 999999 gives "999.99K".
std::string getShowNum(double value);
std::string getShowNum(std::string_view value);
/// Milliseconds as "01:02:03", cut to the second.
std::string getCountTimeStr(std::int64_t millis);

/// Splits at "?", "|", "," and ":", beginning with the first of them that occurs. Blank pieces are dropped.
ParsedCfg splitStrCfgs(std::string_view text);
/// Splits at ",", ":", ";" and "=", ending with the last of them that occurs. Blank pieces are dropped.
ParsedCfg nSplitStrCfgs(std::string_view text);
/// Appends the innermost sequences of a tree of two or more layers.
void planishRwd(std::vector<CfgTree>& target, const CfgTree& tree, int layers);
/// Every "id:count" of a string, however it is grouped, a single one included. Further values of a piece are ignored,
/// and so is a piece without a count.
std::vector<ItemCount> parseRewards(std::string_view text);

/// The row whose key, as a number, is the given one.
Row getJsonConfigVal(const Table& table, std::int64_t key);

/// The filter panel counts the qualities from the best down; 0 is "all" on both sides.
int quaToShowType(int quality);
int showTypeToQua(int showType);

} // namespace annals::LogicUtil

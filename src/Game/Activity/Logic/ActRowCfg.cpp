/*
 * Splits a configuration string into a tree whose entries count from 1, then reads a row's two
 * numbers with numberAt and its item lists with itemsOf.
 */
#include "Game/Activity/Logic/ActRowCfg.h"

#include "Define/Text.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Tables/Numeral.h"

#include <optional>

namespace annals {
namespace {

constexpr int levels = 4; // rows, fields, items, values

// A plain number still sits at the innermost level, as the first value of the field's first item.
std::optional<std::int64_t> numberAt(const CfgTree& field)
{
    return parseNumeral<std::int64_t>(Trim(field.at(1).at(1).text));
}

std::vector<ItemCount> itemsOf(const CfgTree& field)
{
    std::vector<ItemCount> items;
    for (const CfgTree& item : field.items) {
        const auto id = parseNumeral<std::int64_t>(Trim(item.at(1).text));
        const auto count = parseNumeral<std::int64_t>(Trim(item.at(2).text));
        if (id && count)
            items.push_back({*id, *count});
    }
    return items;
}

} // namespace

std::vector<ActRowCfg> parseActRows(std::string_view config)
{
    const ParsedCfg parsed = LogicUtil::nSplitStrCfgs(config);
    if (parsed.layers != levels)
        return {};

    std::vector<ActRowCfg> rows;
    for (int position = 0; position < parsed.tree.size(); ++position) {
        const CfgTree& row = parsed.tree.at(position + 1);
        const auto step = numberAt(row.at(1));
        const auto target = numberAt(row.at(2));
        // A dropped row still uses up its position: when the second of three rows fails here, the
        // others keep 0 and 2.
        if (!step || !target || row.size() < 3)
            continue;
        rows.push_back({position, *step, *target, row.at(2).at(1).at(1).text, itemsOf(row.at(3)), itemsOf(row.at(4))});
    }
    return rows;
}

} // namespace annals

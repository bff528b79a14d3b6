/*
 * Reads a parsed configuration tree by position or as a number.
 */
#include "Game/Common/Tools/CfgTree.h"

#include "Define/Numbers.h"

namespace annals {

const CfgTree& CfgTree::at(int position) const
{
    static const CfgTree none;
    return position >= 1 && position <= size() ? items[static_cast<std::size_t>(position - 1)] : none;
}

std::int64_t CfgTree::integer() const
{
    // Follows first items down to a leaf: ((7, 8), 9) gives 7.
    return items.empty() ? toInteger(text) : items.front().integer();
}

} // namespace annals

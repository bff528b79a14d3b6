/*
 * Describes a map with freely chosen column and row numbers to Recycler, which counts its cells
 * from 0, and adds the lowest numbers back for the callback.
 */
#include "Host/Widgets/RecyclingGrid.h"

#include "Host/Assets/Attributes.h"

namespace annals {

void RecyclingGrid::setColumnRange(int lowest, int highest)
{
    lowest_.column = lowest;
    count_.column = highest - lowest + 1;
    refreshSoon();
}

void RecyclingGrid::setRowRange(int lowest, int highest)
{
    lowest_.row = lowest;
    count_.row = highest - lowest + 1;
    refreshSoon();
}

void RecyclingGrid::read(const Attributes& attributes)
{
    attributes.read("itemSize", itemSize);
}

Recycler::Table RecyclingGrid::table() const
{
    // A lowest column of -2 with items 100 wide puts the corner at -200, so column 0 starts at the
    // origin.
    return {count_, {itemSize.x * float(lowest_.column), itemSize.y * float(lowest_.row)}, itemSize};
}

void RecyclingGrid::fill(const Ref<Node>& item, int itemIndex, Cell cell)
{
    onItem(item, itemIndex, lowest_.column + cell.column, lowest_.row + cell.row);
}

} // namespace annals

/*
 * Describes a list of one row or one column to Recycler, and turns its cells into the game's own
 * numbers through a first index and a direction of counting.
 */
#include "Host/Widgets/RecyclingList.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"

#include <algorithm>

namespace annals {

void RecyclingList::setCount(int count)
{
    count_ = std::max(count, 0);
    firstIndex_ = 0;
    indexStep_ = 1;
    refreshSoon();
}

void RecyclingList::setRange(int lowest, int highest)
{
    setCount(highest - lowest + 1);
    // Comes after setCount(), which resets the numbering. A vertical range of 3 to 7 has 7 at the
    // top and 3 at the bottom.
    firstIndex_ = horizontal ? lowest : highest;
    indexStep_ = horizontal ? 1 : -1;
}

void RecyclingList::read(const Attributes& attributes)
{
    attributes.read("itemSize", itemSize);
    attributes.choose("direction", horizontal, {"vertical", "horizontal"});
}

Recycler::Table RecyclingList::table() const
{
    const Rect area = node()->rect();
    if (horizontal)
        return {{count_, 1}, {area.left, area.centre().y - itemSize / 2}, {itemSize, itemSize}};
    return {{1, count_}, {area.centre().x - itemSize / 2, area.top}, {itemSize, -itemSize}};
}

void RecyclingList::fill(const Ref<Node>& item, int itemIndex, Cell cell)
{
    onItem(item, itemIndex, firstIndex_ + indexStep_ * (horizontal ? cell.column : cell.row));
}

// Leaves the children behind as a plain list: all active, one to a cell from the first on,
// whatever was scrolled into view.
void RecyclingList::onDestroy()
{
    const Table all = table();
    for (int i = 0; i < node()->childCount(); ++i) {
        const Ref<Node> item = node()->childAt(i);
        item->setActive(true);
        centreAt(item, all.centreOf(horizontal ? Cell{i, 0} : Cell{0, i}));
    }
}

} // namespace annals

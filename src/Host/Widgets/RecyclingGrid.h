#pragma once

#include "Host/Widgets/Recycler.h"

namespace annals {

/// A map of any size inside a scroll view, shown through the node's children. The cell of column 0 and row 0 has its
/// bottom left corner at the node's origin, and rows count upwards. A child is moved across as soon as the view
/// needs it on the other side.
class RecyclingGrid final : public Cloneable<RecyclingGrid, Recycler> {
public:
    /// Fills a child, given with its place among the children, for a cell.
    Uncloned<Callback<void(Ref<Node> item, int itemIndex, int column, int row)>> onItem;
    Vec2 itemSize{100, 100};

    /// Both ends are included.
    void setColumnRange(int lowest, int highest);
    void setRowRange(int lowest, int highest);

    void read(const Attributes& attributes) override;

private:
    Table table() const override;
    void fill(const Ref<Node>& item, int itemIndex, Cell cell) override;

    Cell lowest_;
    Cell count_;
};

} // namespace annals

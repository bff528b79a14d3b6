#pragma once

#include "Host/Widgets/Recycler.h"

namespace annals {

/// A list of any length inside a scroll view, shown through the node's children. It starts at the top or left edge
/// of the node's rectangle, and there the first child shows the first entry.
class RecyclingList final : public Cloneable<RecyclingList, Recycler> {
public:
    /// Fills a child, given with its place among the children, for an index of the range.
    Uncloned<Callback<void(Ref<Node> item, int itemIndex, int realIndex)>> onItem;
    float itemSize = 100;
    bool horizontal = false;

    /// Indices run from 0 at the start of the list.
    void setCount(int count);
    /// Indices grow with the coordinate: a vertical list has the highest at its top, as in `setRange(1 - rows, 0)`.
    void setRange(int lowest, int highest);
    int count() const { return count_; }

    void read(const Attributes& attributes) override;

private:
    Table table() const override;
    void fill(const Ref<Node>& item, int itemIndex, Cell cell) override;
    /// Leaves the children active and in their order, as a plain list.
    void onDestroy() override;

    int count_ = 0;
    int firstIndex_ = 0;
    int indexStep_ = 1;
};

} // namespace annals

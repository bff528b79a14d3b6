#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Ref.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace annals {

class Node;
class RecyclingList;

/// The grid that every hero list shares: five cells to a row, rows in a recycling list whose indices run from 0 at
/// the top down to 1 - rows. A cell without an entry is hidden.
class HeroGrid {
public:
    static constexpr int perRow = 5;
    /// Given a cell and the entry (from 0) that it shows.
    using FillCell = Callback<void(Ref<Node> cell, int entry)>;

    /// Cells are named `prefix` followed by `first` .. `first` + 4: "Hero1" .. "Hero5", or "Hero_0" .. "Hero_4".
    HeroGrid(Ref<RecyclingList> list, std::string prefix, int first);

    static int rowsFor(int entries) { return (entries + perRow - 1) / perRow; }

    /// Shows so many entries, filling each visible cell; rows that scroll into view are filled as they come.
    void show(int entries, FillCell fill);
    /// Fills the visible rows again for the present scroll position.
    void refresh() const;
    /// The cell of a row object, both from 0.
    Ref<Node> cell(int rowObject, int position) const;

private:
    using Cells = std::array<Ref<Node>, perRow>;

    void fillRow(const Ref<Node>& row, int rowIndex) const;
    /// A row's cells, found the first time that the row is filled: the tutorial may have lifted one since.
    const Cells& cellsOf(const Ref<Node>& row) const;

    Ref<RecyclingList> list_;
    std::string prefix_;
    int first_;
    int entries_ = 0;
    FillCell fill_;
    mutable std::vector<std::pair<Ref<Node>, Cells>> rows_;
};

} // namespace annals

#include "Game/Hero/View/HeroGrid.h"

#include "Host/Scene/Node.h"
#include "Host/Widgets/RecyclingList.h"

#include <algorithm>
#include <cstdlib>

namespace annals {

HeroGrid::HeroGrid(Ref<RecyclingList> list, std::string prefix, int first)
    : list_(std::move(list))
    , prefix_(std::move(prefix))
    , first_(first)
{
}

void HeroGrid::show(int entries, FillCell fill)
{
    entries_ = entries;
    fill_ = std::move(fill);
    if (!list_)
        return;
    list_->onItem = list_->node().owned(
        [this](Ref<Node> row, int /*itemIndex*/, int realIndex) { fillRow(row, std::abs(realIndex)); });
    list_->setRange(1 - rowsFor(entries), 0);
    list_->refresh();
}

void HeroGrid::refresh() const
{
    if (list_)
        list_->refresh();
}

Ref<Node> HeroGrid::cell(int rowObject, int position) const
{
    return cellsOf(list_->node()->childAt(rowObject))[static_cast<std::size_t>(position)];
}

const HeroGrid::Cells& HeroGrid::cellsOf(const Ref<Node>& row) const
{
    std::erase_if(rows_, [](const auto& known) { return !known.first; });
    const auto known = std::ranges::find(rows_, row, &std::pair<Ref<Node>, Cells>::first);
    if (known != rows_.end())
        return known->second;
    Cells cells;
    for (int position = 0; position < perRow; ++position)
        cells[static_cast<std::size_t>(position)] = row->child(prefix_ + std::to_string(first_ + position));
    return rows_.emplace_back(row, cells).second;
}

void HeroGrid::fillRow(const Ref<Node>& row, int rowIndex) const
{
    const Cells cells = cellsOf(row);
    for (int position = 0; position < perRow; ++position) {
        const Ref<Node>& cell = cells[static_cast<std::size_t>(position)];
        const int entry = rowIndex * perRow + position;
        cell->setActive(entry < entries_);
        if (entry < entries_)
            fill_(cell, entry);
    }
}

} // namespace annals

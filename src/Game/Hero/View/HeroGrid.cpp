#include "Game/Hero/View/HeroGrid.h"

#include "Host/Scene/Node.h"
#include "Host/Widgets/RecyclingList.h"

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
    return list_->node()->childAt(rowObject)->child(prefix_ + std::to_string(first_ + position));
}

void HeroGrid::fillRow(const Ref<Node>& row, int rowIndex) const
{
    for (int position = 0; position < perRow; ++position) {
        const Ref<Node> cell = row->child(prefix_ + std::to_string(first_ + position));
        const int entry = rowIndex * perRow + position;
        cell->setActive(entry < entries_);
        if (entry < entries_)
            fill_(cell, entry);
    }
}

} // namespace annals

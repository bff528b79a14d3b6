/*
 * Keeps a block of table cells around the middle of the view filled with the node's few children.
 * settle() compares the block wanted now with the one shown. If only its first cell has moved,
 * show() refills just the children whose cell changed; a different table, block size or number of
 * children goes through startOver(), which forgets all cells first. Subclasses supply the table's
 * geometry and fill the items.
 */
#include "Host/Widgets/Recycler.h"

#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace annals {

namespace {

/// How many cells a view can touch at once.
int cellsAcross(float view, float step, int count)
{
    // A view of 500 over cells of 100 touches 5 when lined up, and 6 when not. The small deduction
    // keeps a rounding error in the quotient from adding a seventh.
    return std::min(count, static_cast<int>(std::ceil(view / std::abs(step) - 0.01f)) + 1);
}

int firstAround(float middle, int size, int count)
{
    // The block is centred on the middle but stays within the table: 6 cells around 12.5 start at
    // 10, around 1 at 0. `size` must not exceed `count`.
    return static_cast<int>(std::lround(std::clamp(middle - float(size) / 2, 0.f, float(count - size))));
}

} // namespace

void Recycler::refresh()
{
    // Forgetting the shown window makes settle() fill every cell, even if nothing has moved.
    refreshSoon();
    settle();
}

void Recycler::settle()
{
    const Window window = wantedWindow();
    const std::optional<Window>& last = shown_.window;
    if (window == last)
        return;
    if (!last || last->table != window.table || last->size != window.size || last->items != window.items)
        startOver(window);
    show(window);
}

std::optional<Rect> Recycler::extent() const
{
    const Table all = table();
    if (all.count.column <= 0 || all.count.row <= 0)
        return std::nullopt;
    // A negative step puts the far corner left of or below the first, hence the sorting of both
    // axes.
    const Vec2 far = all.pointAt(float(all.count.column), float(all.count.row));
    return Rect{std::min(all.corner.x, far.x), std::min(all.corner.y, far.y), std::max(all.corner.x, far.x),
        std::max(all.corner.y, far.y)};
}

void Recycler::refreshSoon()
{
    shown_.window.reset();
    node()->getInParents<ScrollView>()->contentChanged();
}

Rect Recycler::viewport() const
{
    const Ref<ScrollView> view = node()->getInParents<ScrollView>();
    if (!view)
        return node()->rect();
    Affine toView;
    for (Ref<Node> step = node(); step != view->node(); step = step->parent())
        toView = step->localTransform() * toView;
    return toView.inverse().bounds(view->viewport());
}

Recycler::Window Recycler::wantedWindow() const
{
    Window window{table(), {}, {}, node()->childCount()};
    const auto& [count, corner, step] = window.table;
    // Leaves a block of size 0, for which startOver() hides every child; a step of 0 could not be
    // divided by.
    if (count.column <= 0 || count.row <= 0 || window.items == 0 || step.x == 0 || step.y == 0)
        return window;

    const Rect view = viewport();
    // A single row may use all the children. Otherwise the columns stop at what the view touches,
    // and the rest go into rows: 20 children and 6 columns make 3 rows, with 2 children unused.
    const int columns = count.row == 1 ? count.column : cellsAcross(view.width(), step.x, count.column);
    window.size.column = std::clamp(columns, 1, window.items);
    window.size.row = std::min(count.row, window.items / window.size.column);
    const Vec2 middle = view.centre() - corner;
    window.first = {firstAround(middle.x / step.x, window.size.column, count.column),
        firstAround(middle.y / step.y, window.size.row, count.row)};
    return window;
}

void Recycler::startOver(const Window& window)
{
    shown_.cells.assign(window.items, std::nullopt);
    const int used = window.size.column * window.size.row;
    for (int i = used; i < window.items; ++i)
        node()->childAt(i)->setActive(false);
    node()->getInParents<ScrollView>()->contentChanged();
    if (used == 0)
        return;

    const auto& [count, corner, step] = window.table;
    const Vec2 view = viewport().size();
    const int needed = cellsAcross(view.x, step.x, count.column) * cellsAcross(view.y, step.y, count.row);
    if (window.items < needed)
        scene()->log.warn("{} has {} items, but its view needs {}", node()->path(), window.items, needed);
}

void Recycler::show(const Window& window)
{
    // Set before the first fill(), so that a refresh from within the callback can clear it and be
    // noticed below.
    shown_.window = window;
    const unsigned pass = ++shown_.pass;
    for (int i = 0; i < window.size.column * window.size.row; ++i) {
        const Cell cell{window.first.column + i % window.size.column, window.first.row + i / window.size.column};
        // The remainder keeps a child on its cell while scrolling. In a row of 4, cells 5 to 8
        // belong to children 1, 2, 3 and 0; one step on, only child 1 moves, from cell 5 to 9.
        const int index = cell.row % window.size.row * window.size.column + cell.column % window.size.column;
        if (std::exchange(shown_.cells[index], cell) == cell)
            continue;
        const Ref<Node> item = node()->childAt(index);
        item->setActive(true);
        centreAt(item, window.table.centreOf(cell));
        fill(item, index, cell);
        // The game's callback may have ended, changed or refreshed the list.
        if (destroyed() || shown_.pass != pass || !shown_.window)
            return;
    }
}

} // namespace annals

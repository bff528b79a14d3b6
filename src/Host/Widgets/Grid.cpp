/*
 * Lays a node's children out in equal steps and reports the space they take up. A pending request
 * or a resized node makes settle() call reposition(), which takes the step from spacing() and
 * keeps it together with the rectangle it was made for. extent() uses that kept step and the
 * children's present places, so a child moved since the last layout counts where it now stands.
 */
#include "Host/Widgets/Grid.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>

namespace annals {

void Grid::reposition()
{
    due_ = false;
    area_ = node()->rect();
    std::vector<Ref<Node>> children = node()->children();
    if (hideInactive)
        std::erase_if(children, [](const Ref<Node>& child) { return !child->activeSelf(); });

    const int count = static_cast<int>(children.size());
    const int across = columns > 0 ? columns : std::max(count, 1);
    const int rows = (count + across - 1) / across;
    const Vec2 align = alignment.orElse(columns > 0 ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
    const Vec2 step = step_ = spacing(rows);
    const Rect block = alignedIn(area_, {step.x * float(across), step.y * float(rows)}, align);
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // With 7 children in 3 columns the last row has 2 vacant cells; an alignment of 0.5 moves
        // its one child right by 1 column, to the middle.
        const int vacant = alignRows ? std::max(0, (row + 1) * across - count) : 0;
        const float column = float(i % across) + float(vacant) * align.x;
        // The scale below shrinks this height too: a cell of 100, a row of 80 and a gap of 10 give
        // 90, shown as 72.
        if (stretch)
            children[i]->setSize({children[i]->size().x, std::max(step.y, cell.y) - *stretch});
        centreAt(children[i], {block.left + step.x * (column + 0.5f), block.top - step.y * (float(row) + 0.5f)});
        if (shrink < 1)
            children[i]->setScale(Vec2{1, 1} * std::min(1.f, step.y / cell.y));
    }
    node()->getInParents<ScrollView>()->contentChanged();
}

Vec2 Grid::spacing(int rows) const
{
    if (rows == 0 || columns == 0 || (spread <= 1 && shrink >= 1))
        return cell;
    // Four rows in a height of 500 get 125 each, if a cell of 100 has a `spread` of at least 1.25.
    return {cell.x,
        std::clamp(area_.height() / float(rows), cell.y * std::min(shrink, 1.f), cell.y * std::max(spread, 1.f))};
}

void Grid::read(const Attributes& attributes)
{
    attributes.read("cell", cell);
    attributes.choose("direction", columns, {"horizontal", "vertical"});
    // Read after the direction, so that an explicit number replaces the 0 or 1 which that sets.
    attributes.read("columns", columns);
    attributes.read("hideInactive", hideInactive);
    attributes.read("alignRows", alignRows);
    attributes.read("spread", spread);
    attributes.read("shrink", shrink);
    if (float gap = 0; attributes.read("stretch", gap))
        stretch = gap;
    step_ = cell;
    alignment.read(attributes);
}

void Grid::settle()
{
    if (due_ || area_ != node()->rect())
        reposition();
}

std::optional<Rect> Grid::extent() const
{
    std::optional<Rect> extent;
    for (const Ref<Node>& child : node()->children()) {
        if (!child->activeSelf())
            continue;
        const Rect area = Rect::around(child->localTransform().apply(child->rect().centre()), step_);
        extent = extent ? extent->united(area) : area;
    }
    return extent;
}

} // namespace annals

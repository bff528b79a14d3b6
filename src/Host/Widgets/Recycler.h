#pragma once

#include "Host/Widgets/ScrollContent.h"
#include "Host/Widgets/Uncloned.h"

#include <vector>

namespace annals {

/// Shows a table of any size through the few children of its node, by moving those that have scrolled out of view to
/// the cells that come in. Children that have no cell are made inactive.
class Recycler : public ScrollContent {
public:
    /// Places the children for the present scroll position and fills every one again, at once. A change of the
    /// range has the same done on the next frame.
    void refresh();

    void settle() override;
    std::optional<Rect> extent() const override;
    bool extentIsWhole() const override { return true; }

protected:
    struct Cell {
        int column = 0;
        int row = 0;

        bool operator==(const Cell&) const = default;
    };

    struct Table {
        Cell count;
        Vec2 corner; ///< the outer corner of the first cell
        Vec2 step;   ///< to the next column and row; it may be negative

        Vec2 pointAt(float column, float row) const { return corner + Vec2{step.x * column, step.y * row}; }
        Vec2 centreOf(Cell cell) const { return pointAt(float(cell.column) + 0.5f, float(cell.row) + 0.5f); }
        bool operator==(const Table&) const = default;
    };

    virtual Table table() const = 0;
    virtual void fill(const Ref<Node>& item, int itemIndex, Cell cell) = 0;
    void refreshSoon();
    /// What shows of the table, in the node's space.
    Rect viewport() const;

private:
    /// The block of cells that have a child.
    struct Window {
        Table table;
        Cell first;
        Cell size;
        int items = 0;

        bool operator==(const Window&) const = default;
    };

    struct Shown {
        std::optional<Window> window;
        std::vector<std::optional<Cell>> cells; ///< by item
        unsigned pass = 0;
    };

    void update(float) override { settle(); }
    Window wantedWindow() const;
    void startOver(const Window& window);
    void show(const Window& window);

    Uncloned<Shown> shown_;
};

} // namespace annals

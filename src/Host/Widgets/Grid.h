#pragma once

#include "Host/Widgets/Alignment.h"
#include "Host/Widgets/ScrollContent.h"

#include <optional>

namespace annals {

/// Puts its node's children into cells, row by row. It does so once on its first frame and then only when asked or
/// resized, so the game may move a child in between.
///
/// Unless aligned otherwise, the cells start at the rectangle's edge along the axis on which they grow, and are
/// centred along the other.
class Grid final : public Cloneable<Grid, ScrollContent> {
public:
    Vec2 cell{100, 100};
    /// 0 puts every child into one row.
    int columns = 0;
    /// Whether inactive children give up their cells.
    bool hideInactive = true;
    /// Whether a row that is not full is aligned by itself, instead of starting at the left.
    bool alignRows = false;
    /// How much taller than `cell` a row may grow when the rows are fewer than the rectangle holds; they share it out.
    float spread = 1;
    /// How much shorter than `cell` a row may get when the rows are more than the rectangle holds; its children are
    /// scaled down with it, so that they keep their cells.
    float shrink = 1;
    /// When set, every child is as tall as its row, or as its cell when that is taller, less this gap.
    std::optional<float> stretch;
    Alignment alignment;

    void reposition();
    /// Lays out on the next frame.
    void repositionSoon() { due_ = true; }

    void read(const Attributes& attributes) override;
    void settle() override;
    std::optional<Rect> extent() const override;

private:
    void update(float) override { settle(); }

    Vec2 spacing(int rows) const;

    bool due_ = true;
    Rect area_;
    Vec2 step_ = cell;
};

} // namespace annals

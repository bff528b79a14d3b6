#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/Layers.h"

#include <optional>

namespace annals {

/// Decides where the tree below it lies in the order of drawing, and can clip it to the node's rectangle.
/// A sorting key that is not set is that of the enclosing panel, so a panel that only clips needs no sorting.
class Panel final : public Cloneable<Panel> {
public:
    std::optional<LayerName> sortingLayer;
    std::optional<int> sortingOrder;
    std::optional<int> depth;

    bool clips = false;
    /// Shifts the clip region. A scroll view moves its node one way and this the other, so the region stays put.
    Vec2 clipOffset;

    /// In the node's space.
    Rect clipRegion() const;

    void read(const Attributes& attributes) override;
};

} // namespace annals

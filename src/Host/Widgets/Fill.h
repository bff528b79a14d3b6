#pragma once

#include "Host/Scene/Component.h"

namespace annals {

/// The node's rectangle in one colour.
class Fill final : public Cloneable<Fill, Visual> {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;

private:
    Color color_;
};

} // namespace annals

#pragma once

#include "Host/Widgets/Sprite.h"

namespace annals {

/// A sprite, the track, with a second one that fills a part of it from the left.
class ProgressBar final : public Cloneable<ProgressBar, Sprite> {
public:
    float value() const { return value_; }
    /// Kept between 0 and 1; what is not a number counts as 0.
    void setValue(double value);
    void setForeground(std::string_view name) { foreground_ = findPicture(name); }

    void read(const Attributes& attributes) override;
    void draw(const Canvas& canvas) override;

private:
    const Picture* foreground_ = nullptr;
    float value_ = 0;
    float inset_ = 0;
};

} // namespace annals

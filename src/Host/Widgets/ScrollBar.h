#pragma once

#include "Host/Scene/Component.h"

#include <string>

namespace annals {

class ScrollView;

/// Shows how much of a vertical scroll view's content is in sight, and where: its child "FG" slides along its child
/// "BG", as long against it as the view is against the content, and both show only while the content runs on beyond
/// the view. It only shows; the list itself is what is dragged.
class ScrollBar final : public Cloneable<ScrollBar> {
public:
    /// The scroll view, by its path below the bar's parent.
    std::string view;
    /// The thumb is never shorter than this, so that a long list still shows one.
    float least = 24;

    void read(const Attributes& attributes) override;

protected:
    void start() override;
    void update(float seconds) override;

private:
    Ref<ScrollView> scrolled() const;
};

} // namespace annals

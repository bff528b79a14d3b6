#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/InputListener.h"
#include "Host/Widgets/Uncloned.h"

#include <vector>

namespace annals {

class ScrollView;

/// Sends the drags on its node to a given scroll view or, by default, to the one around it. A node may have several;
/// when all of them are disabled its drags go nowhere.
class DragScroll final : public Cloneable<DragScroll>, public DragListener {
public:
    /// The given scroll view, or the enclosing one.
    Ref<ScrollView> scrollView() const;
    void setScrollView(const Ref<ScrollView>& view) { given_ = view; }

    void onHold(bool held) override;
    void onDrag(Vec2 moved) override;
    void onWheel(Vec2 notches) override;

private:
    std::vector<Ref<ScrollView>> targets() const;

    Uncloned<Ref<ScrollView>> given_;
    Uncloned<std::vector<Ref<ScrollView>>> held_;
};

} // namespace annals

#pragma once

#include "Host/Scene/Component.h"

#include <optional>

namespace annals {

/// A component that arranges its node's children, and tells a scroll view around it how far they reach.
class ScrollContent : public Component {
public:
    /// Does now whatever arranging is due.
    virtual void settle() = 0;
    /// In the node's space; nothing when it is empty.
    virtual std::optional<Rect> extent() const = 0;
    /// Whether the extent is all there is to know, so that the children need not be measured.
    virtual bool extentIsWhole() const { return false; }

protected:
    /// Puts the middle of a child's rectangle at a place.
    static void centreAt(const Ref<Node>& child, Vec2 place);
};

/// The box around all that shows or takes touches below a node, in that node's space. Nothing when there is none.
std::optional<Rect> contentBounds(const Ref<Node>& node);
/// Has every arranging component below a node do what is due, so that what it arranged can be measured now.
void settleBelow(const Ref<Node>& node);

} // namespace annals

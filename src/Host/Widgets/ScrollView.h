#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/InputListener.h"
#include "Host/Widgets/Uncloned.h"

#include <optional>

namespace annals {

class Panel;

/// Lets the content below a clipping panel be dragged, flung and wheeled, and keeps it within its bounds.
///
/// Scrolling moves the node itself and shifts the panel's clip offset the other way, and those two are its only
/// record of where it is: the game may set them directly. Distances are in the node's space.
class ScrollView final : public Cloneable<ScrollView>, public DragListener {
public:
    enum class Direction { Vertical, Horizontal, Both };

    Direction direction = Direction::Vertical;
    /// Whether the player can move it; the game always can.
    bool draggable = true;
    /// When set, this decides where the content comes to rest, in place of inertia and the bounds. It gets the
    /// content's velocity at the end of a drag.
    Uncloned<Callback<void(Vec2 velocity)>> onLetGo;

    /// Shows the top or left end. It is done again on the next frame, unless the view has been moved since, so it
    /// may be called before the rows are laid out.
    void resetPosition();
    /// Moves the content at once.
    void moveRelative(Vec2 distance);
    /// Moves the content smoothly, along the view's own axes. Any other movement cancels it.
    void glide(Vec2 distance, Action arrived = {});
    /// Scrolls at once, as little as possible, until a node of the content is in view.
    void reveal(const Ref<Node>& target);
    /// Shows the bottom or right end.
    void scrollToEnd();
    /// Has the view spring back if the content no longer reaches it. Grids and recycling lists call this themselves.
    void contentChanged();

    /// What shows of the content.
    Rect viewport() const;
    /// Where the content lies, with the view's margin, in the node's space; the node's rectangle when it is empty.
    Rect contentArea() { return content(); }
    /// A distance without the part that the view cannot move along.
    Vec2 alongAxes(Vec2 distance) const;

    void read(const Attributes& attributes) override;
    bool takesDrags() const override { return draggable; }
    void onHold(bool held) override;
    void onDrag(Vec2 moved) override;
    void onWheel(Vec2 notches) override;

private:
    struct Motion {
        bool resting = true;
        bool held = false;
        bool disturbed = false; ///< this hold has dragged the content or stopped its glide
        Vec2 dragged;           ///< since the last frame
        Vec2 velocity;
        std::optional<Vec2> glide; ///< what is left of it
        Action arrived;
        std::optional<Rect> content; ///< measured once for each movement
    };

    void update(float seconds) override;
    void trackDrag(float seconds);
    void advanceGlide(float seconds);
    void coast(float seconds);

    Ref<Panel> panel() const;
    void shift(Vec2 distance);
    void stop();
    void settleContent();
    void alignToStart();
    void finishReset();
    Rect content();
    Vec2 overshoot(Vec2 afterMoving = {});

    /// The clip offset at which a reset is still to be done.
    std::optional<Vec2> resetDueAt_ = Vec2{};
    Rect lastViewport_;
    float margin_ = 0;
    Uncloned<Motion> motion_;
};

} // namespace annals

#pragma once

#include "Host/Scene/Component.h"
#include "Host/Widgets/Uncloned.h"

namespace annals {

class ScrollView;

/// Makes the scroll view around it come to rest with one of this node's children in the middle.
class Pager final : public Cloneable<Pager> {
public:
    /// Runs at the end of every centring.
    Uncloned<Callback<void(Ref<Node> page)>> onCentre;

    /// Glides there.
    void centreOn(const Ref<Node>& page);
    /// The active child that is nearest to the middle now.
    Ref<Node> centred() const { return nearestTo({}); }

private:
    void start() override;
    void letGo(Vec2 velocity);
    Ref<ScrollView> view() const;
    Vec2 offsetOf(const Ref<Node>& page) const;
    Ref<Node> nearestTo(Vec2 offset) const;
};

} // namespace annals

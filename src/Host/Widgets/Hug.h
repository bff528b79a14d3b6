#pragma once

#include "Host/Scene/Component.h"

#include <optional>
#include <string>

namespace annals {

/// Lets a frame hug a short list. While the content of a scroll view inside the node needs less height than the
/// view shows, the node's bottom edge rises by the difference, its top staying where it is; it never becomes lower
/// than `least`, and it goes back down as the content grows. The node stretches between its parent's top and bottom.
/// A `fade` over the view's lower edge shows only while the content runs on below it.
class Hug final : public Cloneable<Hug> {
public:
    /// The scroll view, by its path below the node; or several, of which the first that shows counts.
    std::string view;
    float least = 0;
    /// The path below the node of what marks a list that runs on.
    std::string fade;

    void read(const Attributes& attributes) override;

protected:
    void start() override;
    void update(float seconds) override;

private:
    std::optional<float> bottom_; ///< the distance from the parent's bottom that the template gave
};

} // namespace annals

#include "Host/Widgets/ScrollBar.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace annals {

void ScrollBar::read(const Attributes& attributes)
{
    attributes.read("view", view);
    attributes.read("least", least);
}

void ScrollBar::start()
{
    // A path that leads nowhere is an error in the log, once.
    node()->child("BG");
    node()->child("FG");
    node()->parent()->child(view);
}

Ref<ScrollView> ScrollBar::scrolled() const
{
    const Ref<Node> found = node()->parent()->find(view);
    return found ? found->get<ScrollView>() : Ref<ScrollView>();
}

void ScrollBar::update(float /*seconds*/)
{
    const Ref<Node> track = node()->find("BG");
    const Ref<Node> thumb = node()->find("FG");
    const Ref<ScrollView> list = scrolled();
    if (!track || !thumb || !list)
        return;

    // Both in the view's space, y up: the content's top lies above the viewport's once the list is scrolled down.
    const Rect content = list->contentArea();
    const Rect shown = list->viewport();
    const float hidden = content.height() - shown.height();
    const float share = content.height() > 0 ? std::clamp(shown.height() / content.height(), 0.f, 1.f) : 1.f;
    const float down = hidden > 0 ? std::clamp((content.top - shown.top) / hidden, 0.f, 1.f) : 0.f;

    // A list that shows whole needs no bar.
    const bool runsOn = hidden > 0.5f;
    if (track->activeSelf() != runsOn || thumb->activeSelf() != runsOn) {
        track->setActive(runsOn);
        thumb->setActive(runsOn);
    }

    const Rect groove = track->rect().moved(track->position());
    const float length = std::min(groove.height(), std::round(std::max(least, groove.height() * share)));
    const Vec2 size{groove.width(), length};
    const Vec2 top{groove.centre().x, std::round(groove.top - down * (groove.height() - length))};
    // Only a change is written, so that a list at rest leaves the screen unchanged.
    if (thumb->size() != size)
        thumb->setSize(size);
    if (thumb->pivot() != Vec2{0.5f, 1})
        thumb->setPivot({0.5f, 1});
    if (thumb->position() != top)
        thumb->setPosition(top);
}

} // namespace annals

/*
 * Raises and lowers a node's bottom anchor so that the view inside it is no taller than its
 * content. Every frame update() picks the first visible view, lets its content settle, measures it
 * and compares the result with the bottom anchor remembered from the first measurement.
 */
#include "Host/Widgets/Hug.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"
#include "Host/Widgets/ScrollContent.h"

#include <algorithm>
#include <cmath>

namespace annals {

void Hug::read(const Attributes& attributes)
{
    attributes.read("hug", view);
    attributes.read("least", least);
    attributes.read("fade", fade);
}

void Hug::start()
{
    // A path that leads nowhere is an error in the log, once.
    for (const std::string_view path : wordsOf(view))
        node()->child(path);
    if (!fade.empty())
        node()->child(fade);
}

void Hug::update(float /*seconds*/)
{
    Ref<Node> scrolled;
    for (const std::string_view path : wordsOf(view))
        if (const Ref<Node> found = node()->find(path); found && found->activeInHierarchy()) {
            scrolled = found;
            break;
        }
    Anchors anchors = node()->anchors();
    if (!scrolled || !anchors.vertical.low || !anchors.vertical.high)
        return;
    if (!bottom_)
        bottom_ = *anchors.vertical.low;
    // The rows that were added this frame are measured where they will stand.
    settleBelow(scrolled);
    const std::optional<Rect> content = contentBounds(scrolled);
    // An empty list needs no height, so the node shrinks as far as `least` lets it.
    const float needed = content ? content->height() : 0;
    const float raised = *anchors.vertical.low - *bottom_;
    const float room = std::max(0.f, node()->size().y + raised - least);
    // Counted from the original bottom, so that the result holds still: a view of 500 with content
    // of 300 gives 0 + 500 - 300 = 200, and once the view has shrunk along with the node, 200 +
    // 300 - 300 = 200 again.
    const float wanted = std::clamp(raised + scrolled->size().y - needed, 0.f, room);
    // Judged by the height that the view will have after this frame's move.
    if (!fade.empty())
        if (const Ref<Node> edge = node()->find(fade))
            edge->setActive(needed > scrolled->size().y - (wanted - raised) + 0.5f);
    if (std::abs(wanted - raised) < 0.5f)
        return;
    anchors.vertical.low = *bottom_ + wanted;
    node()->setAnchors(anchors);
}

} // namespace annals

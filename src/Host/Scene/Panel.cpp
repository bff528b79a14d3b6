/*
 * Gives a panel's clip region in its node's space and reads its keys from attributes.
 */
#include "Host/Scene/Panel.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Node.h"

namespace annals {

Rect Panel::clipRegion() const
{
    return node()->rect().moved(clipOffset);
}

void Panel::read(const Attributes& attributes)
{
    // A local takes the choice, so without one `sortingLayer` stays as it was, unset by default.
    LayerName layer{};
    if (attributes.choose("layer", layer,
            {"Default", "Background", "Shadow", "EffectBehind", "Actor", "EffectFront", "UI", "Broadcast", "Dialog",
                "Top"}))
        sortingLayer = layer;
    attributes.read("order", sortingOrder);
    attributes.read("panelDepth", depth);
    attributes.read("clip", clips);
}

} // namespace annals

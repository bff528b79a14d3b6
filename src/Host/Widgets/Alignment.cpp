/*
 * Reads alignments as fractions and places boxes by them.
 */
#include "Host/Widgets/Alignment.h"

#include "Host/Assets/Attributes.h"

namespace annals {

void Alignment::read(const Attributes& attributes)
{
    int halves = 0;
    // The index of the choice is halved: centre is 1 and gives 0.5.
    if (attributes.choose("align", halves, {"left", "centre", "right"}))
        x = static_cast<float>(halves) / 2;
    if (attributes.choose("valign", halves, {"bottom", "centre", "top"}))
        y = static_cast<float>(halves) / 2;
}

Rect alignedIn(const Rect& area, Vec2 size, Vec2 alignment)
{
    // Width 100, size 20 and 0.5 leave 40 on the left; a larger box sticks out.
    const float left = area.left + (area.width() - size.x) * alignment.x;
    const float bottom = area.bottom + (area.height() - size.y) * alignment.y;
    return {left, bottom, left + size.x, bottom + size.y};
}

} // namespace annals

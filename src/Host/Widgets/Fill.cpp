/*
 * Paints its node's whole rectangle in one colour, which can be set by the attribute `color`.
 */
#include "Host/Widgets/Fill.h"

#include "Host/Assets/Attributes.h"
#include "Host/Scene/Canvas.h"
#include "Host/Scene/Node.h"

namespace annals {

void Fill::read(const Attributes& attributes)
{
    attributes.read("color", color_);
}

void Fill::draw(const Canvas& canvas)
{
    canvas.fill(node()->rect(), color_);
}

} // namespace annals

/*
 * Draws the track as a sprite and over it the foreground, inset on all sides and filled from the
 * left in proportion to the value.
 */
#include "Host/Widgets/ProgressBar.h"

#include "Host/Assets/Attributes.h"
#include "Host/Assets/Picture.h"
#include "Host/Scene/Node.h"

#include <algorithm>

namespace annals {

void ProgressBar::setValue(double value)
{
    // The comparison is false for what is not a number, which therefore ends up as 0.
    value_ = value > 0 ? static_cast<float>(std::min(value, 1.0)) : 0;
}

void ProgressBar::read(const Attributes& attributes)
{
    Sprite::read(attributes);
    attributes.read("inset", inset_);
    if (std::string name; attributes.read("foreground", name))
        setForeground(name);
    if (float value = 0; attributes.read("value", value))
        setValue(value);
}

void ProgressBar::draw(const Canvas& canvas)
{
    Sprite::draw(canvas);
    if (!foreground_ || value_ == 0)
        return;
    const Rect whole = node()->rect().grown(-inset_);
    Rect filled = whole;
    filled.right = whole.left + whole.width() * value_;

    // Stretching keeps a sliced picture's rounded end, but only while there is room for its margins.
    const bool roomy = filled.width() >= foreground_->slice.left + foreground_->slice.right;
    // With margins of 10 and 10, a bar of 200 is stretched from a value of 0.1 on; below that the
    // full-width picture is cut off at the filled width.
    if (foreground_->sliced() && roomy)
        canvas.draw({foreground_, filled, Blend::Normal, grey()});
    else
        canvas.clipped(filled).draw({foreground_, whole, Blend::Normal, grey()});
}

} // namespace annals

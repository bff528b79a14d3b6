/*
 * Draws a picture fitted to the node's rectangle, in the variant that suits the look and the
 * touch. The setters resolve names to pictures through findVariant, and draw then picks the
 * touch's picture, the look's variant or the plain picture, in that order. Where a variant is
 * missing, draw darkens or greys the plain picture instead.
 */
#include "Host/Widgets/Sprite.h"

#include "Host/Assets/Assets.h"
#include "Host/Assets/Attributes.h"
#include "Host/Scene/Scene.h"

#include <algorithm>

namespace annals {

namespace {

// Indexed by the value of Look, so both must keep the same order.
constexpr std::string_view suffixes[] = {"", "_pressed", "_disabled", "_on"};
constexpr Color darkened{0.78f, 0.78f, 0.78f, 1};
/// How far the longer sides of a held picture move in.
constexpr float heldInset = 3;

Affine sunk(const Rect& area)
{
    // A side of 200 gives 0.97, while anything shorter than 60 stops at 0.9. The 1 keeps an empty
    // rectangle from dividing by zero.
    const float scale = std::max(0.9f, 1 - 2 * heldInset / std::max({area.width(), area.height(), 1.f}));
    // This offset keeps the centre in place while the picture shrinks around it.
    return Affine::place(area.centre() * (1 - scale), 0, {scale, scale});
}

} // namespace

void Sprite::setSprite(std::string_view name)
{
    name_ = name;
    picture_ = findPicture(name_);
    findVariant();
    if (!picture_)
        return;
    const Vec2 size = node()->size();
    // Only an axis that is zero is filled in: a node of 0 by 50 with a picture of 80 by 60 becomes
    // 80 by 50.
    if (size.x == 0 || size.y == 0)
        node()->setSize({size.x == 0 ? picture_->size.x : size.x, size.y == 0 ? picture_->size.y : size.y});
}

void Sprite::setLook(Look look, std::string_view variant)
{
    look_ = look;
    variantName_ = variant;
    findVariant();
}

void Sprite::setHeld(bool held)
{
    touch_.held = held;
    findVariant();
}

std::string Sprite::shownName() const
{
    // The picture shown for a touch is left out, so the name does not change under a finger.
    return variant_ ? variant_->name : name_;
}

void Sprite::read(const Attributes& attributes)
{
    attributes.read("color", color_);
    attributes.read("grey", grey_);
    attributes.choose("blend", blend_, {"normal", "additive"});
    attributes.choose("fit", fit_, {"stretch", "contain", "cover"});
    if (std::string name; attributes.read("sprite", name))
        setSprite(name);
}

void Sprite::draw(const Canvas& canvas)
{
    const Picture* variant = touch_.picture ? touch_.picture : variant_;
    const Picture* picture = variant ? variant : picture_;
    if (!picture)
        return;
    const Rect rect = node()->rect();
    Canvas target = fit_ == Fit::Cover ? canvas.clipped(rect) : canvas;
    if (touch_.held)
        target = target.transformed(sunk(rect));

    const bool dark = !variant && (look_ == Look::Pressed || touch_.held);
    const bool grey = grey_ || (!variant && look_ == Look::Disabled);
    target.draw({picture, pictureArea(*picture), blend_, grey}, dark ? color_ * darkened : color_);
}

const Picture* Sprite::findPicture(std::string_view name) const
{
    return name.empty() || !scene() ? nullptr : scene()->assets.pictures.find(name);
}

const Picture* Sprite::bySuffix(Look look) const
{
    if (!picture_ || look == Look::Normal)
        return nullptr;
    const std::string name = name_ + std::string(suffixes[static_cast<int>(look)]);
    // A missing variant is normal, so its presence is asked first; looking up an unknown name
    // would log an error.
    return scene()->assets.pictures.has(name) ? findPicture(name) : nullptr;
}

void Sprite::findVariant()
{
    variant_ = variantName_.empty() ? bySuffix(look_) : findPicture(variantName_);
    // A look other than Normal keeps its own picture under a finger, and draw merely sinks it.
    touch_.picture = touch_.held && look_ == Look::Normal ? bySuffix(Look::Pressed) : nullptr;
}

Rect Sprite::pictureArea(const Picture& picture) const
{
    const Rect rect = node()->rect();
    if (fit_ == Fit::Stretch)
        return rect;
    const float across = rect.width() / picture.size.x;
    const float down = rect.height() / picture.size.y;
    // In a rectangle of 100 by 50, a square picture of 50 is drawn at 50 by 50 to contain and at
    // 100 by 100 to cover, where draw clips the overhang.
    const float scale = fit_ == Fit::Contain ? std::min(across, down) : std::max(across, down);
    return Rect::around(rect.centre(), picture.size * scale);
}

} // namespace annals

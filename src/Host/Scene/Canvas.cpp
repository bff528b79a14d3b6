/*
 * Appends shapes to a display list that the caller keeps alive. A canvas is a small value:
 * deriving one changes the copy's transform or clip and shares the list.
 */
#include "Host/Scene/Canvas.h"

namespace annals {

Canvas::Canvas(DisplayList& list, const Affine& transform, const Rect& clip, float alpha)
    : list_(&list)
    , transform_(transform)
    , clip_(clip)
    , alpha_(alpha)
{
}

Canvas Canvas::transformed(const Affine& local) const
{
    return {*list_, transform_ * local, clip_, alpha_};
}

Canvas Canvas::clipped(const Rect& area) const
{
    // The clip is kept in transformed coordinates, so a turned area clips to the box around it.
    return {*list_, transform_, clip_.intersected(transform_.bounds(area)), alpha_};
}

void Canvas::draw(const PictureShape& shape, Color tint) const
{
    if (shape.picture)
        add(shape, shape.area, tint);
}

void Canvas::draw(std::shared_ptr<const TextBlock> text, Color tint) const
{
    if (!text || text->glyphs.empty())
        return;
    // Includes the outline, so that a text of which only the outline is in view is kept.
    const Rect area = text->bounds.grown(text->outline);
    add(TextShape{std::move(text)}, area, tint);
}

void Canvas::fill(const Rect& area, Color color) const
{
    add(FillShape{area}, area, color);
}

void Canvas::prepare(const PictureShape& shape) const
{
    if (shape.picture)
        list_->push_back({shape, transform_, {}, {}, true});
}

void Canvas::add(Shape shape, const Rect& area, Color tint) const
{
    tint.a *= alpha_;
    // What is fully clear or outside the clip never reaches the list.
    if (tint.a > 0 && !clip_.intersected(transform_.bounds(area)).empty())
        list_->push_back({std::move(shape), transform_, tint, clip_});
}

} // namespace annals

/*
 * Ties a component to its node and, through it, to the scene.
 */
#include "Host/Scene/Component.h"

#include "Host/Scene/Node.h"

namespace annals {

// `node_` and `started_` keep their defaults, so a copy belongs to no node until it is attached.
Component::Component(const Component& other)
    : Object(other)
    , enabled_(other.enabled_)
{
}

Ref<Node> Component::node() const
{
    return node_;
}

Scene* Component::scene() const
{
    return node_ ? node_->scene() : nullptr;
}

Rect Visual::bounds()
{
    return node()->rect();
}

} // namespace annals

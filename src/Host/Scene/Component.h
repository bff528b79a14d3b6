#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Geometry.h"
#include "Host/Base/Ref.h"

#include <memory>

namespace annals {

class Attributes;
class Canvas;
class Node;
class Scene;

/// A behaviour or a look that belongs to one node and goes with it.
///
/// The host's components are default-constructible, and harmless without a node: `Ref` sends the calls made through a
/// dead handle to such a blank one.
class Component : public Object {
public:
    virtual ~Component() = default;

    Ref<Node> node() const;

    /// A disabled component is not updated, drawn or hit.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Takes the component's settings from its element in a template.
    virtual void read(const Attributes&) {}
    /// What a clone of the node gets in this component's place. By default it gets nothing.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

protected:
    Component() = default;
    Component(const Component& other);

    /// Null for a blank component.
    Scene* scene() const;

    /// Runs once, before the first `update`.
    virtual void start() {}
    /// Runs every frame while the node is active in the scene.
    virtual void update(float /*seconds*/) {}
    /// Runs when the node is about to go; its handles still work.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Scene;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
};

/// A component that is cloned by copying: `class Label final : public Cloneable<Label, Visual>`.
template <class Self, class Base = Component>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

/// A component that shows something. A node has at most one.
class Visual : public Component {
public:
    virtual void draw(const Canvas& canvas) = 0;
    /// What it covers, in the node's space. By default the node's rectangle.
    virtual Rect bounds();
};

} // namespace annals

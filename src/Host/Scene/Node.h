#pragma once

#include "Host/Scene/Anchors.h"
#include "Host/Scene/Component.h"
#include "Host/Scene/Layers.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace annals {

class Collider;
class Panel;

/// A scene object: a name, a place, a rectangle, ordered children and components. Hold it by `Ref<Node>`.
class Node final : public Object {
public:
    /// A blank node, which belongs to no scene and ignores what would need one. `Scene::create` makes real ones.
    Node();
    ~Node();

    Scene* scene() const { return scene_; }
    std::string name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string path() const;

    bool activeSelf() const { return state_.active; }
    bool activeInHierarchy() const;
    void setActive(bool active) { state_.active = active; }

    // The tree.

    Ref<Node> parent() const;
    std::vector<Ref<Node>> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Counts from 0; empty when out of range.
    Ref<Node> childAt(int index) const;
    /// The node at a path such as "Mode/Top", active or not; the first of equal names. Empty when there is none.
    Ref<Node> find(std::string_view path) const;
    /// As `find`, for a child that must exist: a missing one is an error in the log.
    Ref<Node> child(std::string_view path) const;
    /// Whether this node is the other one or lies below it.
    bool isWithin(const Ref<Node>& ancestor) const;

    /// Becomes the last child of a parent, at its origin, unturned and unscaled. Nothing happens without a parent.
    void hangUnder(const Ref<Node>& parent);
    /// Becomes the last child of a parent and keeps its place on the screen. Nothing happens without a parent.
    void moveUnder(const Ref<Node>& parent);
    void setSiblingIndex(int index);

    /// A copy of the tree at the top of the scene, named "<name>(Clone)". Handlers and scripts are not copied.
    Ref<Node> clone() const;
    /// The same copy as the last child of this node's parent, in this node's place; at the top without a parent.
    Ref<Node> cloneBeside() const;
    /// Ends the tree at once: its handles turn empty and its callbacks die. The memory goes at the end of the frame.
    void destroy();
    void destroyChildren();

    // The place, relative to the parent.

    Vec2 position() const { return state_.position; }
    void setPosition(Vec2 position)
    {
        state_.position = position;
        state_.hung = {};
    }
    /// Degrees, counter-clockwise.
    float rotation() const { return state_.rotation; }
    void setRotation(float degrees) { state_.rotation = degrees; }
    Vec2 scale() const { return state_.scale; }
    void setScale(Vec2 scale) { state_.scale = scale; }
    void setScale(float scale) { state_.scale = {scale, scale}; }
    /// A half turn about the vertical axis, which shows the tree mirrored.
    bool turned() const { return state_.turned; }
    void setTurned(bool turned) { state_.turned = turned; }
    void resetTransform();

    Affine localTransform() const;
    /// To the screen: UI units from its centre, y up.
    Affine worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 position);
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }

    // The rectangle, which the node's sprite fills, its label is set in, its collider covers and its panel clips to.

    Vec2 size() const { return state_.size; }
    /// Anchored children follow.
    void setSize(Vec2 size);
    /// Where the origin lies in the rectangle: (0, 0) is bottom left, (0.5, 0.5) the centre.
    Vec2 pivot() const { return state_.pivot; }
    void setPivot(Vec2 pivot) { state_.pivot = pivot; }
    Rect rect() const;
    Rect worldRect() const { return worldTransform().bounds(rect()); }
    const Anchors& anchors() const { return state_.anchors; }
    /// Places the node by the anchors, now and whenever the parent's size changes.
    void setAnchors(const Anchors& anchors);

    // The look of the whole tree.

    float alpha() const { return state_.alpha; }
    void setAlpha(float alpha) { state_.alpha = alpha; }
    /// A node is shown by the highest camera among its own and its ancestors'.
    CameraLayer layer() const { return state_.layer; }
    void setLayer(CameraLayer layer) { state_.layer = layer; }
    /// The widget depth. It is never below the parent's; equal depths go by the order of the tree.
    int depth() const { return state_.depth; }
    void setDepth(int depth) { state_.depth = depth; }

    /// Whether the node comes just before its parent in the order of the tree, as the plate behind a label does.
    bool behind() const { return state_.behind; }
    void setBehind(bool behind) { state_.behind = behind; }

    // Components.

    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments)
    {
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Null, and the component is dropped, when the node is blank or destroyed.
    Component* attach(std::unique_ptr<Component> component);
    /// Ends one component, as `destroy` would.
    void remove(const Ref<Component>& component);

    std::vector<Ref<Component>> components() const;

    /// The first component of a type, or empty.
    template <class T>
    Ref<T> get() const
    {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }

    /// As `get`, for a component that must exist: a missing one is an error in the log.
    template <class T>
    Ref<T> require() const
    {
        Ref<T> found = get<T>();
        if (!found)
            reportMissing(typeid(T));
        return found;
    }

    template <class T>
    Ref<T> getOrAdd()
    {
        const Ref<T> found = get<T>();
        return found ? found : add<T>();
    }

    /// The nearest component of a type on this node or above it.
    template <class T>
    Ref<T> getInParents() const
    {
        for (const Node* node = this; node; node = node->parent_)
            if (Ref<T> found = node->get<T>())
                return found;
        return {};
    }

    /// Every component of a type on this node and below it, in the order of the tree.
    template <class T>
    std::vector<Ref<T>> getInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        for (Component* component : componentsBelow(includeInactive))
            if (auto* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        return found;
    }

    /// The game's object that is bound to this node, or null: the row behind a row's node, say.
    template <class T>
    T* sourceObj() const
    {
        return get<T>().get();
    }

private:
    friend class DrawOrder;
    friend class Scene;
    friend class TemplateReader;

    /// What a clone copies as it is.
    struct State {
        Vec2 position;
        Vec2 scale{1, 1};
        Vec2 size;
        Vec2 pivot{0.5f, 0.5f};
        Anchors anchors;
        Vec2 hung; ///< how far the anchors' `hang` has moved it from its place
        float rotation = 0;
        float alpha = 1;
        int depth = 0;
        CameraLayer layer = CameraLayer::UI;
        bool turned = false;
        bool behind = false;
        bool active = true;
    };

    std::unique_ptr<Node> copyTree() const;
    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    bool reparent(const Ref<Node>& parent);
    void followAnchors();
    void announceEnd();
    void end();
    void indexComponents();
    std::vector<Component*> componentsBelow(bool includeInactive) const;
    void gatherComponents(std::vector<Component*>& found, bool includeInactive) const;
    void reportMissing(const std::type_info& type) const;

    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // What drawing and hit testing ask of every node, every frame.
    Visual* visual_ = nullptr;
    Panel* panel_ = nullptr;
    Collider* collider_ = nullptr;

    std::string name_;
    State state_;
    bool ending_ = false;
};

} // namespace annals

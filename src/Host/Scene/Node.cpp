/*
 * Keeps the tree of nodes: who owns whom, where each one sits and which components it carries. A
 * parent owns its children through `children_`, while `parent_` only points back; `detach` hands
 * the ownership out and `adopt` takes it in. Places are stored relative to the parent, and world
 * values are worked out by walking up. A new size travels down through `setSize` and
 * `followAnchors`. Destruction has two steps, `announceEnd` while handles still work and then
 * `end`, with the scene holding the detached memory.
 */
#include "Host/Scene/Node.h"

#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <numbers>

namespace annals {
namespace {

// A snapshot of handles lets callers loop while callbacks add or remove the objects themselves.
template <class T>
std::vector<Ref<T>> handlesTo(const std::vector<std::unique_ptr<T>>& objects)
{
    std::vector<Ref<T>> handles;
    handles.reserve(objects.size());
    for (const auto& object : objects)
        handles.emplace_back(object.get());
    return handles;
}

} // namespace

Node::Node() = default;

Node::~Node() = default;

std::string Node::path() const
{
    const Ref<Node> above = parent();
    return above ? above->path() + "/" + name_ : name_;
}

bool Node::activeInHierarchy() const
{
    return scene_ && state_.active && (!parent_ || parent_->activeInHierarchy());
}

Ref<Node> Node::parent() const
{
    // The scene's top node stays hidden from callers: a node directly under it reports no parent,
    // though `parent_` is set.
    return scene_ && parent_ != &scene_->top_ ? parent_ : nullptr;
}

std::vector<Ref<Node>> Node::children() const
{
    return handlesTo(children_);
}

std::vector<Ref<Component>> Node::components() const
{
    return handlesTo(components_);
}

Ref<Node> Node::childAt(int index) const
{
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

Ref<Node> Node::find(std::string_view path) const
{
    if (!scene_)
        return {};
    auto* node = const_cast<Node*>(this);
    while (!path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash, or just the name at the end: "a/b" leaves "b", and "b"
        // leaves nothing. Empty names are skipped, so "a//b" finds the same node as "a/b".
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name.empty())
            continue;
        const auto next = std::ranges::find(node->children_, name, &Node::name_);
        if (next == node->children_.end())
            return {};
        node = next->get();
    }
    return node;
}

Ref<Node> Node::child(std::string_view path) const
{
    Ref<Node> found = find(path);
    if (!found && scene_)
        scene_->log.error("{} has no child \"{}\"", this->path(), path);
    return found;
}

bool Node::isWithin(const Ref<Node>& ancestor) const
{
    // The node itself counts as within, which is what keeps `reparent` from hanging a node under
    // itself or its own descendants.
    for (const Node* node = this; node; node = node->parent_)
        if (node == ancestor.get())
            return true;
    return false;
}

void Node::hangUnder(const Ref<Node>& parent)
{
    if (!reparent(parent))
        return;
    resetTransform();
    // Its hanging band is measured from the new parent's top.
    if (state_.anchors.horizontal.hang || state_.anchors.vertical.hang)
        followAnchors();
}

void Node::moveUnder(const Ref<Node>& parent)
{
    // Taken before the move, while the old parents still define it.
    const Affine world = worldTransform();
    if (!reparent(parent))
        return;

    const Affine local = parent_->worldTransform().inverse() * world;
    state_.position = local.origin;
    // A flattened transform yields no usable scale or rotation, so only the position is carried
    // over.
    if (local.determinant() == 0)
        return;
    // Mirroring goes to the x scale, so that a node between upright parents keeps its own rotation.
    const float mirror = local.determinant() < 0 ? -1.f : 1.f;
    // `localTransform` negates the x scale of a turned node; this cancels it, so the node does not
    // flip on moving.
    const float turn = state_.turned ? -1.f : 1.f;
    state_.scale = {local.xAxis.length() * mirror * turn, local.yAxis.length()};
    // Read from the y axis, which mirroring in x leaves alone: an axis of (-1, 0) gives atan2(1,
    // 0), or 90 degrees.
    state_.rotation = std::atan2(-local.yAxis.x, local.yAxis.y) * 180 / std::numbers::pi_v<float>;
}

bool Node::reparent(const Ref<Node>& parent)
{
    Node* target = parent.get();
    if (!parent_ || ending_ || !target || target->scene_ != scene_ || target->ending_ || target->isWithin(this))
        return false;
    target->adopt(detach());
    return true;
}

void Node::setSiblingIndex(int index)
{
    if (!parent_)
        return;
    Node& parent = *parent_;
    // `detach` clears `parent_`, hence the saved reference. The index counts among the remaining
    // siblings: of three children two remain, so an index of 5 is clamped to 2, the end.
    std::unique_ptr<Node> self = detach();
    parent_ = &parent;
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.childCount()), std::move(self));
}

Node& Node::adopt(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    child->scene_ = scene_;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::detach()
{
    // Requires a parent. The caller must keep the returned pointer, which is now the node's only
    // owner.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Ref<Node> Node::clone() const
{
    if (!scene_)
        return {};
    Node& copy = scene_->top_.adopt(copyTree());
    copy.name_ += "(Clone)";
    return &copy;
}

Ref<Node> Node::cloneBeside() const
{
    if (!parent_ || ending_)
        return clone();
    // The same parent measures the same anchors and band, so the copy's place stays right as it is.
    Node& copy = parent_->adopt(copyTree());
    copy.name_ += "(Clone)";
    return &copy;
}

std::unique_ptr<Node> Node::copyTree() const
{
    auto copy = std::make_unique<Node>();
    // Set first, because `attach` refuses a component when there is no scene.
    copy->scene_ = scene_;
    copy->name_ = name_;
    copy->state_ = state_;
    // A component whose `clone` returns null is left out of the copy.
    for (const auto& component : components_)
        if (auto twin = component->clone())
            copy->attach(std::move(twin));
    copy->children_.reserve(children_.size());
    for (const auto& child : children_)
        copy->adopt(child->copyTree());
    return copy;
}

void Node::destroy()
{
    if (!parent_ || ending_)
        return;

    // The release may destroy this node or one above it; either way the memory lasts until the frame ends.
    scene_->input.releaseWithin(this);
    if (destroyed() || ending_)
        return;

    announceEnd();
    // An `onDestroy` may have destroyed a node above, whose `end` has then reached this one; it
    // must not be detached a second time.
    if (destroyed())
        return;
    scene_->endedNodes_.push_back(detach());
    end();
}

void Node::destroyChildren()
{
    // Goes from last to first over a snapshot, since each `destroy` takes a child out of
    // `children_`.
    const std::vector<Ref<Node>> doomed = children();
    std::for_each(doomed.rbegin(), doomed.rend(), [](const Ref<Node>& child) { child->destroy(); });
}

void Node::announceEnd()
{
    // Marking the node first makes a `destroy` from within `onDestroy` return at once, and bars
    // the node from being moved or losing components meanwhile.
    if (std::exchange(ending_, true))
        return;
    for (const Ref<Component>& handle : components())
        if (Component* component = handle.get())
            component->onDestroy();
    // An `onDestroy` above may have moved a child elsewhere; one that has left this node is
    // spared.
    for (const Ref<Node>& child : children())
        if (child && child->parent_ == this)
            child->announceEnd();
}

// Makes no callbacks, so the tree cannot change during this pass.
void Node::end()
{
    endLife();
    for (const auto& component : components_)
        component->endLife();
    for (const auto& child : children_)
        child->end();
}

void Node::resetTransform()
{
    state_.position = {};
    state_.hung = {};
    state_.rotation = 0;
    state_.scale = {1, 1};
    state_.turned = false;
}

Affine Node::localTransform() const
{
    return Affine::place(
        state_.position, state_.rotation, {state_.turned ? -state_.scale.x : state_.scale.x, state_.scale.y});
}

Affine Node::worldTransform() const
{
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void Node::setWorldPosition(Vec2 position)
{
    state_.position = parent_ ? parent_->toLocal(position) : position;
}

Rect Node::rect() const
{
    // The pivot is the node's origin: a size of 100 by 40 with pivot (0.5, 0) spans -50 to 50
    // across and 0 to 40 up.
    const Vec2 corner{-state_.size.x * state_.pivot.x, -state_.size.y * state_.pivot.y};
    return {corner.x, corner.y, corner.x + state_.size.x, corner.y + state_.size.y};
}

void Node::setSize(Vec2 size)
{
    // Stopping at an unchanged size spares the whole subtree from being placed again.
    if (size == state_.size)
        return;
    state_.size = size;
    for (const auto& child : children_)
        child->followAnchors();
}

void Node::setAnchors(const Anchors& anchors)
{
    state_.anchors = anchors;
    followAnchors();
}

void Node::followAnchors()
{
    const Anchors& anchors = state_.anchors;
    if (!scene_ || (!anchors.horizontal.moves() && !anchors.vertical.moves()))
        return;
    // A node directly under the top is anchored to the screen, centred on the origin.
    const Rect frame = parent() ? parent_->rect() : Rect::around({}, scene_->screenSize());
    // A scrolled panel is anchored by what it shows, not by where its node has been moved to.
    const Vec2 scrolled = panel_ ? localTransform().applyToVector(panel_->clipOffset) : Vec2{};
    // Takes out the earlier hanging shift before placing anew. At position 100 with 20 hung, work
    // restarts from 80, so repeated calls do not pile up shifts.
    const Rect own = rect().moved(state_.position - state_.hung + scrolled);
    const Anchor::Span width{frame.left, frame.width()};
    const Anchor::Span height{frame.bottom, frame.height()};
    // Out of its hanging band a stretched node grows to the edge; any other moves there.
    const auto hang = [](const Anchor& anchor, Anchor::Span placed, Anchor::Span parent, float& hung) {
        const float shift = anchor.hangShift(placed, parent);
        (anchor.low && anchor.high ? placed.length : placed.start) += shift;
        // Remembered only when the anchor tests false; otherwise the next run has nothing to
        // subtract.
        hung = anchor ? 0 : shift;
        return placed;
    };
    const auto across =
        hang(anchors.horizontal, anchors.horizontal.place({own.left, state_.size.x}, width), width, state_.hung.x);
    const auto up =
        hang(anchors.vertical, anchors.vertical.place({own.bottom, state_.size.y}, height), height, state_.hung.y);
    // Turns the placed edges back into the pivot's position: a start of 10 and a length of 100
    // with pivot 0.5 give 60.
    state_.position = {across.start + across.length * state_.pivot.x, up.start + up.length * state_.pivot.y};
    state_.position -= scrolled;
    // Goes through `setSize` so that the children follow in turn.
    setSize({across.length, up.length});
}

Component* Node::attach(std::unique_ptr<Component> component)
{
    if (!scene_ || destroyed())
        return nullptr;
    component->node_ = this;
    Component* added = components_.emplace_back(std::move(component)).get();
    indexComponents();
    return added;
}

void Node::remove(const Ref<Component>& handle)
{
    const auto place = std::ranges::find(components_, handle.get(), &std::unique_ptr<Component>::get);
    if (ending_ || place == components_.end())
        return;
    // The scene takes ownership before `onDestroy` runs, so the object outlives its own callback.
    // By then the node no longer lists it, though handles to it work until `endLife`.
    Component& component = *scene_->endedComponents_.emplace_back(std::move(*place));
    components_.erase(place);
    indexComponents();
    component.onDestroy();
    component.endLife();
}

// Must run after every change to `components_`: these raw pointers are what the draw and hit walk
// reads, and a stale one would dangle.
void Node::indexComponents()
{
    visual_ = get<Visual>().get();
    panel_ = get<Panel>().get();
    collider_ = get<Collider>().get();
}

std::vector<Component*> Node::componentsBelow(bool includeInactive) const
{
    std::vector<Component*> found;
    gatherComponents(found, includeInactive);
    return found;
}

void Node::gatherComponents(std::vector<Component*>& found, bool includeInactive) const
{
    // An inactive node hides its whole subtree, but the state of the nodes above the starting one
    // is not considered.
    if (!state_.active && !includeInactive)
        return;
    for (const auto& component : components_)
        found.push_back(component.get());
    for (const auto& child : children_)
        child->gatherComponents(found, includeInactive);
}

void Node::reportMissing(const std::type_info& type) const
{
    if (!scene_)
        return;
    // The demangled name is allocated with malloc, hence `std::free`; when demangling fails it is
    // null and the raw type name is logged.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    scene_->log.error("{} has no {}", path(), name ? name.get() : type.name());
}

} // namespace annals

/*
 * Keeps all nodes under one top node and runs the tree of "UIRoot" frame by frame. `update`
 * gathers its components, starts the new ones and then updates them, while `draw` and `hitTest`
 * leave the order of nodes to `DrawOrder`. `endFrame` must come after `update`, which works on
 * plain pointers to components that may end on the way.
 */
#include "Host/Scene/Scene.h"

#include "Host/Scene/DrawOrder.h"

namespace annals {
namespace {

// Bounds the rounds in `update`, so starts that keep creating components cannot hold up a frame
// for ever. What is left over is not updated yet and starts in the next frame.
constexpr int mostRoundsOfStarts = 4;

} // namespace

Scene::Scene(Log& log, Assets& assets, CallManager& calls, Random& random, Vec2 screenSize)
    : log(log)
    , assets(assets)
    , calls(calls)
    , random(random)
    , screenSize_(screenSize)
{
    top_.scene_ = this;
    uiRoot_ = create("UIRoot");
    uiRoot_->setSize(screenSize);
}

Scene::~Scene() = default;

Ref<Node> Scene::create(std::string name)
{
    Node& node = top_.adopt(std::make_unique<Node>());
    node.setName(std::move(name));
    return &node;
}

Ref<Node> Scene::FindObject(std::string_view path) const
{
    if (path.find('/') == std::string_view::npos)
        return findNamed(top_, path);
    return findActive(top_, path);
}

// Takes one step of the path per call: "/Mode/Top" loses its slash, matches a child "Mode" and
// hands "/Top" down. If that fails below one "Mode", the next sibling of the same name is tried.
Node* Scene::findActive(const Node& node, std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(name.size());
    for (const auto& child : node.children_) {
        if (!child->activeSelf() || child->name_ != name)
            continue;
        // A rest of nothing or of a lone "/" ends the path, so "Mode/" finds what "Mode" finds.
        if (Node* found = rest.size() <= 1 ? child.get() : findActive(*child, rest))
            return found;
    }
    return nullptr;
}

// Searches depth first, so a match deep below an earlier child wins over a later child. An
// inactive node hides its whole tree.
Node* Scene::findNamed(const Node& node, std::string_view name)
{
    for (const auto& child : node.children_) {
        if (!child->activeSelf())
            continue;
        if (Node* found = child->name_ == name ? child.get() : findNamed(*child, name))
            return found;
    }
    return nullptr;
}

void Scene::update(float seconds)
{
    // Plain pointers will do: what a component destroys on the way stays in memory until the frame ends.
    std::vector<Component*> components = uiRoot_->componentsBelow(false);
    // What a start creates starts in the same frame, so that no grid is ever drawn before it is laid out.
    for (int round = 0; round < mostRoundsOfStarts && startNew(components); ++round)
        components = uiRoot_->componentsBelow(false);

    // Checked again for each one, because an update earlier in this loop may have disabled or
    // destroyed it.
    for (Component* component : components)
        if (component->started_ && component->enabled_ && !component->destroyed())
            component->update(seconds);
}

bool Scene::startNew(const std::vector<Component*>& components)
{
    bool any = false;
    for (Component* component : components) {
        if (component->started_ || !component->enabled_ || component->destroyed())
            continue;
        any = component->started_ = true;
        component->start();
    }
    return any;
}

void Scene::endFrame()
{
    endedComponents_.clear();
    endedNodes_.clear();
}

void Scene::draw(DisplayList& list) const
{
    list.clear();
    for (const auto& entry : DrawOrder::visuals(*uiRoot_.get()))
        entry.node->visual_->draw(Canvas(list, entry.transform, entry.clip, entry.alpha));
}

Ref<Node> Scene::hitTest(Vec2 place) const
{
    return DrawOrder::topCollider(*uiRoot_.get(), place);
}

} // namespace annals

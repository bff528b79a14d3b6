#pragma once

#include "Host/Scene/Canvas.h"
#include "Host/Scene/Input.h"
#include "Host/Scene/Node.h"

namespace annals {

class Assets;
class CallManager;
class Log;
class Random;

/// Every node of one client. The top of the scene holds "UIRoot" and whatever has no parent yet; only the tree of
/// "UIRoot" is updated, drawn and hit.
class Scene {
public:
    Scene(Log& log, Assets& assets, CallManager& calls, Random& random, Vec2 screenSize);
    ~Scene();

    Log& log;
    Assets& assets;
    CallManager& calls;
    Random& random;
    Input input{*this};

    Vec2 screenSize() const { return screenSize_; }
    Ref<Node> uiRoot() const { return uiRoot_; }
    /// A new, empty node at the top of the scene.
    Ref<Node> create(std::string name);
    /// The active node at a path from the top of the scene, or, for a bare name, the first active node so named.
    Ref<Node> FindObject(std::string_view path) const;

    /// Starts new components and updates all.
    void update(float seconds);
    /// Frees what was destroyed. No handler may be running.
    void endFrame();

    void draw(DisplayList& list) const;
    /// The node whose collider takes a touch at a place on the screen.
    Ref<Node> hitTest(Vec2 place) const;

private:
    friend class Node;

    static bool startNew(const std::vector<Component*>& components);
    static Node* findActive(const Node& node, std::string_view path);
    static Node* findNamed(const Node& node, std::string_view name);

    Vec2 screenSize_;
    Node top_;
    Ref<Node> uiRoot_;
    std::vector<std::unique_ptr<Node>> endedNodes_;
    std::vector<std::unique_ptr<Component>> endedComponents_;
};

} // namespace annals

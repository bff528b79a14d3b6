#pragma once

#include "Host/Scene/Node.h"

#include <compare>

namespace annals {

/// The one order in which nodes are drawn and hit.
class DrawOrder {
public:
    struct Key {
        int camera = 0;
        LayerName layer = LayerName::Default;
        int order = 0;
        int panelDepth = 0;
        int widgetDepth = 0;

        auto operator<=>(const Key&) const = default;
    };

    /// A node with everything that it inherits from those above it.
    struct Entry {
        Node* node = nullptr;
        Key key;
        Affine transform;
        Rect clip = Rect::everything();
        float alpha = 1;
    };

    /// The active nodes that show something, from back to front.
    static std::vector<Entry> visuals(Node& root);
    /// The frontmost active node whose collider covers a place on the screen.
    static Node* topCollider(Node& root, Vec2 place);

private:
    static Entry enter(Node& node, const Entry& parent);

    template <class Visit>
    static void walk(Node& node, const Entry& parent, Visit& visit);
};

} // namespace annals

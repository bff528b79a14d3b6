#pragma once

#include "Host/Scene/Node.h"

// The driver's paths start below the UI root: "MainMain(Clone)/Mode/Top". Of siblings that share a name, "Row[2]" is
// the third, and a bare "Row" the first through which the path leads to a visible node.

namespace annals {

/// Empty when there is no such node.
Ref<Node> nodeAt(const Ref<Node>& root, std::string_view path);
/// The one name by which a path picks this node among its siblings.
std::string stepTo(const Ref<Node>& node);
std::string pathTo(const Ref<Node>& node);
/// Says where a path leads nowhere, and what there is instead.
std::string whyMissing(const Ref<Node>& root, std::string_view path);

} // namespace annals

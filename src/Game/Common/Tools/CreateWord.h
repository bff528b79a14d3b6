#pragma once

#include "Host/Scene/Node.h"

namespace annals {

class Client;
class MeshWord;

struct Word {
    Ref<Node> object;
    Ref<MeshWord> meshWord;
};

/// A number object "WordObj" under a parent, or else under the UI root. Its child "Word" is an instance of the atlas
/// template, which holds the `MeshWord` and its look. Without such a template both handles are empty.
Word CreateWord(Client& client, std::string_view text, std::string_view atlas, const Ref<Node>& parent = {},
    LayerName layer = LayerName::UI);

} // namespace annals

#pragma once

#include "Host/Base/Ref.h"

#include <string_view>

namespace annals {

class Client;
class Node;

/// A dialog of a guild screen: over a shade of its own, under the screen's object, on the dialog layer.
Ref<Node> openLeagueDialog(Client& client, std::string_view name, const Ref<Node>& screen);

} // namespace annals

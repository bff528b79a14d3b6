#pragma once

namespace annals {

class Client;

/// Installs the pushes and default replies that keep the player's data current. Those that open or update a feature's
/// screen are installed by that feature.
void installNetworkListener(Client& client);

} // namespace annals

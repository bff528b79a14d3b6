#pragma once

namespace annals {

class Client;

/// The way from the title screen into the game, and back in after a lost connection.
void installLogin(Client& client);

} // namespace annals

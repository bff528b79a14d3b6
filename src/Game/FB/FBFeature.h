#pragma once

namespace annals {

class Client;

/// The dungeon screen.
void installFB(Client& client);

} // namespace annals

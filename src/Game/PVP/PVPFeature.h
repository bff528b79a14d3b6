#pragma once

namespace annals {

class Client;

/// The door to the arena and the brawl.
void installPVP(Client& client);

} // namespace annals

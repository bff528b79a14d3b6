#pragma once

namespace annals {

class Client;

/// The arena: rivals, challenges, the ranking and the exchange shop.
void installArena(Client& client);

} // namespace annals

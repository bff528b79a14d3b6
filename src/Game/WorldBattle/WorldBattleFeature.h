#pragma once

namespace annals {

class Client;

/// The free-for-all brawl.
void installWorldBattle(Client& client);

} // namespace annals

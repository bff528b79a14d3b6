#pragma once

namespace annals {

class Client;

/// The guild: the list and founding, the guild screen and its modules.
void installLeague(Client& client);

} // namespace annals

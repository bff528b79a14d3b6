#pragma once

namespace annals {

class Client;

/// The overlay that covers a wait for the server.
void installLoading(Client& client);

} // namespace annals

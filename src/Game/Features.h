#pragma once

namespace annals {

class Client;

/// Registers every feature's controllers, push handlers and hooks.
void installFeatures(Client& client);

} // namespace annals

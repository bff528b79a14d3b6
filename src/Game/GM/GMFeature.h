#pragma once

namespace annals {

class Client;

/// The debug console.
void installGM(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

/// The monthly sign-in.
void installSignIn(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

/// The chapter list.
void installSpace(Client& client);

} // namespace annals

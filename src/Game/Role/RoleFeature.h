#pragma once

namespace annals {

class Client;

void installRole(Client& client);

} // namespace annals

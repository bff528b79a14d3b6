#pragma once

namespace annals {

class Client;

void installLucky(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

void installExplore(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

void installTreasure(Client& client);

} // namespace annals

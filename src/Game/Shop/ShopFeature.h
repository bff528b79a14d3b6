#pragma once

namespace annals {

class Client;

void installShop(Client& client);

} // namespace annals

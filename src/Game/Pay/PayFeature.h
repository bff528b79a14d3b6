#pragma once

namespace annals {

class Client;

void installPay(Client& client);

} // namespace annals

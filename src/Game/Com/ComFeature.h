#pragma once

namespace annals {

class Client;

void installCom(Client& client);

} // namespace annals

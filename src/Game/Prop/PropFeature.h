#pragma once

namespace annals {

class Client;

void installProp(Client& client);

} // namespace annals

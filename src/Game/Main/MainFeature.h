#pragma once

namespace annals {

class Client;

void installMain(Client& client);

} // namespace annals

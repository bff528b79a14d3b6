#pragma once

namespace annals {

class Client;

void installSetting(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

void installGuide(Client& client);

} // namespace annals

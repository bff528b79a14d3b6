#pragma once

namespace annals {

class Client;

/// The battle, and its victory and defeat screens.
void installFight(Client& client);

} // namespace annals

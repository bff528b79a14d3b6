#pragma once

namespace annals {

class Client;

/// The achievements screen.
void installAchievement(Client& client);

} // namespace annals

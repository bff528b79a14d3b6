#pragma once

namespace annals {

class Client;

/// The hero growth screen: levels, awakening and strengthening of the current page's heroes.
void installHeroUpgrade(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

/// Inheritance: two heroes exchange their growth for diamonds.
void installHeroInherit(Client& client);

} // namespace annals

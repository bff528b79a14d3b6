#pragma once

namespace annals {

class Client;

/// The hero hub and every screen that it leads to, the hero picker, the sort popup and the hero card.
void installHero(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

void installHeroStory(Client& client);

} // namespace annals

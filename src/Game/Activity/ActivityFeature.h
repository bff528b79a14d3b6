#pragma once

namespace annals {

class Client;

/// The events screen, its panes and the list of running events.
void installActivity(Client& client);

} // namespace annals

#pragma once

namespace annals {

class Client;

/// The friend list with its search board and a friend's team, and the friend requests.
void installFriend(Client& client);

} // namespace annals

#pragma once

#include <string>

namespace annals::standin {

class Outbox;
class Player;

/// Queues the pushes that bring a client from its saved PlayerState to the present one. Heroes that grew or left are
/// not pushed: the client changes those itself when the reply comes.
void pushChanges(Player player, const std::string& savedState, Outbox& outbox);

} // namespace annals::standin

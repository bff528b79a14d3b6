#pragma once

namespace annals {

class Client;

/// The mailbox: reading, claiming, writing and answering.
void installMail(Client& client);

} // namespace annals

#pragma once

#include "Protocol/Endpoint.h"

namespace annals::standin {

class Realm;

/// The server list, the announcement and the account service.
HttpReply answerWebRequest(Realm& realm, std::string_view target);

} // namespace annals::standin

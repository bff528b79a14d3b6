#pragma once

#include "Protocol/Endpoint.h"

namespace annals::standin {

class Realm;

/// The server list, the announcement and the account service.
/// The paths that features serve with `Registry::serveWeb` come after these.
HttpReply answerWebRequest(Realm& realm, std::string_view target);
/// The same in turns: a password is hashed or checked in `meanwhile`, off the world's lock.
WebCall callWebService(Realm& realm, std::string_view target);
/// A parameter of a query, decoded: "+" is a blank and "%xx" a byte. Empty when it is missing.
std::string webParameter(std::string_view query, const std::string& name);

} // namespace annals::standin

#pragma once

#include "Protocol/Endpoint.h"

namespace annals::standin {

class Realm;

enum class WebMethod { Get, Head };

/// The server list, the announcement and the account service.
/// The paths that features serve with `Registry::serveWeb` come after these. Only a GET acts: a HEAD of a path that
/// logs in, registers or changes anything else is refused, and one of a path that only reads gets its answer.
HttpReply answerWebRequest(Realm& realm, std::string_view target, WebMethod method);
/// The same in turns: a password is hashed or checked in `meanwhile`, off the world's lock.
WebCall callWebService(Realm& realm, std::string_view target, WebMethod method);
/// A parameter of a query, decoded: "+" is a blank and "%xx" a byte. Empty when it is missing.
std::string webParameter(std::string_view query, const std::string& name);

} // namespace annals::standin

#pragma once

#include "Game/Login/Logic/ServerInfo.h"

#include <optional>
#include <string_view>

// The JSON replies of the web services. One that is empty or damaged reads as nothing.

namespace annals {

/// The account service's answer to a login or a registration.
struct AccountReply {
    enum Result { Unknown = -1, Success = 0, TooShort = 2 };

    int ret = Unknown;
    std::string msg;
    std::string userId;
    std::string key;
    std::string time;
};

ServerList readServerList(std::string_view json);
/// The text is empty when there is nothing to announce.
std::optional<std::string> readAnnouncement(std::string_view json);
std::optional<AccountReply> readAccountReply(std::string_view json);

} // namespace annals

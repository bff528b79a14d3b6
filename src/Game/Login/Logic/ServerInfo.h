#pragma once

#include <string>
#include <vector>

namespace annals {

/// The service may send other numbers too.
enum class ServerStatus { Unknown = -1, Gray = 0, Green = 1, Red = 2, New = 10 };

/// One game server of the server list.
struct ServerInfo {
    std::string sid;
    std::string serverName;
    std::string serverIp; ///< also tells servers apart
    ServerStatus status = ServerStatus::Unknown;
    std::string tips; ///< its own announcement, shown before entering

    std::string caption() const { return sid + "-" + serverName; }
};

using ServerList = std::vector<ServerInfo>;

} // namespace annals

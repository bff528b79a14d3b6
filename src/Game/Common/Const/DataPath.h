#pragma once

#include <string_view>

namespace annals {

/// The account last used and the mails read on this device.
inline constexpr std::string_view UserDataPath = "Data/UserData.test";
/// The dungeon screen's running total of seconds.
inline constexpr std::string_view GateDataPath = "Data/GateData.test";

} // namespace annals

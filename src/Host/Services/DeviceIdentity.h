#pragma once

#include <string>

namespace annals {

class Files;
class Log;

/// The account that the stand-in publisher gives to a data folder.
struct DeviceIdentity {
    std::string uid;
    std::string token; ///< a secret: never log or show it

    /// Reads the stored identity; the first time, draws one from the system's entropy and stores it.
    static DeviceIdentity load(Files& files, Log& log);
};

} // namespace annals

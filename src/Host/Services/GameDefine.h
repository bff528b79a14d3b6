#pragma once

#include <string>

namespace annals {

/// The host's flags, which the game sets.
struct GameDefine {
    std::string ServerIp;
    int ServerPort = 0;
    bool EnterGame = false;
    bool ShowLog = false;
    bool ShowNetLog = false;
    bool isRelease = true;
    bool showErrorOnScreen = false;
    bool showFrameRate = false;
};

} // namespace annals

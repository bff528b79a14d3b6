#pragma once

#include "Game/Common/Const/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

struct GameDefine;

/// The build flags and the settings of a distribution.
struct Global {
    bool isRelease = true;  ///< the release services, and not the internal ones
    int chIndex = 2;        ///< the row of `ChannelName`, from 0
    bool openGuide = true;  ///< off: no tutorial, and every feature unlocks at the first gate
    bool isSDKLogin = true; ///< off: login through the account service, and no top-up
    bool showLog = false;
    bool showNetLog = false;
    bool showErrorOnScreen = false;
    bool showFrameRate = false;
    bool isLocal = false; ///< no server: start-up plays a made-up battle
    Language localLang = Language::SimpleChinese;

    // Each service is given by scheme, host and port, without a closing slash.
    std::string releaseServerList = "http://127.0.0.1:8080";
    std::string internalServerList = "http://127.0.0.1:8080";
    std::string releaseAccounts = "http://127.0.0.1:8080";
    std::string internalAccounts = "http://127.0.0.1:8080";
    int gamePort = 8038;

    std::vector<std::string> ChannelName{"VZT"};
    std::string analyticsKey;

    std::vector<std::string> debugAccountIds; ///< the debug console's quick logins
    std::string debugSignature;               ///< sent as both their signature and their time

    std::string fallbackSkinName = "nanzhujue"; ///< for a figure whose own skin is unknown

    /// Sets a member by its name; a list is joined by commas. Gives the problem, if any, as one line.
    std::optional<std::string> set(std::string_view flag, std::string_view value);
    /// Points all four service addresses at one host.
    void useServer(std::string_view url);
    /// Copies the flags that the host reads.
    void Init(GameDefine& gameDefine) const;

    const std::string& serverListAddress() const { return isRelease ? releaseServerList : internalServerList; }
    const std::string& accountsAddress() const { return isRelease ? releaseAccounts : internalAccounts; }
    /// The code that the analytics service is told.
    std::string channelCode() const;
};

} // namespace annals

#pragma once

#include "App/Application.h"
#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Host/Net/WebTap.h"
#include "support/Journey.h"

namespace annals {

using testing::StartsWith;

/// The steps of the way into the game, for journeys that take them one by one.
class LoginJourney : public Journey {
protected:
    static constexpr auto loginButton = "LoginMain(Clone)/Mode/Bottom/Panel/Login";
    static constexpr auto registerButton = "LoginMain(Clone)/Mode/Bottom/Panel/Register";
    static constexpr auto enterButton = "EnterMain(Clone)/Mode/Bottom/Panel/BtnEnter";
    static constexpr auto pickerButton = "EnterMain(Clone)/Mode/Bottom/Panel/Server/BtnSelect";
    static constexpr auto notice = "AnnouncePanel(Clone)/MainPanel/text";
    static constexpr auto noticeOk = "AnnouncePanel(Clone)/MainPanel/OkBtn";

    WebTap& web() const { return *application().webTap(); }

    /// From the title screen through the publisher's login, and past the announcement.
    void reachServerChoice()
    {
        tap(loginButton);
        wait(0.3);
        if (visible(noticeOk))
            tap(noticeOk);
    }

    void logOut()
    {
        client().viewUtil.openView(ModuleName::SETTING, true);
        waitFor(ModuleName::SETTING);
        tap("SettingMain(Clone)/Container/logOut");
    }

    /// The newest floating message, once a reply has had the time to cause one.
    std::string message()
    {
        wait(0.1);
        const std::vector<std::string> shown = messages();
        return shown.empty() ? "" : shown.back();
    }
};

} // namespace annals

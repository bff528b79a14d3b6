/*
 * Asks the server for the month's sign-in data and gives the reply to the view, if there is one by
 * then. initListener sends the first request, and the view calls request again after a successful
 * sign-in.
 */
#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Game/SignIn/View/SignInView.h"
#include "Records/Default.pb.h"

namespace annals {

class SignInControler final : public ModuleControler<SignInView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SIGN;

    /// The month's flags; the reply lays out the whole screen.
    void request()
    {
        client.network.SendMoData<DefaultData>(ServerID::SignInWnd, {}, whileOpen([this](const DefaultData& reply) {
            if (view)
                view->initData(reply);
        }));
    }

private:
    void initListener() override { request(); }
};

} // namespace annals

#pragma once

#include "Game/Login/View/AccountForm.h"

namespace annals {

/// Asks for an account name and a password, over the title screen.
class LoginDialog final : public Script {
public:
    LoginDialog(Client& client, Ref<Node> node);

private:
    void logIn();
    void receive(const std::optional<AccountReply>& reply);
    void restConfirmButton();
    void enableConfirmButton();

    AccountForm& form_ = BindScript<AccountForm>(client, gameObject);
    Pending reEnable_;
};

} // namespace annals

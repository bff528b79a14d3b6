#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Login/View/AccountForm.h"

namespace annals {

/// Creates an account, which also logs it in.
class RegisterView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

private:
    void registerAccount();
    void receive(const AccountReply& reply);

    AccountForm& form_ = BindScript<AccountForm>(client, gameObject);
};

} // namespace annals

/*
 * Hands both fields on as typed; trimming only serves the test for blanks, so outer spaces stay in
 * the result.
 */
#include "Game/Login/View/AccountForm.h"

#include "Define/Text.h"

namespace annals {

std::optional<Credentials> AccountForm::submit() const
{
    Credentials typed{account_->value(), password_->value()};
    if (!Trim(typed.accountName).empty() && !Trim(typed.password).empty())
        return typed;
    client.viewUtil.showMsg("账号或密码输入非法");
    return std::nullopt;
}

} // namespace annals

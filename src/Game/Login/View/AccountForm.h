#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Login/Logic/AccountService.h"
#include "Host/Widgets/TextInput.h"

namespace annals {

/// The controls that the login dialog and the registration share.
class AccountForm final : public Script {
public:
    using Script::Script;

    const Ref<Node> back = child("Mode/Center/Panel/BtnBack");
    const Ref<Node> confirm = child("Mode/Center/Panel/BtnConfirm");

    void setAccountName(std::string_view accountName) const { account_->setValue(accountName); }
    /// What was typed. When a field is blank it tells the player so, and gives nothing.
    std::optional<Credentials> submit() const;

private:
    Ref<TextInput> account_ = component<TextInput>("Mode/Center/Panel/InputAccount");
    Ref<TextInput> password_ = component<TextInput>("Mode/Center/Panel/InputPassword");
};

} // namespace annals

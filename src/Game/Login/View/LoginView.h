/*
 * Declares the title screen, which offers login and registration and can lay the login dialog over
 * itself when asked.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The title screen.
class LoginView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void createLoginDialog();

private:
    Ref<Node> login_ = child("Mode/Bottom/Panel/Login");
    Ref<Node> register_ = child("Mode/Bottom/Panel/Register");
};

} // namespace annals

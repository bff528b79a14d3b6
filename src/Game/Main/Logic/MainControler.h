/*
 * Ties MainView to the MAIN module, listens for red-dot notices and calls addUpdate when its
 * listeners are set up.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Main/View/MainView.h"

namespace annals {

class MainControler final : public ModuleControler<MainView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::MAIN;

private:
    void listNotificationInterests() override;
    void initListener() override { addUpdate(); }
};

} // namespace annals

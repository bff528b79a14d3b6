/*
 * Controls the overlay's view, registering the notifications it reacts to and calling addUpdate
 * when its listeners are set up.
 */
#pragma once

#include "Game/Com/View/ComView.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

class ComControler final : public ModuleControler<ComView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::COM;

private:
    void listNotificationInterests() override;
    void initListener() override { addUpdate(); }
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Pay/View/PayView.h"

namespace annals {

/// The top-up screen: eight tiers of diamonds, bought through the publisher's SDK.
class PayControler final : public ModuleControler<PayView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::PAY;

private:
    void listNotificationInterests() override;
};

} // namespace annals

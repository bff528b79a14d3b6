#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Shop/View/ShopView.h"

namespace annals {

/// The diamond shop (tab 0) and the friendship shop (any other tab) over one list.
class ShopControler final : public ModuleControler<ShopView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SHOP;

    /// Asks for a tab's goods; the reply draws them.
    void request(int tp = 0);

private:
    void listNotificationInterests() override;
    void initListener() override { request(0); }
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Prop/View/PropView.h"

namespace annals {

/// The bag. It takes no open data: every opening lists afresh from the bag proxy.
class PropControler final : public ModuleControler<PropView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::PROP;

    void chgeTabShow(int idx) { view->chgeTabShow(idx); }
    void showMyProp(int idx) { view->showMyProp(idx); }

private:
    void initListener() override { view->chgeTabShow(1); }
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Hero/View/BatFireView.h"

namespace annals {

class BatFireControler final : public ModuleControler<BatFireView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::BF;

    /// Asks to dismiss these heroes. A success removes exactly them from the owned heroes, open screen or not.
    void fire(std::vector<std::int64_t> onlyIds);
};

} // namespace annals

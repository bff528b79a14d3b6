/*
 * Ties the settings view to its module name and leaves all behaviour to ModuleControler.
 */
#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Setting/View/SettingView.h"

namespace annals {

class SettingControler final : public ModuleControler<SettingView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SETTING;
};

} // namespace annals

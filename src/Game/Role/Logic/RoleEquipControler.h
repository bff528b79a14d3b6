#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Role/View/RoleEquipView.h"

namespace annals {

/// The weapon chooser.
class RoleEquipControler final : public ModuleControler<RoleEquipView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::EQUIP;

    /// Asks the server to make a weapon the one in use. The reply marks the team record and the current weapon even
    /// when the chooser has closed by then.
    void changeEquip(std::int64_t equipId, const std::string& previousId);
};

} // namespace annals

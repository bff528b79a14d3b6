#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Friend/View/FriendView.h"

namespace annals {

class FriendControler final : public ModuleControler<FriendView, FriendMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::Friend;

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

    /// Asks for the friend list, which fills the screen again.
    void request();
};

} // namespace annals

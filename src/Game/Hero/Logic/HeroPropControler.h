#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Hero/View/HeroPropView.h"

namespace annals {

/// The hero card. Its data is the configuration id of the hero to show.
class HeroPropControler final : public ModuleControler<HeroPropView, std::int64_t> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HP;

    /// Whether closing the card reopens the module that it was opened from.
    bool openBefore = true;
    /// Whether closing the card opens the bag, which the new-hero display closed for it.
    bool openProp = false;

    void OnCreate(const Ref<Node>& obj, ModuleName name) override
    {
        client.viewUtil.isOpeningHP = false;
        ModuleControler::OnCreate(obj, name);
    }

    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }
};

} // namespace annals

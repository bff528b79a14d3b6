#pragma once

#include "Game/Arena/View/ArenaView.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

class ArenaControler final : public ModuleControler<ArenaView, ArenaMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::AR;

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

    void request()
    {
        client.network.SendMoData<ArenaMainData>(
            ServerID::Arena, {}, whileOpen([this](const ArenaMainData& reply) { accept(reply); }));
    }

private:
    void initListener() override
    {
        addUpdate();
        request();
    }
};

} // namespace annals

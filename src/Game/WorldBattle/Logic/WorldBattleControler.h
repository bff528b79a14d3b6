#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Game/WorldBattle/View/WorldBattleView.h"

namespace annals {

class WorldBattleControler final : public ModuleControler<WorldBattleView, FunzionMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::WB;

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

    void request()
    {
        client.network.SendMoData<FunzionMainData>(
            ServerID::WB, {}, whileOpen([this](const FunzionMainData& reply) { accept(reply); }));
    }

private:
    void initListener() override
    {
        addUpdate();
        request();
    }
};

} // namespace annals

#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Game/PVP/View/PVPView.h"

namespace annals {

class PVPControler final : public ModuleControler<PVPView, PVPMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::PVP;

    /// The arena's challenges a day.
    static constexpr int getMaxChallengeTimesAR() { return 10; }

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

    void request()
    {
        client.network.SendMoData<PVPMainData>(
            ServerID::PVP, {}, whileOpen([this](const PVPMainData& reply) { accept(reply); }));
    }

private:
    void initListener() override
    {
        addUpdate();
        request();
    }
};

} // namespace annals

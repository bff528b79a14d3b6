#pragma once

#include "Game/Achievement/View/AchievementView.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Records/Honor.pb.h"

namespace annals {

class AchievementControler final : public ModuleControler<AchievementView, HonorMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HONOR;

    void request()
    {
        client.network.SendMoData<HonorMainData>(
            ServerID::Achievement_Ety, {}, whileOpen([this](const HonorMainData& reply) { accept(reply); }));
    }

private:
    void initListener() override
    {
        data.reset(); // every opening asks afresh
        request();
    }
};

} // namespace annals

#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Friend/View/FriendNoticeView.h"

namespace annals {

class FriendNoticeControler final : public ModuleControler<FriendNoticeView, FriendNotifyMainData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::FriendNotice;

    /// Each opening starts from nothing.
    void OnDestroy() override
    {
        ModuleControler::OnDestroy();
        data.reset();
    }

private:
    void initListener() override
    {
        client.network.SendMoData<FriendNotifyMainData>(
            ServerID::FriendNotice, {}, whileOpen([this](const FriendNotifyMainData& reply) { accept(reply); }));
    }
};

} // namespace annals

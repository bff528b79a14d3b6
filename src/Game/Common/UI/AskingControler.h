#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

/// Makes an `AskingControler` run its view's `Update` in every frame.
inline constexpr bool everyFrame = true;

/// A module that asks the server for its data at every opening and forgets them when it closes, so that each opening
/// starts from nothing.
template <class View, class Data, ServerID service, bool ticks = false>
class AskingControler : public ModuleControler<View, Data> {
public:
    using ModuleControler<View, Data>::ModuleControler;

    void OnDestroy() override
    {
        ModuleControler<View, Data>::OnDestroy();
        this->data.reset();
    }

    void request()
    {
        this->client.network.template SendMoData<Data>(
            service, {}, this->whileOpen([this](const Data& reply) { this->accept(reply); }));
    }

private:
    void initListener() override
    {
        if constexpr (ticks)
            this->addUpdate();
        request();
    }
};

} // namespace annals

#pragma once

#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

/// A guild module draws only from the reply to its own opening, never from what an earlier opening left behind.
template <class View, class Data>
class LeagueControler : public ModuleControler<View, Data> {
public:
    using ModuleControler<View, Data>::ModuleControler;

    void Start() override { this->view->Start(); }
};

/// One that asks the server when it is created and hands the reply over. The controller owns the reply, so one that
/// comes after the screen has closed is kept and drawn nowhere.
template <class View, class Data, ServerID service>
class LeagueModuleControler : public LeagueControler<View, Data> {
public:
    using LeagueControler<View, Data>::LeagueControler;

protected:
    /// What the reply changes of the player's record, whether or not the screen is still open.
    virtual void record(const Data& /*reply*/) {}

    void initListener() override
    {
        this->client.network.template SendMoData<Data>(service, {}, this->owned([this](const Data& reply) {
            record(reply);
            this->accept(reply);
        }));
    }
};

} // namespace annals

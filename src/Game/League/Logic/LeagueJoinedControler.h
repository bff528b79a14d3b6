#pragma once

#include "Game/League/Logic/LeagueControler.h"
#include "Game/League/View/LeagueJoinedView.h"

namespace annals {

/// The guild screen's data also become the client's guild record, once the screen has drawn them.
class LeagueJoinedControler final : public LeagueControler<LeagueJoinedView, LeagueMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeagueJoined;

private:
    void initListener() override;
    void receive(const LeagueMainData& reply);
};

} // namespace annals

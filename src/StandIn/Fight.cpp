#include "StandIn/Dungeon.h"
#include "StandIn/Feature.h"

namespace annals::standin {
namespace {

/// The gate idled on, fought at its difficulty once its lock has run out. A victory clears it and pays its prize.
void fightGate(Player player)
{
    const Campaign campaign(player);
    const Stage stage = campaign.idleStage();
    const Row gate = rowOf(player.world(), stage);
    require(gate && campaign.isOpen(stage), Code::NotOpen);
    require(!isGateLocked(player, stage), Code::CoolingDown);
    if (fight(player, gateArmy(player.world(), stage), parseGoods(gate.text("win_props"))).won)
        campaign.clear(stage);
}

} // namespace

void installFight(Registry& registry)
{
    registry.serve(ServerID::Fight, fightGate);
}

} // namespace annals::standin

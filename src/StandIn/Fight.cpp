#include "StandIn/Dungeon.h"
#include "StandIn/Feature.h"

namespace annals::standin {
namespace {

/// The gate idled on, fought at its difficulty once its lock has run out. A victory clears it and pays its prize, which
/// may bring a drop hero.
void fightGate(Player player)
{
    const Campaign campaign(player);
    const Stage stage = campaign.idleStage();
    const Row gate = rowOf(player.world(), stage);
    require(gate && campaign.isOpen(stage), Code::NotOpen);
    require(!isGateLocked(player, stage), Code::CoolingDown);
    const Battle battle = decideBattle(player.world(), armyOf(player), gateArmy(player.world(), stage));
    showBattle(player, battle, battle.won ? gatePrize(player, stage) : GoodsList());
    if (battle.won)
        campaign.clear(stage);
}

} // namespace

void installFight(Registry& registry)
{
    registry.serve(ServerID::Fight, fightGate);
}

} // namespace annals::standin

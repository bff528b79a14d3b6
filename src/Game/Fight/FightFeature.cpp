/*
 * Connects the battle to the client through three controllers, two hooks for other features to
 * call, and a handler that turns a pushed battle into a visit to the fight screen.
 */
#include "Game/Fight/FightFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ActorCache.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Game/FightFailure/Logic/FightFailureControler.h"
#include "Game/FightVictory/Logic/FightVictoryControler.h"

namespace annals {

void installFight(Client& client)
{
    auto& fight = client.moduleManager.AddCtrl<FightControler>();
    client.moduleManager.AddCtrl<FightVictoryControler>();
    client.moduleManager.AddCtrl<FightFailureControler>();

    client.hooks.readyBattle = fight.owned([&fight] { fight.readyBattle(); });
    auto& actors = client.get<ActorCache>();
    // The prefabs are set up before the objects are preloaded.
    client.hooks.preloadActors = actors.owned([&actors] {
        actors.InitActorPrefabs();
        actors.PreloadActorObjects();
    });

    Network& network = client.network;
    // goPK stays true from the push until the screen change calls back, and drops before the
    // battle is accepted. The inner callback copies the battle, since it may run after the
    // handler's reference has ended.
    network.onPush<BattleData>(ServerID::PKFight, fight.owned([&client, &fight](const BattleData& battle) {
        client.network.goPK = true;
        client.viewUtil.gotoViewWhenFree(ModuleName::FIGHT, fight.owned([&client, &fight, battle] {
            client.network.goPK = false;
            fight.accept(battle);
        }));
    }));
}

} // namespace annals

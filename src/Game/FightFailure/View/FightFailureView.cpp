/*
 * Sets up the defeat screen: opening it records the defeat and swaps the music for an effect, and
 * gaining focus reports the failure and makes the shade clickable.
 */
#include "Game/FightFailure/View/FightFailureView.h"

#include "Game/Common/Data/FBData.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/FightFailure/Logic/FightFailureControler.h"

namespace annals {

FightFailureView::FightFailureView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
{
    shadeOpacity = true;
}

void FightFailureView::initPanel()
{
    // Must come before leave, which reads the count.
    client.GetCtrl<FightFailureControler>().countDefeat();
    client.simpleAudio.StopMusic();
    client.simpleAudio.PlayEffect("failure");
}

void FightFailureView::OnFocus(std::optional<ModuleName> /*previousModule*/)
{
    client.host.analytics.levelFailed(client.fbData.GetCurGateTitle());
    // If the shade is not found, no tap handler is attached.
    if (const Ref<Node> shade = gameObject->find("ShadeView/Panel/Collider"))
        client.viewUtil.AddClickEvent(shade,
            client.GetCtrl<FightFailureControler>().owned([this] { client.GetCtrl<FightFailureControler>().leave(); }));
}

} // namespace annals

/*
 * Registers the guide controller and fills the client's hooks with calls into it, so other
 * features can query or steer the guide without including it. The callbacks are wrapped by the
 * controller's own owned, since they point at it.
 */
#include "Game/Guide/GuideFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Guide/Logic/GuideControler.h"

namespace annals {

void installGuide(Client& client)
{
    GuideControler* guide = &client.moduleManager.AddCtrl<GuideControler>();
    client.hooks.getFinalGuideStep = guide->owned([] { return GuideStep::getFinalGuideStep(); });
    client.hooks.isGuideShowing = guide->owned([guide] { return guide->isGuideShowing(); });
    client.hooks.callViewGoResume = guide->owned([guide] { guide->callViewGoResume(); });
    client.hooks.showCurModule = guide->owned([guide](bool show) { guide->showCurModule(show); });
}

} // namespace annals

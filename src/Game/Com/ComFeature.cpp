/*
 * Adds the overlay's controller and points three client hooks at its view. Each hook looks the
 * view up at the moment of the call and does nothing while there is none.
 */
#include "Game/Com/ComFeature.h"

#include "Game/Com/Logic/ComControler.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"

namespace annals {

void installCom(Client& client)
{
    ComControler* overlay = &client.moduleManager.AddCtrl<ComControler>();
    client.hooks.refillOverlay = overlay->owned([overlay] {
        if (overlay->view)
            overlay->view->initData();
    });
    client.hooks.showGameTip = overlay->owned([overlay] {
        if (overlay->view)
            overlay->view->showGameTip();
    });
    client.hooks.sortBottomBtnDepth = overlay->owned([overlay] {
        if (overlay->view)
            overlay->view->sortBottomBtnDepth();
    });
}

} // namespace annals

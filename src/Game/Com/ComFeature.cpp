#include "Game/Com/ComFeature.h"

#include "Game/Com/Logic/ComControler.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"

namespace annals {

void installCom(Client& client)
{
    ComControler& overlay = client.moduleManager.AddCtrl<ComControler>();
    const auto onView = [&overlay](void (ComView::*operation)()) {
        return overlay.owned([&overlay, operation] {
            if (overlay.view)
                (overlay.view->*operation)();
        });
    };
    client.hooks.refillOverlay = onView(&ComView::initData);
    client.hooks.showGameTip = onView(&ComView::showGameTip);
    client.hooks.sortBottomBtnDepth = onView(&ComView::sortBottomBtnDepth);
}

} // namespace annals

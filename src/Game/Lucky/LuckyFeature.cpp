/*
 * Registers the recruiting screen's controller and lets other code read its current animating flag
 * through a client hook.
 */
#include "Game/Lucky/LuckyFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Lucky/Logic/LuckyControler.h"

namespace annals {

void installLucky(Client& client)
{
    auto& lucky = client.moduleManager.AddCtrl<LuckyControler>();
    client.hooks.luckyAnimating = lucky.owned([&lucky] { return lucky.animating; });
}

} // namespace annals

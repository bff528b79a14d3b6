/*
 * Registers the loading controller and points the watchReplies hook at it, with the callback owned
 * by that same controller.
 */
#include "Game/Loading/LoadingFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Loading/Logic/LoadingControler.h"

namespace annals {

void installLoading(Client& client)
{
    auto& loading = client.moduleManager.AddCtrl<LoadingControler>();
    client.hooks.watchReplies = loading.owned([&loading] { loading.watchReplies(); });
}

} // namespace annals

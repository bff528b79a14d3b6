#include "Game/Shop/ShopFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Shop/Logic/ShopControler.h"

namespace annals {

void installShop(Client& client)
{
    client.moduleManager.AddCtrl<ShopControler>();
}

} // namespace annals

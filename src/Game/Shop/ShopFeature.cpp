/*
 * Adds the shop's controller to the client and routes the showSellProps hook to its view, dropping
 * the call while no view exists.
 */
#include "Game/Shop/ShopFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Shop/Logic/ShopControler.h"

namespace annals {

void installShop(Client& client)
{
    ShopControler* shop = &client.moduleManager.AddCtrl<ShopControler>();
    client.hooks.showSellProps = shop->owned([shop](int tab) {
        if (shop->view)
            shop->view->showSellProps(tab);
    });
}

} // namespace annals

/*
 * Opens a dialog under a screen and attaches its shade first, so that the shade is in place when
 * layers are sorted.
 */
#include "Game/League/View/LeagueDialog.h"

#include "Game/Common/UI/Script.h"

namespace annals {

Ref<Node> openLeagueDialog(Client& client, std::string_view name, const Ref<Node>& screen)
{
    Ref<Node> dialog = instantiate(client, name, screen);
    client.viewUtil.CreateShadeView()->hangUnder(dialog);
    client.viewUtil.sortLayerOrder(dialog, LayerName::Dialog);
    return dialog;
}

} // namespace annals

/*
 * Reports a tap on a tab together with the tab's event id.
 */
#include "Game/Activity/View/ActTab.h"

#include "Host/Widgets/Sprite.h"

namespace annals {

ActTab::ActTab(Client& client, Ref<Node> tab, std::function<void(int actId)> onTap)
    : Script(client, std::move(tab))
{
    // The id is read at the tap, so initData may come later.
    onClick(gameObject, [this, onTap = std::move(onTap)] { onTap(actId); });
}

void ActTab::initData(int id)
{
    actId = id;
    sprite("Sprite")->setSprite("Act_" + std::to_string(id));
}

} // namespace annals

/*
 * Builds the exit question in front of the other layers. Confirming only sets `quitRequested`, so
 * the board still has to remove itself, as it does on cancel.
 */
#include "Game/Login/View/ExitBoard.h"

#include "Host/Scene/Sorting.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

// One value for renderers, panels and widgets, so the board ranks equally high in all three
// orders.
constexpr int topmost = 10000;

} // namespace

ExitBoard::ExitBoard(Client& client, Ref<Node> node)
    : Script(client, std::move(node))
{
    client.viewUtil.CreateShadeView()->hangUnder(gameObject);
    SortingLayer(gameObject, LayerName::Top);
    SortRendererOrder(gameObject, topmost);
    SortUIPanelDepth(gameObject, topmost);
    SortUIWidgetDepth(gameObject, topmost);
    gameObject->setLayer(CameraLayer::GameTop);

    label("Panel/Content")->setText("你确定要离我而去吗?");
    onClick("Panel/Cancel", [this] { gameObject->destroy(); });
    onClick("Panel/Confirm", [this, &client] {
        client.host.quitRequested = true;
        gameObject->destroy();
    });
}

} // namespace annals

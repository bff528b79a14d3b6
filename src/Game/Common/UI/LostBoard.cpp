/*
 * Shows why the connection ended, on top of the other layers, and turns the answer into a new
 * login or a return to the title screen. A running guide is resumed and its module hidden first,
 * and the board goes last.
 */
#include "Game/Common/UI/LostBoard.h"

#include "Game/Common/Hooks.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr int extraDepth = 100;

} // namespace

LostBoard::LostBoard(Client& client, Ref<Node> board, LostKind kind)
    : Script(client, std::move(board))
{
    client.viewUtil.CreateShadeView()->hangUnder(gameObject);
    client.viewUtil.sortLayerOrder(gameObject, LayerName::Top, true, extraDepth);
    gameObject->setLayer(CameraLayer::GameTop);

    label("Panel/Content")
        ->setText(kind == LostKind::Disconnected ? "服务器网络已断开！" : "您的账号已在其他地方登陆！");
    onClick("Panel/BtnOK", [this] { answer(true); });
    onClick("Panel/BtnCancel", [this] { answer(false); });
}

void LostBoard::answer(bool reconnect)
{
    const Hooks& hooks = client.hooks;
    // Kept from before the guide calls, so that the branches below judge by the state at the tap.
    const bool guiding = hooks.isGuideShowing();
    if (guiding) {
        hooks.callViewGoResume();
        hooks.showCurModule(false);
    }

    // During a guide even OK leads to the title screen; only outside one does it log in again
    // directly.
    if (reconnect && !guiding) {
        hooks.Login(true, false);
    } else {
        client.viewUtil.closeAllViews(guiding);
        client.viewUtil.openView(ModuleName::LOGIN);
    }
    gameObject->destroy();
}

} // namespace annals

#include "Game/Loading/Logic/LoadingControler.h"

#include "Game/Common/Const/MVCConst.h"

namespace annals {

void LoadingControler::watchReplies()
{
    const bool late = client.host.net.replyIsLate();
    if (late && !view)
        client.viewUtil.openView(module, true, owned([this] { coversLateReply_ = true; }));
    else if (!late && coversLateReply_)
        client.viewUtil.closeLoading();
}

void LoadingControler::OnDestroy()
{
    ModuleControler::OnDestroy();
    coversLateReply_ = false;
    // The screen below is about to be re-focused, and may ask again. Covering that wait too would never end.
    client.host.net.bePatient();
}

void LoadingControler::listNotificationInterests()
{
    handleNotification(MVCConst::ON_LOADING, [](const LoadingNote& note) { note.callback(); });
}

void LoadingControler::initListener()
{
    client.viewUtil.sortLayerOrder(gameObject, LayerName::Top);
    addUpdate();
}

} // namespace annals

/*
 * Refreshes the home screen's red dots on SHOWREDICON, which MailView::initData also sends.
 */
#include "Game/Main/Logic/MainControler.h"

#include "Game/Common/Const/MVCConst.h"

namespace annals {

void MainControler::listNotificationInterests()
{
    handleNotification(MVCConst::SHOWREDICON, [this] { view->showRedTips(); });
}

} // namespace annals

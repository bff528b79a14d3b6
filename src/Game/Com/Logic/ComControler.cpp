#include "Game/Com/Logic/ComControler.h"

namespace annals {

void ComControler::listNotificationInterests()
{
    handleNotification(MVCConst::UPDATE_MNY, [this](MoneyChange kind) { view->updateMny(kind); });
    handleNotification(MVCConst::SHOWREDICON, [this] { view->showRedTips(); });
}

} // namespace annals

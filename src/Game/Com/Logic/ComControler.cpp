/*
 * Passes money and red icon notifications on to the overlay's view; a money change without a kind
 * counts as Gold.
 */
#include "Game/Com/Logic/ComControler.h"

namespace annals {

void ComControler::listNotificationInterests()
{
    handleNotification(MVCConst::UPDATE_MNY,
        [this](std::optional<MoneyChange> kind) { view->updateMny(kind.value_or(MoneyChange::Gold)); });
    handleNotification(MVCConst::SHOWREDICON, [this] { view->showRedTips(); });
}

} // namespace annals

/*
 * Makes an open top-up screen ask again for its bought tiers on REFRESH_PAY.
 */
#include "Game/Pay/Logic/PayControler.h"

#include "Game/Common/Const/MVCConst.h"

namespace annals {

void PayControler::listNotificationInterests()
{
    handleNotification(MVCConst::REFRESH_PAY, [this] {
        if (view)
            view->Request();
    });
}

} // namespace annals

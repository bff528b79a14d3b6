/*
 * Registers the friend list and friend request controllers with the client's module manager, which
 * is all the feature's setup does.
 */
#include "Game/Friend/FriendFeature.h"

#include "Game/Common/ModuleManager.h"
#include "Game/Friend/Logic/FriendControler.h"
#include "Game/Friend/Logic/FriendNoticeControler.h"

namespace annals {

void installFriend(Client& client)
{
    client.moduleManager.AddCtrl<FriendControler>();
    client.moduleManager.AddCtrl<FriendNoticeControler>();
}

} // namespace annals

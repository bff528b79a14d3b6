/*
 * Binds the friend request screen to its module name, its reply type and the server call that
 * fetches it.
 */
#pragma once

#include "Game/Common/UI/AskingControler.h"
#include "Game/Friend/View/FriendNoticeView.h"

namespace annals {

class FriendNoticeControler final
    : public AskingControler<FriendNoticeView, FriendNotifyMainData, ServerID::FriendNotice> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::FriendNotice;
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Friend.pb.h"

namespace annals {

/// Picks the friends that a mail goes to. A choice counts at once; confirming only redraws the receivers.
class FriendChooser final : public Script {
public:
    struct Choices {
        Callback<bool(std::int64_t teamId)> isChosen;
        /// Gives whether the friend is chosen now.
        Callback<bool(std::int64_t teamId, const std::string& name)> toggle;
        Action confirmed;
    };

    FriendChooser(Client& client, Ref<Node> chooser, const FriendMainData& friends, Choices choices);

private:
    void addRow(const FriendData& record);

    Choices choices_;
    Ref<Node> grid_ = child("ListBG/ScrollView/Panel/Grid");
};

} // namespace annals

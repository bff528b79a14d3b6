#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Friend.pb.h"

namespace annals {

/// Finds players to ask for friendship: a recommended list that can be dealt again, and a search by name.
class FriendSearchBoard final : public Script {
public:
    FriendSearchBoard(Client& client, Ref<Node> board);

private:
    void fill(const google::protobuf::RepeatedPtrField<SeachFriendData>& records);
    void clearRows();
    /// Whether the record got a row.
    bool addRow(const SeachFriendData& record);
    void ask(const Ref<Node>& button, std::int64_t teamId);
    void dealAgain();
    void search();
    void close();

    Ref<Node> list_ = child("ListBG/ScrollView");
    Ref<Node> grid_ = list_->child("Panel/Grid");
};

} // namespace annals

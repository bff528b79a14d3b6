#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Friend.pb.h"

namespace annals {

/// The friend requests, each agreed or denied, or all at once; and the box that refuses new ones.
class FriendNoticeView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const FriendNotifyMainData& data);

private:
    struct Row {
        std::int64_t teamId = 0;
        Ref<Node> node;
    };

    void addRow(const FriendNotifyData& record);
    void answer(std::int64_t teamId, int choice);
    void removeRow(std::int64_t teamId);
    void answerAll(int choice);
    void backToFriends();
    void toggleRequests();
    void showRequests();

    Ref<Node> list_ = child("Container/ListBG/ScrollView");
    Ref<Node> quiet_ = child("Container/ListBG/Quiet");
    Ref<Node> grid_ = list_->child("Panel/Grid");
    Ref<Node> mark_ = child("Container/CheckBox/SelectFB");
    std::vector<Row> rows_;
};

} // namespace annals

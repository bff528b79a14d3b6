#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

/// The leader picks a member to hand the guild to.
class LeagueLeaderTransferView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueTeamListMainData& data);

private:
    void choose(const Ref<Node>& frame, std::int64_t teamId);
    void LeaderTransfer();

    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid");
    Ref<Node> check_ = grid_->child("Check");
    std::optional<std::int64_t> chosen_;
};

} // namespace annals

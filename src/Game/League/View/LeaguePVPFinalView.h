#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueFight.pb.h"

#include <array>

namespace annals {

/// The war's final: three pairings, their winners, and when the next battle begins.
class LeaguePVPFinalView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueFightFinalMainData& data);

private:
    void showPair(const Ref<Node>& group, const LeagueFightPairData& pair);

    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> join_ = panel_->child("BtnJoin");
    Ref<Node> tip_ = panel_->child("Tip");
    Ref<Label> tipTime_ = label("Mode/Center/Panel/Tip/Time");
    std::array<Ref<Node>, 3> groups_{panel_->child("Group_1"), panel_->child("Group_2"), panel_->child("Group_3")};
};

/// The war's result, which nothing opens.
class LeaguePVPFightOverView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override
    {
        onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.gotoView(ModuleName::LeagueJoined); });
    }
};

} // namespace annals

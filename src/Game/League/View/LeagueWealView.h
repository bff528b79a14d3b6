/*
 * Keeps its own copy of the contribution, filled by initData and lowered by claim, so the label
 * can be redrawn without asking the server again.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

/// The guild's daily welfare, paid for with 200 contribution.
class LeagueWealView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueTeamData& team);

private:
    void claim();
    void showContribution();

    Ref<Node> claim_ = child("Mode/Center/Panel/BtnObtain");
    Ref<Label> contribution_ = label("Mode/Center/Panel/MyContribution");
    std::int64_t amount_ = 0;
};

} // namespace annals

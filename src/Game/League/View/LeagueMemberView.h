#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

/// The guild's members: the leader removes members here, anybody opens a member's card, and the player leaves.
class LeagueMemberView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueTeamListMainData& data);

private:
    void addRow(const LeagueTeamListData& member, int myClass);
    void fire(const Ref<Node>& row, const LeagueTeamListData& member);
    void openCard(const LeagueTeamListData& member, std::string_view job);
    void quit();
    void showCount();

    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid");
    Ref<Node> leaderRow_ = grid_->child("LeagueMember");
    Ref<Node> scrollView_ = child("Mode/Center/Panel/ScrollViewBG/ScrollView");
    Ref<Label> quitCaption_ = label("Mode/Bottom/Panel/BtnQuit/Tittle");
    Ref<Label> amounts_ = label("Mode/Top/Panel/Amounts");
    int count_ = 0;
};

} // namespace annals

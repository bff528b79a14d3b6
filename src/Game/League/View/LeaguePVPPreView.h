/*
 * Holds the controls of the preliminaries screen and the steps by which initData sets them from
 * one record.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/LeagueFight.pb.h"

namespace annals {

/// The war's preliminaries: the standings, the guild's match and when the next battle begins.
class LeaguePVPPreView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueFightPreelectionMainData& data);

private:
    void showStandings(const LeagueFightPreelectionMainData& data);
    void RefreshStatus(const std::string& opponent);
    // Takes a notice from 1 to 3; the caller filters out 0, which has no text.
    void ShowNextRound(int notice);
    void setJoin(std::string_view caption, bool enabled);

    // Must stay ahead of the members below that start from it, since members are initialised in
    // the order of their declaration.
    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> join_ = panel_->child("BtnJoin");
    Ref<Node> grid_ = panel_->child("ScrollViewBG/ScrollView/Panel/Grid");
    // Pattern for the standings' rows, kept beside the grid's scroll view so that emptying the
    // grid spares it.
    Ref<Node> rankRow_ = panel_->child("ScrollViewBG/RankRow");
    Ref<Node> matching_ = panel_->child("Matching");
    Ref<Node> matched_ = panel_->child("Matched");
    Ref<Node> nextRound_ = panel_->child("NextRound");
    Ref<Label> ownName_ = label("Mode/Center/Panel/Matched/LeagueMine");
    Ref<Label> opponentName_ = label("Mode/Center/Panel/Matched/LeagueOther");
    Ref<Label> nextRoundTime_ = label("Mode/Center/Panel/NextRound/Time");
    Ref<Label> joinCaption_ = label("Mode/Center/Panel/BtnJoin/Title");
};

} // namespace annals

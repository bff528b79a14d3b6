#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

/// The screen of a player without a guild: the guilds on offer, strongest first, and the founding of a new one.
class LeagueApplyView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const LeagueAllMainData& data);

private:
    void addRow(const LeagueListData& guild, int position);
    void apply(const LeagueListData& guild, const Ref<Node>& button);
    void createLeagueDialog();
    void found(const Ref<Node>& dialog);

    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid");
};

/// Shows a button as done: its caption says so, and it takes no more taps.
void markApplied(Client& client, const Ref<Node>& button);

} // namespace annals

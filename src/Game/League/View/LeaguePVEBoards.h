#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/LeagueHunt.pb.h"

#include <vector>

namespace annals {

/// The hunt's damage ranking.
class LeaguePVERankBoard final : public Script {
public:
    LeaguePVERankBoard(Client& client, Ref<Node> dialog);

private:
    void setData(const LeagueHuntHurtMainData& reply);
};

/// The hunt's loot: one queue at a time, and who received what.
class LeaguePVERewardBoard final : public Script {
public:
    LeaguePVERewardBoard(Client& client, Ref<Node> dialog);

private:
    void SlideTab(int tab);
    void CreateBars(int tab);
    void ShowRewardPane(const LeagueHuntGiftMainData& reply);
    void NotApplyYet();
    void HadApplyed(std::int64_t itemId);
    /// The rows, with each one's button left to `wire`, which is told the row's place in the list.
    void buildRows(const std::function<void(const Ref<Node>& button, const LeagueHuntGiftData& gift, int row)>& wire);
    void apply(int row);
    void cancel(int row);
    void count(int row, int change);
    void showRecord(const LeagueHuntGiftLogMainData& reply);

    Ref<Node> applyGrid_ = child("Mode/Center/Panel_1/ScrollViewBG/ScrollView/Panel/Grid");
    Ref<Node> recordGrid_ = child("Mode/Center/Panel_2/ScrollViewBG/ScrollView/Panel/Grid");
    LeagueHuntGiftMainData gifts_;
    /// Applicants by row: two rows of the same item count apart.
    std::vector<int> applicants_;
};

void openRankBoard(Client& client, const Ref<Node>& screen);
void openRewardBoard(Client& client, const Ref<Node>& screen);

} // namespace annals

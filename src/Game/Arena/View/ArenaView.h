#pragma once

#include "Game/Common/Tools/ScreenCountdown.h"
#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Arena.pb.h"

namespace annals {

class Label;
class RulesDrawer;

/// The arena's rivals and the player's standing: challenges left of the daily ten, the cooldown, the rank's reward.
class ArenaView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const ArenaMainData& data);
    void Update() override;

private:
    void challenge(int position);
    void getRank();
    void showRank(const ArenaRankMain& reply);
    void getShop();
    void back();

    Ref<Node> info_ = child("Mode/Top/Panel/InfoBG");
    Ref<Node> grid_ = child("Mode/Top/Panel/ScrollBG/ScrollView/Panel/Grid");
    Ref<Node> scrollView_ = child("Mode/Top/Panel/ScrollBG/ScrollView");
    // Found here, once: the tutorial lifts the count of challenges and the rules button off this screen for a while.
    Ref<Node> infoButton_ = info_->child("BtnInfo");
    Ref<Label> power_ = label("Mode/Top/Panel/InfoBG/FightValue");
    Ref<Label> challengeTimes_ = label("Mode/Top/Panel/InfoBG/ChallengeTimes");
    Ref<Label> cooldownLabel_ = label("Mode/Top/Panel/InfoBG/ChallengeCD");
    Ref<Label> rankReward_ = label("Mode/Top/Panel/InfoBG/RankReward");
    Ref<Label> rankingNum_ = label("Mode/Top/Panel/InfoBG/RankingNum");
    Ref<Node> quiet_ = child("Mode/Top/Panel/ScrollBG/Quiet");
    RulesDrawer* drawer_ = nullptr;

    int lastChallengeTimes_ = 0;
    ScreenCountdown arTime_;
    bool filled_ = false;
    ArenaData myArena_;
    std::vector<ArenaFightData> fightList_;
};

} // namespace annals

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
    Ref<Node> quiet_ = child("Mode/Top/Panel/ScrollBG/Quiet");
    Ref<Label> cooldownLabel_;
    RulesDrawer* drawer_ = nullptr;

    int lastChallengeTimes_ = 0;
    ScreenCountdown arTime_;
    bool filled_ = false;
    ArenaData myArena_;
    std::vector<ArenaFightData> fightList_;
};

} // namespace annals

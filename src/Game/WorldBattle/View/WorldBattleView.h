#pragma once

#include "Game/Common/Tools/ScreenCountdown.h"
#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Funzion.pb.h"

namespace annals {

class Label;
class ProgressBar;
class RulesDrawer;

/// The brawl's opponents of this period, the challenges left, the wins of ten and the time to the next deal.
class WorldBattleView final : public BaseView {
public:
    using BaseView::BaseView;

    static constexpr int refreshPrice = 100;

    void initPanel() override;
    void initData(const FunzionMainData& data);
    void Update() override;

private:
    void challenge(int position);
    void refresh();

    Ref<Node> info_ = child("Mode/Top/Panel/InfoBG");
    Ref<Node> grid_ = child("Mode/Top/Panel/ScrollBG/ScrollView/Panel/Grid");
    Ref<Node> quiet_ = child("Mode/Top/Panel/ScrollBG/Quiet");
    Ref<Node> scrollView_ = child("Mode/Top/Panel/ScrollBG/ScrollView");
    // Found here, once: the tutorial lifts the countdown and the rules button off this screen for a while.
    Ref<Node> infoButton_ = info_->child("BtnInfo");
    Ref<Label> challengeTimes_ = label("Mode/Top/Panel/InfoBG/ChallengeTimes");
    Ref<Label> countdownLabel_ = label("Mode/Top/Panel/InfoBG/ChallengeCD");
    Ref<ProgressBar> victoryBar_;
    RulesDrawer* drawer_ = nullptr;

    ScreenCountdown refreshSeconds_;
    int countVictory_ = 0;
    int fightCount_ = 0;
};

} // namespace annals

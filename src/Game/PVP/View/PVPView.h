#pragma once

#include "Game/Common/Tools/ScreenCountdown.h"
#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Arena.pb.h"

namespace annals {

class Label;

/// The entries of the arena and the brawl, each with the player's standing, each locked until its gate.
class PVPView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const PVPMainData& data);
    void Update() override;

private:
    void enter(ModuleName module, bool open);

    Ref<Node> grid_ = child("Mode/Top/Panel/ScrollBG/ScrollView/Grid");
    Ref<Node> arena_;
    Ref<Node> brawl_;
    // Found as the bars are made: the tutorial lifts each bar's button, and the labels with it, off the list.
    Ref<Label> arenaRank_;
    Ref<Label> arenaCount_;
    Ref<Label> brawlCount_;
    Ref<Label> brawlTime_;
    ScreenCountdown wfTime_;
};

} // namespace annals

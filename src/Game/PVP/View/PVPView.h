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
    Ref<Label> brawlTime_;
    ScreenCountdown wfTime_;
};

} // namespace annals

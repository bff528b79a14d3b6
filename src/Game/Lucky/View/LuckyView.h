#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/HeroCall.pb.h"

#include <array>

namespace annals {

class LuckyControler;

/// The recruiting screen: a tab each for the altar, the gold draw and the diamond draw.
class LuckyView final : public BaseView {
public:
    enum Tab { Altar = 0, Gold = 1, Diamond = 2 };
    static constexpr int tabCount = 3;

    using BaseView::BaseView;

    void initPanel() override;
    void Update() override;

    void initData(const AltarExchangeMainData& received);
    void updateHeroDatas(const AltarExchangeMainData& received);
    void showHeroPane(int tp);
    void setTimeInfoActive(bool shown);

    /// The last offer received; empty until the first reply.
    std::optional<AltarExchangeMainData> data;
    /// Raised each time an offer is received, so that the altar knows a fresh one from one it has shown.
    int dataVersion = 0;
    int curType = Gold;

    Ref<Label> costLabel = label("Mode/Top/Panel/costLabel");
    Ref<Label> costNum = label("Mode/Top/Panel/costNum");

private:
    void setBtns(int tab);
    void setPanels(int tab);
    LuckyControler& ctl() const;

    Ref<Node> top_ = child("Mode/Top/Panel");
    std::array<Ref<Node>, tabCount> tabs_{
        top_->child("sltTab/cvtTab"), top_->child("sltTab/goldTab"), top_->child("sltTab/diamondTab")};
    std::array<Ref<Node>, tabCount> panes_{
        top_->child("convertHeroPanel"), top_->child("goldPanel"), top_->child("diamondPanel")};
    Ref<Label> title_ = label("Mode/Top/Panel/ModuleTitle/Title");
    Ref<Label> timeLabel_ = label("Mode/Top/Panel/timeLabel");
    Ref<Label> timeNum_ = label("Mode/Top/Panel/timeNum");
    bool isCanCall_ = true;
};

} // namespace annals

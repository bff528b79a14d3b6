/*
 * Keeps the overlay's widgets together with the timers and last shown values that its updates work
 * from. The widgets are looked up by path while the view is constructed, so the paths must match
 * the node tree by then. The controller and the client hooks call the public refresh methods, and
 * the private ones serve the buttons and the redrawing.
 */
#pragma once

#include "Game/Com/View/BroadcastLine.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The resident overlay: the top bar, the navigation and the broadcast line. It also credits the idle income.
class ComView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void Start() override { initData(); }
    void OnFocus(std::optional<ModuleName> previousModule) override;
    void Update() override;

    void initData();
    void updateMny(MoneyChange kind);
    void showRedTips();
    void showGameTip();
    void sortBottomBtnDepth();

private:
    void onNavigate(int button, std::function<void()> action);
    void openWithGuide(ModuleName module);
    void openExplore();
    void openRecruiting();
    void creditIdleIncome();
    void showCurrencies(MoneyChange kind);
    void showPower();
    void flash(const Ref<Node>& effect);

    Ref<Node> topBackground_ = child("Top/Panel/TopBG");
    Ref<Label> power_ = label("Top/Panel/Grid/powerNum");
    Ref<Label> gold_ = label("Top/Panel/Grid/goldNum");
    Ref<Label> exp_ = label("Top/Panel/Grid/expNum");
    Ref<Label> gems_ = label("Top/Panel/Grid/gemNum");
    Ref<Node> redUp_ = child("Top/Panel/Grid/powerNum/Effect/RedUp");
    Ref<Node> greenDown_ = child("Top/Panel/Grid/powerNum/Effect/GreenDown");
    Ref<Node> redIcon_ = child("Bottom/Panel2/Grid/btn05/RedIcon");
    // Taken once, at construction; a button added to the grid later is not in this list and gets
    // no depth from sortBottomBtnDepth.
    std::vector<Ref<Node>> buttons_ = child("Bottom/Panel2/Grid")->children();
    Ref<BroadcastLine> broadcast_ = &BindScript<BroadcastLine>(client, child("Bottom/Panel1/ScrollView"));

    double preTime_ = client.host.clock.timeSinceLevelLoad();
    // Starts from preTime_, so it must stay declared after it. Both timers begin at construction,
    // which puts the first credit and the first clearing a full period later.
    double propPreTime_ = preTime_;
    // The power last shown, unrounded, so that a change too small to alter the shortened label is
    // still noticed.
    std::int64_t curPower_ = 0;
    std::int64_t gemsShown_ = 0;
};

} // namespace annals

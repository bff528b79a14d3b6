#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/BaseView.h"
#include "Host/Base/Pending.h"
#include "Records/Hero.pb.h"

namespace annals {

class HeroUpgradeControler;
class Label;

/// One hero of the current page on the levels tab: its next step along the level table, a level for experience or,
/// at the end of a stage, an awakening for gold and items, which the wake-up pane performs.
class HULvlUpRow final : public Script {
public:
    /// How a redraw was caused.
    enum class Kind { Own, OtherWokeUp, WokeUp, OtherLevelled };

    HULvlUpRow(Client& client, Ref<Node> obj, std::int64_t onlyId);

    void Start();
    void doClick();
    void doClickDirUp(int levels);
    void showWiseUpPane();
    /// `goldAfter` is the gold once another row's awakening has been paid.
    void changeRowShow(Kind kind = Kind::Own, std::optional<std::int64_t> goldAfter = {});

    const std::int64_t onlyId;

private:
    std::optional<HeroData> hero() const;
    void initPanel();
    void offerJump(const HeroData& hero, std::int64_t experience);

    Ref<Node> btn_ = child("Btn");
    Ref<Node> dirUp_ = child("BtnDirUp");
    Ref<Node> wakeEffect_ = child("Btn/Sprite/Inten2WiseEff");
    Ref<Node> wokeEffect_ = child("WiseUpEff");
    Pending wokeOff_;
};

/// One hero of the current page on the strengthening tab; its button opens the strengthening pane.
class HUIntensifyRow final : public Script {
public:
    HUIntensifyRow(Client& client, Ref<Node> obj, std::int64_t onlyId);

    void Start();
    void showDetailPane();
    void changeRowShow();

    const std::int64_t onlyId;

private:
    void initPanel();

    /// Found once: the tutorial lifts it out of the row.
    Ref<Node> btn_ = child("Btn");
};

/// The growth screen: the current page's heroes on two tabs, levels and strengthening, and the page's total power.
class HeroUpgradeView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

    /// 1 levels, anything else strengthening.
    void slideTab(int sw = 1);
    void createBars(int tp);
    void calculateTotalAbility();
    void showStrongPane(GrowthPaneRequest::Pane tp, const Ref<Node>& row);

    /// After a hero's accepted level-up: the other rows see the new power, the hero's row its next step.
    void afterLevelUp(std::int64_t onlyId);
    void redrawLevelRows();
    /// The multi-level button on show, of whichever row; at most one exists.
    void showJump(const Ref<Node>& jump);
    void removeJump();

    int sw = 1;
    std::vector<HULvlUpRow*> lvlUpRow;
    std::vector<HUIntensifyRow*> strongRow;

private:
    std::vector<HeroData> pageHeroes() const;
    /// The sync function of the detail panes.
    void synced(const Ref<Node>& row);

    Ref<Node> upgrade_ = child("Mode/Top/Upgrade");
    Ref<Node> intensify_ = child("Mode/Top/Intensify");
    Ref<Label> totalAbility_ = label("Mode/Top/totalAbility");
    Ref<Node> scrollView_ = child("Mode/Center/ScrollView");
    Ref<Node> panel1_ = child("Mode/Center/ScrollView/Panel1");
    Ref<Node> panel2_ = child("Mode/Center/ScrollView/Panel2");
    Ref<Node> jump_;
    Pending jumpEnd_;
};

} // namespace annals

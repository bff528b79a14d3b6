#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Tools/ItemCount.h"
#include "Game/Common/UI/Script.h"

namespace annals {

class PropShowItem;

/// The items that a growth step costs: one icon per item, with the count owned against the count needed. Its icons
/// are kept and filled again for the next list.
class HUShowPropsPane final : public Script {
public:
    using Script::Script;

    void setData(const std::vector<ItemCount>& list);

private:
    std::vector<PropShowItem*> pool_;
};

/// Shows the item list of a pane's grid, binding one to the grid on first use.
void showCostItems(Client& client, const Ref<Node>& grid, const std::vector<ItemCount>& list);

/// Wakes a hero at the end of its stage, for gold and items. It does not wait for the server: the screen shows the
/// new stage at once, and a refusal that comes later takes it back.
class HUWakeupPane final : public Script {
public:
    HUWakeupPane(Client& client, Ref<Node> obj);

    void setData(std::int64_t onlyId, Action synDataFunc, Action closeFunc);
    void wakeupHandle();

private:
    void panelInfoRefresh();

    std::int64_t heroId_ = 0;
    std::int64_t id_ = 0;
    int lvl_ = 0;
    int wiseup_ = 0;
    int strengthen_ = 0;
    std::int64_t costGold_ = 0;
    Action synDataFunc_;
    Action closeFunc_;
};

/// One strengthening attempt at a time: the rate, raised with diamonds, and the items of the next level.
class HUStrongPane final : public Script {
public:
    HUStrongPane(Client& client, Ref<Node> obj);

    void setData(std::int64_t onlyId, Action callBack);
    void addPercent(int d);
    void strongHandle();
    /// The outcome: 0 a success, below 0 a failure; the record already holds the level that the server reports.
    void strongCallBack(int code);
    void refused(int code);

    int basePer() const { return basePer_; }
    int curPer() const { return curPer_; }

private:
    void fill();
    void showFigures();
    void showPercent();
    void giveBack();

    std::int64_t id_ = 0;
    int curLvl_ = 0;
    int basePer_ = 0;
    int curPer_ = 0;
    Action callBack_;
    // Found once: the reply refills them, and the tutorial may hold the rate or the button meanwhile.
    Ref<Node> strongBtn_ = child("strongBtn");
    Ref<Node> portrait_ = child("heroInfoPane/Hero");
    Ref<Node> costGrid_ = child("propListPane/grid");
    Ref<Label> cost_ = label("mnyNeedInfo/mny");
    Ref<Label> percent_ = label("successPercent/percentPane/text");
    Ref<Label> curLevel_ = label("heroInfoPane/sLvl/curLvl");
    Ref<Label> nextLevel_ = label("heroInfoPane/sLvl/nextLvl");
    Ref<Label> curBonus_ = label("heroInfoPane/abilityAdd/curLvl");
    Ref<Label> nextBonus_ = label("heroInfoPane/abilityAdd/nextLvl");
};

/// The frame of the detail panes over the growth screen: strengthening, or the awakening of a level row's hero.
class HUIntensifyDetailPane final : public Script {
public:
    HUIntensifyDetailPane(Client& client, Ref<Node> obj);

    void setData(std::int64_t onlyId, GrowthPaneRequest::Pane tp, Action synDataFunc, Action closeFunc);
    void chgeTab(GrowthPaneRequest::Pane tp);
    void showPane(GrowthPaneRequest::Pane tp);
    void closePane();
    /// The mask under the pane, which goes with it however it ends: by its close function, or with the screen
    /// that holds it, and one pane's end leaves another's mask be.
    void holdAbove(Ref<Node> mask) { mask_ = std::move(mask); }

private:
    void onDestroy() override { mask_->destroy(); }

    std::int64_t onlyId_ = 0;
    GrowthPaneRequest::Pane tp_ = GrowthPaneRequest::Pane::Strengthen;
    Action synDataFunc_;
    Action closeFunc_;
    HUStrongPane* strong_ = nullptr;
    HUWakeupPane* wakeup_ = nullptr;
    Ref<Node> mask_;
};

} // namespace annals

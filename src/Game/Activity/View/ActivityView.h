#pragma once

#include "Game/Common/UI/BaseView.h"

#include <map>

namespace annals {

class Panel;
class ScrollView;

/// The events screen: a strip of tabs, one for each running event and one for gift codes, over the open tab's pane.
class ActivityView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void Update() override;

    /// Takes the ids that get a tab from the last list of running events.
    void setActData();
    void drawActTabs();
    void tabClick(int actId);
    /// After an events change: the open pane asks again, or, when its event has ended, the first event opens.
    void flushCurActPane();
    bool checkAct(int actId) const;
    /// The place of its tab in the strip: from 1 for the events, 0 for the gift-code tab and for any other id.
    int getActIdx(int actId) const;

    int curActId() const { return curActId_; }

private:
    void ShowActivityContent(int actId);
    void initContentPanel(int actId, const Ref<Node>& pane);
    void setTabSltDepth(const Ref<Node>& tab);
    void shiftLeft();
    void shiftRight();

    std::vector<int> actIdList_;
    std::vector<Ref<Node>> tabObjList_;
    int curActId_ = -1;
    Ref<Node> lastContent_;
    std::map<int, Ref<Node>> content_;

    Ref<Node> strip_ = child("Mode/Top/Panel/ActivityTag/ScrollViewBG/Scroll View");
    Ref<Node> stripPanel_ = strip_->child("Panel");
    Ref<Node> grid_ = stripPanel_->child("Grid");
    Ref<Node> tabSlt_ = grid_->child("tabSlt");
    Ref<Node> tabTemplate_ = grid_->child("ActivityTag");
    Ref<Node> giftCodeTab_ = grid_->child("Act_0");
    Ref<Node> scrollBG_ = child("Mode/Bottom/Panel/ScrollViewBG");
    Ref<Node> leftArrow_ = child("Mode/Bottom/Panel/BtnShiftLeft");
    Ref<Node> rightArrow_ = child("Mode/Bottom/Panel/BtnShiftRight");
};

} // namespace annals

/*
 * Runs the events screen: a strip of tabs and one open pane. setActData filters the server's
 * events into actIdList_, drawActTabs builds from it both the tabs in tabObjList_ and the pane
 * patterns in content_, and tabClick relies on both being there. Opening a tab destroys the old
 * pane, clones the new one's pattern, binds its script and asks it for data. When the events
 * change, the first two steps run again and flushCurActPane either refreshes the open pane or
 * opens a tab. Update, shiftLeft and shiftRight look after the strip's arrows.
 */
#include "Game/Activity/View/ActivityView.h"

#include "Game/Activity/Logic/ActKinds.h"
#include "Game/Activity/Logic/ActivityControler.h"
#include "Game/Activity/View/ActCDKeyRwdPane.h"
#include "Game/Activity/View/ActCollectRwdPane.h"
#include "Game/Activity/View/ActExchangeRwdPane.h"
#include "Game/Activity/View/ActExploreRwdPane.h"
#include "Game/Activity/View/ActHangUpRwdPane.h"
#include "Game/Activity/View/ActLadderPane.h"
#include "Game/Activity/View/ActRedPacketRwdPane.h"
#include "Game/Activity/View/ActTab.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

#include <algorithm>

namespace annals {
namespace {

constexpr Color restingTab{225.f / 255, 200.f / 255, 150.f / 255, 1};
constexpr Color openTab{1, 1, 1, 1};
/// The strip's clip offset at its right end, and where the right arrow already hides.
constexpr float stripEnd = 660;
constexpr float nearStripEnd = 656;

std::string tabName(int actId)
{
    return "Act_" + std::to_string(actId);
}

} // namespace

void ActivityView::initPanel()
{
    tabSlt_->setActive(true);
    onClick(leftArrow_, [this] { shiftLeft(); });
    onClick(rightArrow_, [this] { shiftRight(); });
    setActData();
    drawActTabs();
    tabClick(giftCodeTab);
    client.simpleAudio.playScreenMusic("activity");
}

void ActivityView::setActData()
{
    actIdList_.clear();
    const auto& events = client.GetCtrl<ActivityControler>().actData.actData;
    if (!events)
        return;
    // Event ids without a known kind are dropped here, which lets drawActTabs dereference
    // actKindOf. The gift codes have a permanent tab and must not get a second one.
    for (const GameActiveData& event : events->activelist())
        if (event.id() != giftCodeTab && actKindOf(event.id()))
            actIdList_.push_back(event.id());
}

void ActivityView::drawActTabs()
{
    const Ref<Node> contents = child("Mode/Bottom/Panel");
    content_.clear();
    for (const int actId : actIdList_)
        content_[actId] = contents->child("ActivityContent_" + std::to_string(actKindOf(actId)->content));
    content_[giftCodeTab] = contents->child("ActivityContent_0");

    // The marker may hang under a tab that is about to be destroyed, so it goes back to the grid
    // first.
    tabSlt_->hangUnder(grid_);
    tabSlt_->setActive(false);
    // The gift-code tab is kept and reused. The others leave the grid before they are destroyed,
    // so the layout and the search by name deal with the new tabs.
    for (auto tab = tabObjList_.rbegin(); tab != tabObjList_.rend(); ++tab) {
        if (*tab == giftCodeTab_)
            continue;
        (*tab)->moveUnder(stripPanel_);
        (*tab)->destroy();
    }
    tabObjList_.clear();

    const auto onTap = [this](int actId) { tabClick(actId); };
    // The reused tab keeps its script, so a redraw must not bind a second one with a second tap
    // handler.
    if (!giftCodeTab_->sourceObj<ActTab>())
        BindScript<ActTab>(client, giftCodeTab_, onTap).initData(giftCodeTab);
    tabObjList_.push_back(giftCodeTab_);
    for (const int actId : actIdList_) {
        const Ref<Node> tab = tabTemplate_->clone();
        tab->setName(tabName(actId));
        tab->hangUnder(grid_);
        tab->setActive(true);
        BindScript<ActTab>(client, tab, onTap).initData(actId);
        tabObjList_.push_back(tab);
    }
    grid_->require<Grid>()->reposition();
}

void ActivityView::tabClick(int actId)
{
    if (actId == curActId_)
        return;
    if (const Ref<Node> previous = grid_->find(tabName(curActId_)))
        previous->child("Sprite")->require<Sprite>()->setColor(restingTab);
    curActId_ = actId;
    if (const Ref<Node> current = grid_->find(tabName(actId)))
        current->child("Sprite")->require<Sprite>()->setColor(openTab);

    const Ref<Node> tab = tabObjList_.at(static_cast<std::size_t>(getActIdx(actId)));
    tabSlt_->hangUnder(tab);
    tabSlt_->setActive(true);
    setTabSltDepth(tab);
    ShowActivityContent(actId);
}

void ActivityView::setTabSltDepth(const Ref<Node>& tab)
{
    tabSlt_->setDepth(tab->child("Sprite")->depth() + 1);
}

void ActivityView::ShowActivityContent(int actId)
{
    if (lastContent_)
        lastContent_->destroy();
    // Cleared at once, so that an event without a pattern leaves no reference to the destroyed
    // pane.
    lastContent_ = {};

    const auto found = content_.find(actId);
    if (found == content_.end() || !found->second)
        return;
    const Ref<Node>& pattern = found->second;
    const Ref<Node> pane = pattern->clone();
    pane->hangUnder(pattern->parent());
    pane->setPosition(pattern->position());
    pane->setActive(true);
    lastContent_ = pane;
    initContentPanel(actId, pane);
}

void ActivityView::initContentPanel(int actId, const Ref<Node>& pane)
{
    const std::optional<ActKind> kind = actKindOf(actId);
    if (!kind)
        return;
    ActPane* bound = nullptr;
    switch (kind->pane) {
    case ActPaneKind::CDKey: bound = &BindScript<ActCDKeyRwdPane>(client, pane); break;
    // A kind of this sort must come with its ladder, and the pane keeps a reference to it, so it
    // has to outlive this call.
    case ActPaneKind::Ladder: bound = &BindScript<ActLadderPane>(client, pane, actId, *kind->ladder, scrollBG_); break;
    case ActPaneKind::RedPacket: bound = &BindScript<ActRedPacketRwdPane>(client, pane); break;
    case ActPaneKind::Explore: bound = &BindScript<ActExploreRwdPane>(client, pane); break;
    case ActPaneKind::Exchange: bound = &BindScript<ActExchangeRwdPane>(client, pane); break;
    case ActPaneKind::HangUp: bound = &BindScript<ActHangUpRwdPane>(client, pane); break;
    case ActPaneKind::Collect: bound = &BindScript<ActCollectRwdPane>(client, pane); break;
    }
    bound->request();
}

void ActivityView::flushCurActPane()
{
    ActPane* pane = lastContent_ ? lastContent_->sourceObj<ActPane>() : nullptr;
    if (!pane)
        return;
    if (pane->actId && checkAct(*pane->actId))
        return pane->request();
    // The open event has ended, or the gift codes were open: the first event takes over, or the gift codes again.
    const int first = actIdList_.empty() ? giftCodeTab : actIdList_.front();
    // tabClick ignores the id that is already open. The two are equal when the gift codes are open
    // and there is no event to show; resetting the id makes their pane be built afresh.
    if (first == curActId_)
        curActId_ = -1;
    tabClick(first);
}

bool ActivityView::checkAct(int actId) const
{
    return std::ranges::count(actIdList_, actId) > 0;
}

int ActivityView::getActIdx(int actId) const
{
    const auto found = std::ranges::find(actIdList_, actId);
    // Index 0 is the gift-code tab, also for an unknown id, and events follow from 1: with ids 5
    // and 9, 9 is found at 1 and gives 2.
    return found == actIdList_.end() ? 0 : static_cast<int>(found - actIdList_.begin()) + 1;
}

void ActivityView::Update()
{
    const float offset = strip_->require<Panel>()->clipOffset.x;
    // At either end just the arrow pointing there is touched; in between, both come back.
    if (offset <= 0) {
        leftArrow_->setActive(false);
    } else if (offset >= nearStripEnd) {
        rightArrow_->setActive(false);
    } else {
        leftArrow_->setActive(true);
        rightArrow_->setActive(true);
    }
}

void ActivityView::shiftLeft()
{
    const float offset = strip_->require<Panel>()->clipOffset.x;
    strip_->require<ScrollView>()->moveRelative({offset, 0});
    leftArrow_->setActive(false);
    rightArrow_->setActive(true);
}

void ActivityView::shiftRight()
{
    const float offset = strip_->require<Panel>()->clipOffset.x;
    // From an offset of 300 this moves by 300 - 660 = -360, which brings the offset to 660;
    // shiftLeft moves by +300 to reach 0.
    strip_->require<ScrollView>()->moveRelative({offset - stripEnd, 0});
    rightArrow_->setActive(false);
    leftArrow_->setActive(true);
}

} // namespace annals

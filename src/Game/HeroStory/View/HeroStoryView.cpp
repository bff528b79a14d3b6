/*
 * Switches between the cards of the roads and the difficulty rows of one road, and holds the
 * progress that both draw from. initData has to come before setUp, or the cards would show the
 * progress of unlisted roads. Cards are recycled, so the list callback fills them by position,
 * while later changes go through sysData, which updates mainData first and then repaints whatever
 * shows that road.
 */
#include "Game/HeroStory/View/HeroStoryView.h"

#include "Game/Common/UI/ViewManager.h"
#include "Game/HeroStory/Logic/HeroStoryControler.h"
#include "Game/HeroStory/Logic/HeroStoryProxy.h"
#include "Game/HeroStory/View/HeroStoryCardItem.h"
#include "Game/HeroStory/View/HeroStoryRwd.h"
#include "Game/HeroStory/View/HeroStorySubItem.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr float cardNudge = -0.02f;

} // namespace

HeroStoryControler& HeroStoryView::ctl() const
{
    return client.GetCtrl<HeroStoryControler>();
}

void HeroStoryView::setUp()
{
    // Cloning and binding happen once, while the lines after this block run on each call, so a
    // second setUp refreshes the list without adding rows.
    if (!isSetUp_) {
        isSetUp_ = true;
        // The pattern itself serves as row 0, so the loop makes one clone fewer than there are
        // difficulties.
        const Ref<Node> pattern = subGrid_->child("SubCard");
        subPaneList_.push_back(pattern);
        for (int i = 1; i < HeroStoryProxy::level_perCard; ++i) {
            const Ref<Node> copy = cloneBeside(pattern);
            copy->setName(fmt::format("SubCard_{}", i));
            subPaneList_.push_back(copy);
        }
        const auto items = cardList_->node()->children();
        for (int i = 0; i < cardCount && i < std::ssize(items); ++i) {
            cardList[i] = items[i];
            BindScript<HeroStoryCardItem>(client, items[i], *this);
        }
        // Both showRwdPane and hideRwdPane dereference this script, so it has to be bound before
        // the hideRwdPane call below.
        BindScript<HeroStoryRwd>(client, rwdPanel_);
    }
    cardList_->onItem = whileOpen([this](Ref<Node> item, int, int realIndex) { OnUpdateSuperItem(item, realIndex); });
    cardList_->setCount(ctl().proxy().getHeroStoryCnt());
    showPanel(Cards);
    hideRwdPane();
}

void HeroStoryView::OnUpdateSuperItem(const Ref<Node>& obj, int position)
{
    // List positions start at 0 and road indexes at 1: position 0 asks for road 1.
    const int roadIdx = position + 1;
    const int cfgId = ctl().proxy().getHeroStroyIdByIdx(roadIdx);
    if (auto* card = obj->sourceObj<HeroStoryCardItem>()) {
        card->setRoadInfo(cfgId, getHeroRoadData(HeroStoryProxy::getRoadIdById(cfgId)));
        card->showPanel();
    }
}

void HeroStoryView::showPanel(int panel)
{
    tp = panel;
    cardPanel_->setActive(panel == Cards);
    subPanel_->setActive(panel == Difficulties);
    // A touch of the wheel, so that the list settles on whole cards again.
    if (panel == Cards)
        cardScroll_->onWheel({0, cardNudge});
}

void HeroStoryView::subPanelInit(int cfgId, int road)
{
    id = cfgId;
    roadId = road;
    const HeroRoadData entry = getHeroRoadData(road);
    for (int lvl = 1; lvl <= HeroStoryProxy::level_perCard; ++lvl) {
        const Ref<Node>& row = subPaneList_[lvl - 1];
        auto* item = row->sourceObj<HeroStorySubItem>();
        HeroStorySubItem& sub = item ? *item : BindScript<HeroStorySubItem>(client, row, *this);
        // At level 3, rows 1 and 2 are sweeps and the rest are challenges; drawPanel then disables
        // rows 4 and 5.
        sub.setData(cfgId, lvl, entry.level() > lvl ? HeroStorySubItem::Sweep : HeroStorySubItem::Challenge);
        sub.drawPanel();
    }
    const Row row = ctl().proxy().getHeroStoryCfgById(cfgId);
    title_->setText(HeroStoryProxy::getStoryTitle(row));
    desc_->setText(HeroStoryProxy::getStoryDesc(row));
    chgeNum_->setText(
        fmt::format("{}/{}", std::int64_t{HeroStoryProxy::dailyChgeCnt} - entry.count(), HeroStoryProxy::dailyChgeCnt));
}

void HeroStoryView::showRwdPane(const std::vector<std::pair<std::int64_t, std::int64_t>>& rewards, bool raise)
{
    rwdPanel_->sourceObj<HeroStoryRwd>()->initData(rewards);
    if (raise)
        client.viewManager.SortDepthOnly(rwdPanel_, gameObject);
}

void HeroStoryView::hideRwdPane()
{
    rwdPanel_->sourceObj<HeroStoryRwd>()->hidePane();
}

void HeroStoryView::sysData(int cfgId, int /*lvl*/, int /*tp*/, int cnt)
{
    const int road = HeroStoryProxy::getRoadIdById(cfgId);
    HeroRoadData* entry = findHeroRoadData(road);
    if (!entry) {
        // The new entry takes the values of an unlisted road, so it has its id, level 1 and no
        // tries used before cnt is added.
        entry = mainData.add_heroroadlist();
        *entry = getHeroRoadData(road);
    }
    // Only the count changes here; the level stays as it was.
    entry->set_count(entry->count() + cnt);
    rePaintPanel(cfgId);
}

void HeroStoryView::rePaintPanel(int cfgId)
{
    // Cards are repainted whichever panel is up, but the rows only when they are showing this
    // road.
    rePaintSuperPanel(cfgId);
    if (tp == Difficulties && id == cfgId)
        subPanelInit(cfgId, HeroStoryProxy::getRoadIdById(cfgId));
}

void HeroStoryView::rePaintSuperPanel(int cfgId)
{
    for (const Ref<Node>& card : cardList) {
        auto* item = card ? card->sourceObj<HeroStoryCardItem>() : nullptr;
        // A recycled card is matched by the road it shows now. A road without a card needs
        // nothing, as it is drawn from mainData when it scrolls in.
        if (item && item->id == cfgId) {
            item->setRoadInfo(cfgId, getHeroRoadData(HeroStoryProxy::getRoadIdById(cfgId)));
            item->showPanel();
        }
    }
}

HeroRoadData* HeroStoryView::findHeroRoadData(int road)
{
    HeroRoadData* found = nullptr;
    for (HeroRoadData& entry : *mainData.mutable_heroroadlist()) {
        if (entry.roadid() == road)
            found = &entry;
    }
    return found;
}

HeroRoadData HeroStoryView::getHeroRoadData(int road) const
{
    // These values stand when the road is not listed. With duplicate entries the last one wins, as
    // in findHeroRoadData, so reads and writes meet at the same entry.
    HeroRoadData found;
    found.set_roadid(road);
    found.set_count(0);
    found.set_level(1);
    for (const HeroRoadData& entry : mainData.heroroadlist()) {
        if (entry.roadid() == road)
            found = entry;
    }
    return found;
}

void HeroStoryView::setChgeNum(int road, int num)
{
    // A road that is not listed needs no write, since it already reads as having no tries used.
    if (HeroRoadData* entry = findHeroRoadData(road))
        entry->set_count(0);
    if (road == roadId)
        chgeNum_->setText(fmt::format("{}/{}", num, HeroStoryProxy::dailyChgeCnt));
}

} // namespace annals

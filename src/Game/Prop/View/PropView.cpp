/*
 * Draws the listing of the chosen tab as a grid of cells and asks the server to use a stack. A tab
 * change makes a new listing, replaces the cells and selects the first entry. The leading cells of
 * propList match pcData->propsData index by index, and blank cells after them fill the grid up to
 * whole rows, so an entry and its cell must be added or removed together. When the server accepts
 * a use, the stack loses one, or its entry and cell go, and then the selection and the blank cells
 * are set again.
 */
#include "Game/Prop/View/PropView.h"

#include "Define/Text.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

#include <algorithm>

namespace annals {
namespace {

constexpr int minCells = 25;
constexpr int cellsPerRow = 5;
// Item ids whose successful use shows no message in usePropHandle.
constexpr std::array heroPacksWithoutMessage{1007, 1008, 1009};

// At least 25 cells, and above that the count rounded up to full rows of 5: 25 stays 25, while 26
// gives (26 + 4) / 5 * 5 = 30.
int targetCells(int listed)
{
    return listed < minCells ? minCells : (listed + cellsPerRow - 1) / cellsPerRow * cellsPerRow;
}

} // namespace

void PropView::initPanel()
{
    showShade = true;
    shadeOpacity = true;
    showText_->node()->setActive(false);
    useBtn_->setActive(false);

    for (int idx = 1; idx <= static_cast<int>(tabList.size()); ++idx)
        onClick(
            tabList[static_cast<std::size_t>(idx - 1)], [this, idx] { chgeTabShow(idx); }, ClickSound::Silent);
    onClick(
        "Top/CloseBtn",
        [this] {
            // The client is taken before closeView, so that advanceGuide does not have to read it
            // from a view that has closed.
            Client& owner = client;
            closeView(true);
            advanceGuide(owner);
        },
        ClickSound::Silent);
    onClick(
        useBtn_, [this] { useProp(); }, ClickSound::Silent);
}

void PropView::chgeTabShow(int idx)
{
    // Tabs count from 1 and curIdx starts at 0, so the first choice of a tab passes this test. A
    // repeated choice keeps the listing and the selection.
    if (idx == curIdx)
        return;
    for (int tab = 1; tab <= static_cast<int>(tabList.size()); ++tab) {
        const Ref<Node>& node = tabList[static_cast<std::size_t>(tab - 1)];
        const bool chosen = tab == idx;
        node->require<Button>()->setTappable(!chosen);
        node->child("Sprite")->require<Sprite>()->setSprite(chosen ? "prop_tabChoseBG" : "prop_tabNormalBG");
    }
    curIdx = idx;
    showMyProp(idx);
}

void PropView::showMyProp(int idx)
{
    PropCusData listing(idx);
    listing.Start(client.propDataProxy);
    setPCData(std::move(listing));
    showProps();
}

void PropView::cleanShowProps()
{
    // propClick hangs the icon under a cell. The same icon serves the next listing, so it moves
    // back to allProps_ before the cells are destroyed.
    selectIcon_->hangUnder(allProps_);
    for (const Ref<Node>& cell : propList)
        cell->destroy();
    propList.clear();
    curPropId = 0;
}

void PropView::showProps()
{
    cleanShowProps();
    // Without a listing getRealPropNum() is 0, so the grid still gets its 25 blank cells.
    if (!pcData) {
        selectIcon_->setActive(false);
        return fillScrollViewWithProps();
    }
    if (pcData->propsData.empty()) {
        selectIcon_->setActive(false);
        useText_->node()->setActive(false);
        showText_->node()->setActive(false);
        useBtn_->setActive(false);
    }
    for (const PropData& entry : pcData->propsData) {
        Ref<Node> cell = instantiate("UI/PropItem", grid_);
        PropShowItem& item = BindScript<PropShowItem>(client, cell, entry.propid(), entry.num(), false);
        item.id = entry.id();
        propList.push_back(cell);
        // The handler holds the cell's script by reference and reads the ids at the tap, so the
        // script has to live as long as the cell.
        onClick(cell, [this, &item] {
            propClick(item.propId, item.id, item.gameObject);
            advanceGuide(client);
        });
    }
    if (!pcData->propsData.empty()) {
        const PropData& first = pcData->propsData.front();
        propClick(first.propid(), first.id(), propList.front());
    }
    fillScrollViewWithProps();
}

void PropView::propClick(std::int64_t propId, std::int64_t id, const Ref<Node>& cell)
{
    curPropId = propId;
    curId = id;
    const PropConfig row = client.propDataProxy.getPropCfgById(propId);
    const std::string text = row.getPropName() + "\n" + row.getPropDesc();
    // Tab 1 writes to useText_ and the other tabs to showText_, with the unused label hidden. The
    // Use button does not follow the tab: isCanUse decides it from the item and its type.
    const bool usable = curIdx == 1;
    useText_->node()->setActive(usable);
    showText_->node()->setActive(!usable);
    (usable ? useText_ : showText_)->setText(text);
    useBtn_->setActive(client.propDataProxy.isCanUse(propId, row.getPropType()));
    selectIcon_->setActive(true);
    selectIcon_->hangUnder(cell);
    selectIcon_->setPosition({0, -1});
}

// Brings propList to the target size from either side. With 26 entries there are 30 cells; when
// one entry and its cell go, 29 cells are left for a target of 25, so four blank ones are cut.
void PropView::fillScrollViewWithProps()
{
    const int target = targetCells(getRealPropNum());
    while (static_cast<int>(propList.size()) < target)
        propList.push_back(emptyCell());
    while (static_cast<int>(propList.size()) > target) {
        // The icon must not hang under a cell that is about to be destroyed.
        if (selectIcon_->parent() == propList.back())
            selectIcon_->hangUnder(allProps_);
        propList.back()->destroy();
        propList.pop_back();
    }
    grid_->require<Grid>()->reposition();
    client.viewUtil.sortLayerOrder(scrollView_);
    client.viewUtil.sortLayerOrder(selectIcon_);
}

Ref<Node> PropView::emptyCell()
{
    // A blank cell gets no tap handler, so it can never become the selection.
    Ref<Node> cell = instantiate("UI/PropItem", grid_);
    cell->child("Sprite")->setActive(false);
    cell->child("Num")->setActive(false);
    return cell;
}

void PropView::useProp()
{
    const int cap = client.gameCfgDataProxy.getMaxHeroNumPerTeam();
    const std::optional<PropData> stack = client.propDataProxy.getMyPropById(curId);
    // A stack that has left the bag is judged by the item that was selected.
    const std::int64_t propId = stack ? stack->propid() : curPropId;
    // At the cap, an item that gives a hero is refused here and no request is sent. Other items go
    // on.
    if (static_cast<int>(client.teamData.getMyHeros().size()) >= cap && PropDataProxy::givesHero(propId))
        return client.viewUtil.showMsg(fill("目前可拥有的英雄数量最多为 {1} 个", cap));

    const std::int64_t usedId = curId;
    const std::int64_t usedPropId = curPropId;
    client.network.SendMoData<DefaultData>(ServerID::PropUseItem, {usedId},
        whileOpen([this, usedId, usedPropId](const DefaultData& reply) { usePropHandle(reply, usedId, usedPropId); }));
}

void PropView::usePropHandle(const DefaultData& reply, std::int64_t usedId, std::int64_t usedPropId)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());

    // Place of the used stack counted from 1; 0 means that the present listing does not hold it,
    // and then no entry or cell is changed.
    int position = 0;
    if (pcData) {
        const auto found = std::ranges::find(pcData->propsData, usedId, &PropData::id);
        if (found != pcData->propsData.end())
            position = static_cast<int>(found - pcData->propsData.begin()) + 1;
    }
    if (std::ranges::count(heroPacksWithoutMessage, usedPropId) == 0)
        client.viewUtil.showMsg("使用成功");

    if (position != 0) {
        const auto index = static_cast<std::size_t>(position - 1);
        PropShowItem* item = propList[index]->sourceObj<PropShowItem>();
        // The count on the cell decides: at 3 the cell and the entry both drop to 2, at 1 both are
        // removed. The icon leaves the cell before it is destroyed.
        if (!item || item->num <= 1) {
            pcData->propsData.erase(pcData->propsData.begin() + static_cast<std::ptrdiff_t>(index));
            selectIcon_->hangUnder(allProps_);
            propList[index]->destroy();
            propList.erase(propList.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            item->setNum(item->num - 1);
            pcData->propsData[index].set_num(item->num);
        }
        // The entry that moved up into the gap is selected next. If the last of 6 was used up,
        // position 6 becomes 5; if it was the only one, position becomes 0.
        position = std::min(position, getRealPropNum());
    }
    resetProp(position);
    fillScrollViewWithProps();
    advanceGuide(client);
}

// Takes a position counted from 1 and not above getRealPropNum(), and selects that entry. 0 clears
// the selection.
void PropView::resetProp(int position)
{
    if (position == 0) {
        selectIcon_->setActive(false);
        useText_->node()->setActive(false);
        useBtn_->setActive(false);
        return;
    }
    // The counts that the bag's pushes have written since the listing was made.
    for (int index = 0; index < getRealPropNum(); ++index) {
        PropData& entry = pcData->propsData[static_cast<std::size_t>(index)];
        // A stack that the bag no longer holds keeps the count it had in the listing.
        if (const std::optional<PropData> held = client.propDataProxy.getMyPropById(entry.id()))
            entry.set_num(held->num());
        if (PropShowItem* item = propList[static_cast<std::size_t>(index)]->sourceObj<PropShowItem>())
            item->setNum(entry.num());
    }
    const PropData& chosen = pcData->propsData[static_cast<std::size_t>(position - 1)];
    propClick(chosen.propid(), chosen.id(), propList[static_cast<std::size_t>(position - 1)]);
}

} // namespace annals

/*
 * Runs the map's recycling grid and passes news of teams and squares on to the panels that draw
 * it. Awake has to come first, since it sets the view and grid that the other calls use; initPanel
 * then configures the grid, whose callback onItem gives a cell its panel and its place. The panels
 * gathered in muInMemoryList are the shared state: the update calls walk that list and skip
 * whatever no panel holds.
 */
#include "Game/Explore/View/ExploreMapUnitMgr.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/ExploreSquRow.h"
#include "Game/Explore/View/MapUnitPanel.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/RecyclingGrid.h"
#include "Host/Widgets/ScrollView.h"

#include <cmath>

namespace annals {

using namespace ExploreConstant;

namespace {

/// A nudge of the clip that has the grid look at its cells again once the view has settled.
constexpr float clipNudge = 0.005f;

} // namespace

ExploreMapUnitMgr::ExploreMapUnitMgr(Client& client)
    : client_(client)
{
}

// Can run again with another grid object: the panels of the earlier grid have their player lists
// emptied before the list lets go of them.
void ExploreMapUnitMgr::Awake(const Ref<Node>& gridObject, ExploreView& view)
{
    gridObject_ = gridObject;
    view_ = &view;
    grid_ = gridObject->require<RecyclingGrid>();
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            panel.get()->curPlayersList.clear();
    muInMemoryList.clear();
    // Taken once only, because ctlCurSVPosToMidScreen later changes both the position and the clip
    // offset. A position x of 10 with an offset of 5 gives a home of 15.
    if (!homeKnown_) {
        const Ref<Node> scrollView = gridObject->parent();
        homePosition_ = scrollView->position() + scrollView->require<Panel>()->clipOffset;
        homeKnown_ = true;
    }
}

void ExploreMapUnitMgr::initPanel()
{
    grid_->itemSize = {mapUnitSize, mapUnitSize};
    grid_->setColumnRange(0, unitColumns - 1);
    grid_->setRowRange(0, unitRows - 1);
    grid_->onItem = view_->owned(
        [this](const Ref<Node>& item, int itemIndex, int column, int row) { onItem(item, itemIndex, column, row); });
    // The view is centred before the refresh, so the grid looks at its cells from the final place.
    ctlCurSVPosToMidScreen();
    grid_->refresh();
}

void ExploreMapUnitMgr::onItem(const Ref<Node>& item, int itemIndex, int column, int row)
{
    // The grid hands over only the units that the template has.
    if (!item || !item->scene())
        return;
    // The list is searched first, then the node itself for a script it already carries, and only
    // then is a new panel bound. A panel enters the list just when the search by name failed, so
    // it is not listed twice.
    MapUnitPanel* panel = getMuPanelByGO(item);
    if (!panel) {
        panel = item->sourceObj<MapUnitPanel>();
        if (!panel)
            panel = &BindScript<MapUnitPanel>(client_, item, *view_, itemIndex);
        muInMemoryList.emplace_back(panel);
    }
    // Runs on every call, as a recycled node comes back with another column and row.
    panel->initData(column, row);
}

// Matches by node name, not by identity, so the cells' names must differ from one another. Gives
// null when no listed panel fits.
MapUnitPanel* ExploreMapUnitMgr::getMuPanelByGO(const Ref<Node>& object) const
{
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel && panel.get()->gameObject->name() == object->name())
            return panel.get();
    return nullptr;
}

Vec2 ExploreMapUnitMgr::centringShift(ExploreSquare place, float viewSquaresWide, float viewSquaresHigh)
{
    const auto shift = [](int at, float seen, int count) {
        const float wanted = static_cast<float>(at) - std::floor(seen / 2);
        return std::min(std::max(wanted, 0.f), static_cast<float>(count) - seen);
    };
    return {shift(place.x, viewSquaresWide, mapColumns), shift(place.y, viewSquaresHigh, mapRows)};
}

// Position and clip offset change by opposite amounts, so their sum stays homePosition_. This
// reset is needed before each centring, because setMyPosToMidScreen moves relative to where the
// view stands.
void ExploreMapUnitMgr::ctlCurSVPosToMidScreen()
{
    const Ref<Node> scrollView = gridObject_->parent();
    const Vec2 half = scrollView->size() / 2;
    scrollView->setPosition(homePosition_ - half);
    scrollView->require<Panel>()->clipOffset = half;
    setMyPosToMidScreen();
}

void ExploreMapUnitMgr::setMyPosToMidScreen()
{
    ExploreControler& ctl = view_->ctl();
    const Ref<Node> scrollView = gridObject_->parent();
    const Vec2 seen = scrollView->size() / static_cast<float>(mapSquSize);
    const Vec2 shift = centringShift(ctl.getMyPos(), seen.x, seen.y);
    // Negative, because the content moves left and down to bring squares further right and up into
    // view.
    scrollView->require<ScrollView>()->moveRelative(shift * -static_cast<float>(mapSquSize));

    const Ref<Panel> clip = scrollView->require<Panel>();
    // The two nudges cancel out, leaving the clip offset as it was.
    ctl.invoke(0.1, [clip] { clip->clipOffset = clip->clipOffset - Vec2{clipNudge, clipNudge}; });
    ctl.invoke(0.2, [clip] { clip->clipOffset = clip->clipOffset + Vec2{clipNudge, clipNudge}; });
    if (!client_.playerData.guideNotEnd())
        return;
    // The hero and its parent's name are read when the delay ends, not now; without a tent or a
    // parent the first name is empty.
    ctl.invoke(0.3, [this] {
        const Ref<ExplorePlayerRow>& mine = view_->playersMgr.myHero;
        GuideNext next;
        next.first = mine && mine.get()->gameObject->parent() ? mine.get()->gameObject->parent()->name() : "";
        next.second = "Player_" + std::to_string(client_.playerData.GetRoleTeamId());
        client_.host.facade.sendNotification(MVCConst::GUIDE_NEXT, next);
    });
}

void ExploreMapUnitMgr::removePlayer(std::int64_t teamId)
{
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            panel.get()->removePlayer(teamId);
}

void ExploreMapUnitMgr::dealTarPlayers(const std::vector<std::int64_t>& ids, int kind)
{
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            panel.get()->dealNPCAndHeros(ids, kind);
}

// Reduces the records to their team ids and leaves the work to the other overload.
void ExploreMapUnitMgr::dealTarPlayers(const std::vector<ArcTeamMapData>& entries, int kind)
{
    std::vector<std::int64_t> ids;
    ids.reserve(entries.size());
    for (const ArcTeamMapData& entry : entries)
        ids.push_back(entry.teamid());
    dealTarPlayers(ids, kind);
}

// Which panel holds a square is not known here, so each one is asked; null means that the square
// is not on it.
void ExploreMapUnitMgr::showTarPosSqu(const std::vector<ExploreSquare>& squares)
{
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            for (const ExploreSquare square : squares)
                if (ExploreSquRow* row = panel.get()->squareMgr.getMySquareByPos(square.x, square.y))
                    row->setShow();
}

void ExploreMapUnitMgr::setSquGiftId(const std::vector<ExploreGift>& gifts)
{
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            for (const ExploreGift& gift : gifts)
                if (ExploreSquRow* row = panel.get()->squareMgr.getMySquareByPos(gift.x, gift.y))
                    row->setRsrcId(gift.giftId);
}

// The centre comes from the player's own record, and without one nothing is lit.
void ExploreMapUnitMgr::showAroundSqureLight()
{
    const ArcTeamMapData* mine = view_->playersMgr.myRecord();
    if (!mine)
        return;
    const ExploreSquare tent{mine->position().x(), mine->position().y()};
    for (const Ref<MapUnitPanel>& panel : muInMemoryList)
        if (panel)
            for (const Ref<ExploreSquRow>& row : panel.get()->squareMgr.squList) {
                // Exactly one step leaves out the tent's own square, and the second test leaves
                // out squares beyond the map's edge.
                const ExploreSquare at = row.get()->posVec;
                if (stepsBetween(at, tent) == 1 && isInsideMap(at.x, at.y))
                    row.get()->showSqureLight();
            }
}

} // namespace annals

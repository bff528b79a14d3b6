/*
 * Holds the data of the explore screen and keeps records, tents and map units in step with it. One
 * initData opens the entrance, the other a map; both start the clock that Update uses for dig
 * countdowns and supply. Changes reach the map through the setSquData methods, which write to
 * mapMainData first and then refresh tents, squares and the portal button. Two bitmaps matter
 * throughout: activationmap tells which places were entered, showSqurInfoList which are visible.
 */
#include "Game/Explore/View/ExploreView.h"

#include "Game/Common/Const/AudioConst.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExplorePanels.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"

namespace annals {

using namespace ExploreDefine;
using namespace ExploreConstant;

namespace {

constexpr std::string_view portalCaption = "传送门";
constexpr std::string_view entranceTitle = "可选择以下其中一种领取";
constexpr std::string_view newRelicsMessage = "地图上出现了新资源，快去看看吧";
constexpr double uprisingHintDelay = 0.5;

} // namespace

ExploreView::ExploreView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , proxy(client)
    , playersMgr(client)
    , mapUnitMgr(client)
{
    showShade = false;
}

ExploreControler& ExploreView::ctl() const
{
    return client.GetCtrl<ExploreControler>();
}

void ExploreView::initPanel()
{
    // A negative preTime keeps Update idle until one of the initData methods sets it.
    preTime = -1;
    label("mineDetailPanel/nextMapBtn/Label")->setText(portalCaption);
    nextMapBtn_->setActive(false);
    sltMapPanel_->setActive(false);
    compass_->child("SltPanel")->setActive(false);
    compass_->setActive(false);
    mineDetailPanel_->setActive(false);
    mapContainer_->setActive(false);
    mapLvl_->setActive(false);
    onClick(nextMapBtn_, [this] { goNextMap(); });
}

template <class T>
T& ExploreView::panel(const Ref<Node>& node)
{
    // Reuses the script already bound to the node, so repeated calls keep its state. Otherwise one
    // is bound, with the view passed along if the type's constructor takes it.
    if (T* bound = node->sourceObj<T>())
        return *bound;
    if constexpr (std::is_constructible_v<T, Client&, Ref<Node>, ExploreView&>)
        return BindScript<T>(client, node, *this);
    else
        return BindScript<T>(client, node);
}

void ExploreView::bindManagers()
{
    mapUnitMgr.Awake(mapContainer_->child("Grid"), *this);
    playersMgr.Awake(child("TentPool"), *this);
}

void ExploreView::initData(const ArcTeamData& entrance)
{
    tp = ExploreEtrPanel;
    mapDrawn_ = false;
    bindManagers();
    // Stored before drawMyPropRow, which reads the entrance's team through teamRecord.
    arcTeamData = entrance;
    drawMyPropRow();
    upBGTitle_->setText(entranceTitle);
    mapLvl_->setActive(false);
    preTime = client.host.clock.realtimeSinceStartup();
    playMusic();
}

void ExploreView::initData(const ArcMapMainData& map)
{
    // A map that replaces the drawn one takes its tents along.
    if (mapDrawn_) {
        playersMgr.resetMap();
        ctl().resetMap();
    }
    tp = ExploreMapPanel;
    bindManagers();
    mapMainData = map;
    // Set before drawMyPropRow, because teamRecord gives null for a map not yet marked as drawn.
    mapDrawn_ = true;
    // A short bitmap is filled up with empty rows, which count as unexplored, so that there is a
    // row for each y of the map.
    if (mapMainData.activationmap_size() < mapRows)
        mapMainData.mutable_activationmap()->Resize(mapRows, 0);
    // Comes before initWholeMapRscData, which copies the seconds of each special point.
    proxy.setPointTime(mapMainData);
    drawMyPropRow();
    initShowMapData();
    initWholeMapRscData();
    // Tents must exist before initMap, whose compass starts from the player's own tent.
    initNPCAndHeroData();
    initMap();
    preTime = client.host.clock.realtimeSinceStartup();
    playMusic();
}

void ExploreView::playMusic()
{
    // Music already under way goes on without a restart.
    if (client.audioConst.GetBgmName() == "explore")
        return;
    client.simpleAudio.StopMusic();
    client.simpleAudio.PlayMusic("explore");
    client.audioConst.SetBgmName("explore");
}

// Picks the team of the open panel. The pointer leads to the stored record, so what refill changes
// through it is kept; it is null when there is no data for that panel.
ArcTeamData* ExploreView::teamRecord()
{
    if (tp == ExploreEtrPanel)
        return arcTeamData ? &*arcTeamData : nullptr;
    return mapDrawn_ ? mapMainData.mutable_team() : nullptr;
}

void ExploreView::drawMyPropRow()
{
    if (ArcTeamData* team = teamRecord())
        panel<ExploreMyPropRow>(myPropRow_).setData(*team);
    mapLvl_->setActive(tp == ExploreMapPanel);
}

void ExploreView::setMapContainerSVEnabled(bool enabled)
{
    mapContainer_->require<ScrollView>()->draggable = enabled;
}

void ExploreView::setNextMapBtnShow(bool show)
{
    nextMapBtn_->setActive(show);
}

void ExploreView::initShowMapData()
{
    // Visible places start as a copy of the entered ones. The tests below read the original and
    // write to the copy, so a place revealed here does not reveal its own neighbours in turn.
    showSqurInfoList = mapMainData.activationmap();
    const ExploreBitmap& explored = mapMainData.activationmap();
    for (int y = 0; y < explored.size(); ++y)
        for (int x = 0; x < mapColumns; ++x)
            if (ExploreMapDataProxy::getPointStatus(explored, x, y) == 0
                && ExploreMapDataProxy::isCurPointShow(explored, x, y) == 1)
                ExploreMapDataProxy::setPointStatus(showSqurInfoList, x, y, 1);
}

void ExploreView::initWholeMapRscData()
{
    wholeMapRscData.clear();
    // If two points share a place, the later one is kept.
    for (const ArcMapPoinData& point : mapMainData.specialpoin())
        wholeMapRscData[squareKey(point.x(), point.y())] = {point.status(), point.giftid(), point.second()};
}

void ExploreView::removeWholeMapRscData(const std::vector<ExploreSquare>& squares)
{
    for (const ExploreSquare square : squares)
        wholeMapRscData.erase(squareKey(square.x, square.y));
}

// Returns a copy, or nothing where the place has no entry.
std::optional<ExploreRsc> ExploreView::getPointRsc(int x, int y) const
{
    const auto found = wholeMapRscData.find(squareKey(x, y));
    return found == wholeMapRscData.end() ? std::nullopt : std::optional(found->second);
}

void ExploreView::initNPCAndHeroData()
{
    playersMgr.initData(mapMainData.teams());
    // The place a team stands on counts as entered, even if the bitmap did not say so.
    for (const ArcTeamMapData& team : mapMainData.teams())
        ExploreMapDataProxy::setPointStatus(
            *mapMainData.mutable_activationmap(), team.position().x(), team.position().y(), 1);
}

void ExploreView::initMap()
{
    mapContainer_->setActive(true);
    compass_->setActive(true);
    mineDetailPanel_->setActive(true);
    initCompass();
    isShowNextMapBtn();
    initMineDetailPanel();
    mapUnitMgr.initPanel();
}

void ExploreView::initCompass()
{
    panel<ExploreCompassPanel>(compass_);
    drawExploreCompassPanel();
}

void ExploreView::drawExploreCompassPanel()
{
    ExploreCompassPanel* compass = compass_->sourceObj<ExploreCompassPanel>();
    if (!compass || !hasMap())
        return;
    const ArcTeamMapData* mine = playersMgr.myRecord();
    // Without an own record the compass reckons from a default square.
    const ExploreSquare me = mine ? ExploreSquare{mine->position().x(), mine->position().y()} : ExploreSquare{};
    compass->drawPanel(
        me, ExploreMapDataProxy::getCompassPoint(mapMainData.specialpoin(), mapMainData.teams(), me, compass->rscId));
}

void ExploreView::setCompassProp(int kind)
{
    panel<ExploreCompassPanel>(compass_).setPropId(kind);
    drawExploreCompassPanel();
}

void ExploreView::isShowNextMapBtn()
{
    // What is left to enter decides, not what is left under fog.
    setNextMapBtnShow(ExploreMapDataProxy::getUnSearchPointCnt(mapMainData.activationmap()) <= portalThreshold);
}

void ExploreView::goNextMap()
{
    sltMapPanel_->setActive(true);
    compass_->child("SltPanel")->setActive(false);
    panel<ExploreSltMapPane>(sltMapPanel_)
        .setData(ExploreMapDataProxy::getMapLvlByNPCLvl(mapMainData.team().maxnpclevel()), mapMainData.maplevel());
}

void ExploreView::initMineDetailPanel()
{
    panel<ExploreMineDetailPanel>(mineDetailPanel_).initData(mapMainData.maplevel());
    // Runs on each call, so synNPCLvl brings the hint up again as well.
    ctl().invoke(uprisingHintDelay, [this] { ctl().showEasyGuide(); });
}

void ExploreView::synNPCLvl(int level)
{
    mapMainData.mutable_team()->set_npclevel(level);
    // This status also goes into the supply cost that ExploreSquRow reckons for a step.
    mapMainData.mutable_team()->set_npcstatus(1);
    initMineDetailPanel();
}

// Points into the map's own list, so changes through it are kept; do not hold it across a removal
// of teams.
ArcTeamMapData* ExploreView::findTeam(std::int64_t teamId)
{
    if (!mapDrawn_)
        return nullptr;
    for (ArcTeamMapData& team : *mapMainData.mutable_teams())
        if (team.teamid() == teamId)
            return &team;
    return nullptr;
}

// Applies a step to the bitmaps, the team list and the special points before anything is drawn.
// The team's record has to be in place before addPlayer, since the new tent looks itself up there.
void ExploreView::setSquDataAfterMove(const ArcTeamMapData& entry)
{
    const ArcMapPoinData& position = entry.position();
    ExploreMapDataProxy::setPointStatus(
        *mapMainData.mutable_activationmap(), position.x(), position.y(), position.status() != UnSearch ? 1 : 0);
    ExploreMapDataProxy::setShowAreaOfPoint(showSqurInfoList, position.x(), position.y());
    const bool isNew = ExploreMapDataProxy::setTeamData(*mapMainData.mutable_teams(), entry) == 1;
    ExploreMapDataProxy::setSpecialPointData(*mapMainData.mutable_specialpoin(), position);
    if (isNew)
        playersMgr.addPlayer({entry});
    isShowNextMapBtn();
    drawExploreCompassPanel();
    setSquShowAroundPoint(position.x(), position.y());
}

// Like the step above, but the activation map and the compass stay as they are. Mode is passed on
// to the special points, and 2 also drops the relic from wholeMapRscData, so that a unit filled
// later no longer shows it.
void ExploreView::setSquDataDiging(const ArcTeamMapData& entry, int mode)
{
    const ArcMapPoinData& position = entry.position();
    const bool isNew = ExploreMapDataProxy::setTeamData(*mapMainData.mutable_teams(), entry) == 1;
    ExploreMapDataProxy::setSpecialPointData(*mapMainData.mutable_specialpoin(), position, mode);
    if (mode == 2)
        removeWholeMapRscData({{position.x(), position.y()}});
    ExploreMapDataProxy::setShowAreaOfPoint(showSqurInfoList, position.x(), position.y());
    if (isNew)
        playersMgr.addPlayer({entry});
    isShowNextMapBtn();
    setSquShowAroundPoint(position.x(), position.y());
}

void ExploreView::setSquDataFromPushSpecialRsc(const ExplorePoints& points)
{
    client.viewUtil.showMsg(newRelicsMessage);
    std::vector<ExploreGift> gifts;
    for (const ArcMapPoinData& point : points) {
        ExploreMapDataProxy::setSpecialPointData(*mapMainData.mutable_specialpoin(), point, 1);
        gifts.push_back({point.x(), point.y(), point.giftid()});
    }
    isShowNextMapBtn();
    // Times are set before the relic table is rebuilt, because the table copies them; the squares
    // get their new ids last.
    proxy.setPointTime(mapMainData, gifts);
    initWholeMapRscData();
    mapUnitMgr.setSquGiftId(gifts);
}

void ExploreView::setSquShowAroundPoint(int x, int y)
{
    mapUnitMgr.showTarPosSqu(ExploreMapDataProxy::getShowPosList(x, y));
}

void ExploreView::removePlayer(std::int64_t teamId)
{
    auto& teams = *mapMainData.mutable_teams();
    const auto found = std::ranges::find_if(teams, [teamId](const auto& team) { return team.teamid() == teamId; });
    if (found != teams.end()) {
        // Copied because erase ends the life of the record, while its place is still needed to
        // clear the point there.
        const ArcMapPoinData position = found->position();
        teams.erase(found);
        ExploreMapDataProxy::removeSpecialPointData(*mapMainData.mutable_specialpoin(), position);
        removeWholeMapRscData({{position.x(), position.y()}});
    }
    // Done even if the team had no record, so a leftover tent goes too.
    mapUnitMgr.removePlayer(teamId);
    playersMgr.removePlayer(teamId);
}

void ExploreView::refreshSquShow(const std::vector<std::int64_t>& ids)
{
    std::vector<ExploreSquare> squares;
    // Ids without a team on the map are skipped.
    for (const std::int64_t id : ids)
        if (const ArcTeamMapData* team = findTeam(id))
            squares.push_back({team->position().x(), team->position().y()});
    mapUnitMgr.showTarPosSqu(squares);
}

void ExploreView::resetMap()
{
    // Stops Update until the next initData.
    preTime = -1;
    wholeMapRscData.clear();
    playersMgr.resetMap();
    mapUnitMgr.muInMemoryList.clear();
    mapDrawn_ = false;
}

void ExploreView::Update()
{
    if (preTime < 0)
        return;
    // Measured on the real clock, so the speed does not depend on the frame rate: from 10.0 to
    // 10.5, half a second is counted.
    const double now = client.host.clock.realtimeSinceStartup();
    const double delta = now - preTime;
    preTime = now;
    if (hasMap())
        countDown(delta);
    refill(delta);
}

// Takes the elapsed time off the teams on the controller's list and redraws their tents. A team
// with 0.3 seconds left and a step of 0.5 ends at -0.2 and lands in both lists: it stops ticking,
// yet its tent is drawn once more.
void ExploreView::countDown(double delta)
{
    std::vector<std::int64_t> changed;
    std::vector<std::int64_t> ended;
    for (const std::int64_t id : ctl().updatePlayerList) {
        ArcTeamMapData* team = findTeam(id);
        if (!team) {
            // Finished teams are gathered and taken off after the loop, because removing them here
            // would change the list being walked.
            ended.push_back(id);
            continue;
        }
        ArcMapPoinData& position = *team->mutable_position();
        position.set_second(position.second() - delta);
        changed.push_back(id);
        if (position.second() <= 0)
            ended.push_back(id);
    }
    if (!ended.empty())
        ctl().synUpdatePlayerList(ended, 1);
    if (!changed.empty())
        playersMgr.drawDigingRow(changed);
}

void ExploreView::refill(double delta)
{
    ArcTeamData* team = teamRecord();
    if (!team)
        return;
    const double period = proxy.getBuJiAddTime();
    if (team->supplysecond() < period)
        team->set_supplysecond(team->supplysecond() + delta);
    // With supply full the time stays at or above the period and stops growing, so the first
    // supply spent comes back on the next update.
    if (team->supplysecond() >= period && team->supply() < team->maxsupply()) {
        team->set_supplysecond(team->supplysecond() - period);
        team->set_supply(team->supply() + 1);
        drawMyPropRow();
    }
}

} // namespace annals

/*
 * Scripts for the panels around the map: supply, compass, relic chooser, uprising and map level.
 * They share the view's mapMainData, from which they read the team and the level. The compass
 * opens the chooser, whose pick leaves as a notification instead of a direct call back. The
 * uprising panel changes the team record only once the server has accepted a request, and the
 * level choice reopens the whole module after its reply.
 */
#include "Game/Explore/View/ExplorePanels.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/ExploreView.h"
#include "Game/Hero/Logic/FightCampControler.h"
#include "Host/Animation/Tweens.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace annals {

using namespace ExploreDefine;

namespace {

constexpr Color red{255, 0, 0, 255};
constexpr Color white{255, 255, 255, 255};
/// The tick sits in the chosen row's upper right corner.
constexpr Vec2 tickPlace{58, 52};

} // namespace

// The supply row.

ExploreMyPropRow::ExploreMyPropRow(Client& client, Ref<Node> gameObject)
    : Script(client, std::move(gameObject))
{
    child("ZhiYuan")->setActive(false);
    child("ZhiYuanInfo")->setActive(false);
    child("BuJiInfo/AddBuJi")->setActive(false);
}

void ExploreMyPropRow::setData(const ArcTeamData& team)
{
    showBuJi(team.supply(), team.maxsupply());
}

void ExploreMyPropRow::showBuJi(int current, int maximum)
{
    buJiInfoWord_->setText(fmt::format("{}/{}", current, maximum));
}

// The compass.

ExploreCompassPanel::ExploreCompassPanel(Client& client, Ref<Node> gameObject, ExploreView& view)
    : Script(client, std::move(gameObject))
    , rscId(explorePropMinId)
    , view_(view)
{
    setSltPropBtnLabel();
    onClick("sltPropBtn", [this] { openChooser(); });
}

// An id of 0 means no choice and falls back to explorePropMinId, so the label always has a kind to
// look up.
void ExploreCompassPanel::setPropId(int id)
{
    rscId = id == 0 ? explorePropMinId : id;
    setSltPropBtnLabel();
}

void ExploreCompassPanel::setSltPropBtnLabel()
{
    sltPropLabel_->setText(client.propDataProxy.getPropCfgById(rscId).getPropName());
}

// The arc cosine covers only 0 to 180 degrees, so the sign of dy picks the lower half. From (2,2),
// the square (3,3) gives 45, (2,5) gives 90 and (2,0) gives -90. Two equal squares give 0, which
// also avoids dividing by a zero length.
float ExploreCompassPanel::angleBetween(ExploreSquare from, ExploreSquare to)
{
    const double dx = double(to.x) - from.x;
    const double dy = double(to.y) - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return 0;
    const double degrees = std::acos(dx / length) * 180 / std::numbers::pi;
    return static_cast<float>(dy < 0 ? -degrees : degrees);
}

// A target x of -1 means that there is none. The turning is then started unless a step is already
// under way, so repeated calls don't stack up several chains.
void ExploreCompassPanel::drawPanel(ExploreSquare mine, ExploreSquare target)
{
    if (target.x == -1) {
        run = true;
        if (!isRunning)
            keepNiddleRunning(-1);
        return;
    }
    const float angle = angleBetween(mine, target);
    // A target found always stops the turning, even at the angle where the pointer last rested.
    if (angle == curVal && !run && !isRunning)
        return;
    // The angle is stored before the pointer gets there, so a repeated call with the same target
    // returns early.
    curVal = angle;
    run = false;
    client.host.tweens.stop(pointer_);
    // The pending step would have cleared isRunning at its end; once it is cancelled, the flag has
    // to be cleared by hand or the turning could not start again.
    step_.cancel();
    isRunning = false;
    client.host.tweens.rotateTo(pointer_, angle, {0.1f});
}

// Each step turns by 180 degrees and hands its flipped sign to the next, so the pointer swings to
// and fro. Started with -1 at 30 degrees, it goes to -150, then back to 30. The chain ends when
// run is false at the start of a step.
void ExploreCompassPanel::keepNiddleRunning(int direction)
{
    const int d = -direction;
    const float next = curVal - 180.f * static_cast<float>(d);
    if (!run || isRunning)
        return;
    isRunning = true;
    step_ = client.host.tweens.rotateTo(pointer_, next, {1.f}, whileOpen([this, next, d] {
        // Both values must be set before the next call, which returns at once while isRunning is
        // true and reckons its goal from curVal.
        isRunning = false;
        curVal = next;
        keepNiddleRunning(d);
    }));
}

void ExploreCompassPanel::openChooser()
{
    sltPanel_->setActive(true);
    // The chooser's script is bound at the first opening and found again later, so its rows
    // survive between openings.
    ExploreSelectPropPanel* chooser = sltPanel_->sourceObj<ExploreSelectPropPanel>();
    if (!chooser)
        chooser = &BindScript<ExploreSelectPropPanel>(client, sltPanel_, view_);
    chooser->showAllSltProps(rscId);
    // Closes the map level pane, so that the two choices are not open together.
    view_.gameObject->child("sltMapPanel")->setActive(false);
    client.viewUtil.sortLayerOrder(sltPanel_);
    advanceGuide(client);
}

// The relic chooser.

ExploreSelectPropPanel::ExploreSelectPropPanel(Client& client, Ref<Node> gameObject, ExploreView& view)
    : Script(client, std::move(gameObject))
    , view_(view)
{
    // The pattern takes index 0 with kind 0. Both lists grow together from here, and the kind at k
    // always belongs to the row at k + 1.
    condList.push_back(child("ScrollView/condContainer/CondBase"));
    rowKinds_.push_back(0);
    onClick("BtnExit", [this] { hidePanel(false); });
}

// Fills the rows from the kinds of the current map level, cloning only those still lacking. The
// tick is hidden first, so it stays hidden when the chosen kind is not among them; a choice of 0
// selects explorePropMinId.
void ExploreSelectPropPanel::showAllSltProps(int chosen)
{
    curSlt = chosen;
    const std::vector<int> kinds = view_.proxy.getMapRsrcs(view_.mapMainData.maplevel());
    iconCorrect_->setActive(false);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (condList.size() <= k + 1) {
            condList.push_back(cloneBeside(condList.front()));
            rowKinds_.push_back(0);
        }
        // Taken after the list has grown, since push_back can move the elements and leave an
        // earlier reference dangling.
        const Ref<Node>& row = condList[k + 1];
        row->setActive(true);
        row->setName(fmt::format("cond_{}", kinds[k]));
        row->child("Sprite/Label")
            ->require<Label>()
            ->setText(client.propDataProxy.getPropCfgById(kinds[k]).getPropName());
        row->child("Sprite/Icon")->require<Sprite>()->setSprite(std::to_string(kinds[k]));
        rowKinds_[k + 1] = kinds[k];
        if (kinds[k] == curSlt || (curSlt == 0 && kinds[k] == explorePropMinId)) {
            curSlt = kinds[k];
            markChosen(row);
        }
    }
    // Hides what a longer listing left over: with 2 kinds and 5 entries, rows 3 and 4 go. This
    // precedes the layout below.
    for (std::size_t k = kinds.size() + 1; k < condList.size(); ++k)
        condList[k]->setActive(false);
    condContainer_->require<Grid>()->reposition();
    child("ScrollView")->require<ScrollView>()->resetPosition();
    addListener();
}

// The handler keeps the index, not the kind, so it reads whatever rowKinds_ holds at the click.
// Index 0 is the pattern, which announces no kind but still closes the chooser.
void ExploreSelectPropPanel::addListener()
{
    for (std::size_t k = 0; k < condList.size(); ++k)
        onClick(condList[k], [this, k] {
            markChosen(condList[k]);
            if (k > 0)
                client.host.facade.sendNotification(MVCConst::EXPLORE_SLTPROPCHANGE, rowKinds_[k]);
            hidePanel(false);
            advanceGuide(client);
        });
}

// One tick serves all rows. It is hung first and placed second, as the place is relative to the
// row.
void ExploreSelectPropPanel::markChosen(const Ref<Node>& row)
{
    iconCorrect_->hangUnder(row);
    iconCorrect_->setPosition(tickPlace);
    iconCorrect_->setActive(true);
}

// The tick goes back to the container, so it doesn't stay attached to a row while the chooser is
// closed.
void ExploreSelectPropPanel::hidePanel(bool active)
{
    gameObject->setActive(active);
    iconCorrect_->hangUnder(condContainer_);
    iconCorrect_->setActive(false);
}

// The uprising panel.

ExploreMineDetailPanel::ExploreMineDetailPanel(Client& client, Ref<Node> gameObject, ExploreView& view)
    : Script(client, std::move(gameObject))
    , view_(view)
    , screen_(view.gameObject)
    , title_(screen_->child("TopInfo/UpBG/Title")->require<Label>())
    , mapName_(screen_->child("TopInfo/CommonUpBG/MapLvl/Name")->require<Label>())
    , mapLevel_(screen_->child("TopInfo/CommonUpBG/MapLvl/Lvl")->require<Label>())
    , qiyiTip_(screen_->child("MyPropRow/QiyiTip"))
    , supplyWord_(screen_->child("MyPropRow/BuJiInfo/BuJiInfoWord")->require<Label>())
{
    label("beatNPC/text")->setText("打击起义");
    label("resetNPC/text")->setText("招 安");
    label("myTeam/text")->setText("考古阵容");
    onClick(beatNPC_, [this] { beatNPCClick(); });
    onClick(resetNPC_, [this] { resetNPCClick(); });
    onClick(myTeam_, [this] { myTeamClick(); });
    // Hidden before the first drawing, because setNPCLvl can show the tip but never hides it.
    qiyiTip_->setActive(false);
    setNPCLvl();
}

// A reference into the view's own record, so changes made through it are seen by the tents too.
ArcTeamData& ExploreMineDetailPanel::team() const
{
    return *view_.mapMainData.mutable_team();
}

// Level 0 counts as 1.
void ExploreMineDetailPanel::initData(int mapLevel)
{
    mapLvlVal = mapLevel == 0 ? 1 : mapLevel;
    setNPCLvl();
}

// Level and status must both be above 0 for the uprising to count as active. Otherwise the buttons
// go, but the tip and the red supply word remain until calmSupplyRow is called.
void ExploreMineDetailPanel::setNPCLvl()
{
    const ArcTeamData& record = team();
    title_->setText(fmt::format("起义等级Lv.{}", record.npclevel()));
    mapName_->setText(view_.proxy.getMapNameByLvl(mapLvlVal));
    mapLevel_->setText(fmt::format("Lv.{}", mapLvlVal));
    const bool active = record.npclevel() > 0 && record.npcstatus() > 0;
    beatNPC_->setActive(active);
    resetNPC_->setActive(active);
    if (!active)
        return;
    qiyiTip_->setActive(true);
    supplyWord_->setGradient(red, red);
}

void ExploreMineDetailPanel::calmSupplyRow()
{
    qiyiTip_->setActive(false);
    supplyWord_->setGradient(white, white);
}

void ExploreMineDetailPanel::beatNPCClick()
{
    if (team().npclevel() <= 0)
        return client.viewUtil.showMsg("没有起义可以镇压");
    client.network.SendMoData<DefaultData>(
        ServerID::ExploreChallenge, {}, whileOpen([this](const DefaultData& reply) { pkNPCHandle(reply); }));
    // The row is calmed as soon as the request is sent; level and status wait for pkNPCHandle.
    calmSupplyRow();
}

// Success raises the level by one and clears the status: level 3 becomes 4, and with status 0
// setNPCLvl takes both buttons away.
void ExploreMineDetailPanel::pkNPCHandle(const DefaultData& reply)
{
    if (reply.code() != 0)
        return;
    team().set_npclevel(team().npclevel() + 1);
    team().set_npcstatus(0);
    setNPCLvl();
}

// Tests for an uprising, then for enough diamonds, and sends the request only from the
// confirmation.
void ExploreMineDetailPanel::resetNPCClick()
{
    if (team().npclevel() <= 0 || team().npcstatus() == 0)
        return client.viewUtil.showMsg("不需要招安");
    const int cost = ExploreMapDataProxy::getNPCResetCost();
    if (client.playerData.getMyDiamond() < cost)
        return client.viewUtil.showMsg("血钻不足");
    client.viewUtil.comCfmPanel(fmt::format("招安需要消耗血钻：{}", cost), whileOpen([this] {
        client.network.SendMoData<DefaultData>(
            ServerID::ExploreResetStandup, {}, whileOpen([this](const DefaultData& reply) { resetNPCHandle(reply); }));
    }));
}

// Unlike a won fight, this sets the level back to 1. The tent's effect is removed explicitly,
// because redrawing the tent only ever adds it.
void ExploreMineDetailPanel::resetNPCHandle(const DefaultData& reply)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    client.viewUtil.showMsg("招安成功");
    team().set_npclevel(1);
    team().set_npcstatus(0);
    setNPCLvl();
    calmSupplyRow();
    if (view_.playersMgr.myHero)
        view_.playersMgr.myHero.get()->removeQiYiAnmt();
}

void ExploreMineDetailPanel::myTeamClick()
{
    // Back on the formation screen returns to the map, which then asks for itself afresh.
    client.viewUtil.gotoView(ModuleName::FC, false, client.owned([&client = client] {
        // Captures the client, not this panel, as nothing of the panel is needed when the callback
        // runs.
        client.GetCtrl<FightCampControler>().setPreModuleName(std::string(nameOf(ModuleName::EXPLORE)));
    }));
}

// The map level choice.

ExploreSltMapPane::ExploreSltMapPane(Client& client, Ref<Node> gameObject, ExploreView& view)
    : Script(client, std::move(gameObject))
    , view_(view)
{
    baseBar_->setActive(false);
    onClick("closeBtn", [this] { this->gameObject->setActive(false); });
}

// The bounds must be set before showMapBar reads them. A levelCount of 10 gives bars 1 to 4, and 6
// or fewer gives none.
void ExploreSltMapPane::setData(int levelCount, int current)
{
    // Only the first four levels are offered.
    maxMapLvl = levelCount - 6;
    curLvl = current;
    showMapBar();
    gameObject->setActive(true);
}

void ExploreSltMapPane::showMapBar()
{
    for (const Ref<Node>& bar : barList) {
        // Moved out of the grid before being destroyed, so that the old bars take no places in the
        // layout below.
        bar->moveUnder(gameObject);
        bar->setActive(false);
        bar->destroy();
    }
    barList.clear();
    for (int level = 1; level <= maxMapLvl; ++level) {
        const Ref<Node> bar = cloneBeside(baseBar_);
        bar->setActive(true);
        bar->setName(std::to_string(level));
        bar->child("Label")->require<Label>()->setText(fmt::format("{}级地图", level));
        bar->child("sltBtn")->setActive(level == curLvl);
        // The level the player is on gets no click handler, so it can't be asked for again.
        if (level != view_.mapMainData.maplevel())
            onClick(bar, [this, level] { sltMap(level); });
        barList.push_back(bar);
    }
    grid_->require<Grid>()->reposition();
    child("ScrollView")->require<ScrollView>()->resetPosition();
}

void ExploreSltMapPane::sltMap(int level)
{
    // The module is closed and opened again only when the reply has come, while the pane itself
    // hides at once.
    client.network.SendMoData(ServerID::ExploreSltMap, {level}, whileOpen([this](const Session&) {
        client.viewManager.CloseModule(ModuleName::EXPLORE, false);
        client.viewUtil.gotoView(ModuleName::EXPLORE);
    }));
    gameObject->setActive(false);
}

} // namespace annals

/*
 * Draws one map square and turns a tap on it into a robbery, a step or a dig. A step runs from
 * clickSqu through sendMove to moveHandle, which stores the reply in the view's map data, redraws
 * the place reached and starts a dig if a relic lies there. The flags isMoving and isDiging on the
 * player's own tent hold back further taps while a request is under way. Squares are reused for
 * other places through setData, so replies find their square by position rather than through this
 * object.
 */
#include "Game/Explore/View/ExploreSquRow.h"

#include "Define/Numbers.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/MapUnitPanel.h"
#include "Host/Widgets/Sprite.h"

#include <fmt/format.h>

namespace annals {

using namespace ExploreDefine;
using namespace ExploreConstant;

namespace {

constexpr std::string_view diggingMessage = "正在挖掘中";
constexpr std::string_view cannotRobMessage = "不能掠夺该玩家的资源";
constexpr std::string_view shortOfSupplyMessage = "本次操作需要消耗补给：{}，补给不足！";
constexpr std::string_view takesTimeQuestion = "本次操作需要消耗时间：{}";
constexpr std::string_view moveRefusedMessage = "条件不满足，移动失败";
constexpr std::string_view digRefusedMessage = "条件不满足，挖掘失败";
constexpr double revealSeconds = const_moveTime - 0.2;
constexpr double lightSeconds = 2;
constexpr int lootLimit = 5;

// Gives 1 for a smaller y, 2 for a larger y, 3 for a smaller x and 4 for a larger x: from (3, 4),
// place (3, 3) is 1 and (4, 4) is 4. It fits neighbouring places; equal ones would give 2, which
// clickSqu rules out beforehand.
int directionTo(ExploreSquare from, ExploreSquare to)
{
    if (to.x == from.x)
        return to.y < from.y ? 1 : 2;
    return to.x < from.x ? 3 : 4;
}

} // namespace

ExploreSquRow::ExploreSquRow(Client& client, Ref<Node> gameObject, MapUnitPanel& mgr)
    : Script(client, std::move(gameObject))
    , mgr_(mgr)
{
    client.viewUtil.AddClickEvent(this->gameObject, whileOpen([this] { clickSqu(); }));
}

ExploreView& ExploreSquRow::view() const
{
    return mgr_.view;
}

void ExploreSquRow::setData(int state, int resource, ExploreSquare place, ExploreSquare local)
{
    status = state;
    rscId = resource;
    posVec = place;
    localPosVec = local;
    // An entered square is visible in any case. One not entered asks the view's list of visible
    // places, so it can be seen and still cost supply to enter.
    showStatus = state > 0 ? 1 : ExploreMapDataProxy::getPointStatus(view().showSqurInfoList, place.x, place.y);
}

// Seconds left on the first tent standing here. Without a tent the answer is 1, a positive value
// that lets drawSquare keep showing the relic.
double ExploreSquRow::checkPlayerRunTime() const
{
    const ExplorePlayerRow* row = view().playersMgr.rowAt(posVec.x, posVec.y);
    const ArcTeamMapData* record = row ? row->heroInfoData() : nullptr;
    return record ? record->position().second() : 1;
}

void ExploreSquRow::drawSquare()
{
    // A redraw ends the guide light, so its timer must go too, or it would draw the square a
    // second time.
    cleanLightCort();
    bg_->setSprite("alpha");
    bg_->node()->setActive(true);
    const bool relic = isRelic(rscId);
    if (status == UnSearch) {
        if (showStatus == 0) {
            bg_->setSprite("DanYuanGe");
            clearPropSqu();
        } else {
            const int cost = view().proxy.getRescSupply(view().mapMainData.mapid(), posVec, 0);
            // Supply cost picks the background and is held within 1 to maxSupply: a cost of 0 uses
            // squBG_1.
            bg_->setSprite(fmt::format("squBG_{}", std::clamp(cost, 1, maxSupply)));
            relic ? showPropSqu() : clearPropSqu();
        }
    } else {
        bg_->setSprite("mapBG");
        // On an entered square the relic stays visible until the countdown of the tent there
        // reaches zero.
        relic&& checkPlayerRunTime() > 0 ? showPropSqu() : clearPropSqu();
    }
    // Comes last because it overrides whatever was drawn above for a place outside the map.
    if (!isInsideMap(posVec.x, posVec.y)) {
        bg_->setSprite("boundSquBG");
        clearPropSqu();
    }
}

void ExploreSquRow::showPropSqu()
{
    // The relic picture is a smaller copy of the background node. It is made once and kept until
    // clearPropSqu; later calls change just its sprite.
    if (!propSqu_) {
        propSqu_ = bg_->node()->clone();
        propSqu_->setName("RowProp");
        propSqu_->hangUnder(gameObject);
        propSqu_->setPosition(bg_->node()->position());
        propSqu_->setScale(Vec2{0.7f, 0.7f});
    }
    propSqu_->require<Sprite>()->setSprite(std::to_string(rscId));
}

void ExploreSquRow::clearPropSqu()
{
    if (propSqu_)
        propSqu_->destroy();
    propSqu_ = {};
}

// Lifts the fog without touching status, so the square still has to be entered and paid for.
void ExploreSquRow::setShow()
{
    showStatus = 1;
    drawSquare();
}

void ExploreSquRow::setRsrcId(int resource)
{
    rscId = resource;
    drawSquare();
}

bool ExploreSquRow::isCanRob(const ArcTeamMapData& team)
{
    const int count = team.position().lootcount();
    // Both ends count: 1 and 5 pass, 0 and 6 do not.
    return count >= 1 && count <= lootLimit;
}

void ExploreSquRow::clickSqu()
{
    ExploreView& screen = view();
    ExplorePlayerRow* mine = screen.playersMgr.myHero.get();
    const ArcTeamMapData* own = mine ? mine->heroInfoData() : nullptr;
    if (!own)
        return;
    if (mine->isDiging)
        return client.viewUtil.showMsg(diggingMessage);
    if (mine->isMoving)
        return;

    // Other teams are checked before any step, so a tap on an occupied square robs or refuses and
    // never moves. This holds at any distance, as the one-step test comes later.
    for (const ArcTeamMapData& team : screen.mapMainData.teams()) {
        if (team.teamid() == own->teamid() || team.position().x() != posVec.x || team.position().y() != posVec.y)
            continue;
        if (!isCanRob(team))
            return client.viewUtil.showMsg(cannotRobMessage);
        return client.network.SendMoData(ServerID::ExploreRobResource, {team.teamid()});
    }

    const ExploreSquare from{own->position().x(), own->position().y()};
    if (from == posVec)
        return;
    // A place that is not exactly one step away, or lies outside the map, sends nothing; the
    // squares around are lit instead.
    if (stepsBetween(from, posVec) != 1 || !isInsideMap(posVec.x, posVec.y))
        return screen.mapUnitMgr.showAroundSqureLight();

    const int direction = directionTo(from, posVec);
    const auto [cost, digTime] = costOfEntering();
    // Supply equal to the cost is enough: 3 in hand pays for a cost of 3.
    if (cost > screen.mapMainData.team().supply())
        return client.viewUtil.showMsg(fmt::format(shortOfSupplyMessage, cost));
    if (digTime >= digCfmTime) {
        // digTime is in seconds and the formatter is given milliseconds: 90 becomes 90000.
        const std::string question =
            fmt::format(takesTimeQuestion, LogicUtil::getCountTimeStr(GetIntPart(digTime * 1000)));
        return client.viewUtil.comCfmPanel(question, whileOpen([this, direction] { sendMove(direction); }));
    }
    sendMove(direction);
}

std::pair<int, double> ExploreSquRow::costOfEntering() const
{
    // Entering a place already explored is free and asks for no time.
    if (status != UnSearch)
        return {0, 0};
    const ExploreView& screen = view();
    return {screen.proxy.getRescSupply(screen.mapMainData.mapid(), posVec, screen.mapMainData.team().npcstatus()),
        ExploreMapDataProxy::getRescTime(screen.mapMainData, posVec)};
}

void ExploreSquRow::sendMove(int direction)
{
    // The tent is looked up again because the time question may have stood open since the tap. The
    // cost is reckoned anew for the same reason.
    ExploreView& screen = view();
    ExplorePlayerRow* mine = screen.playersMgr.myHero.get();
    if (!mine)
        return;
    const int cost = costOfEntering().first;
    client.network.SendMoData<ArcMapPoinData>(ServerID::ExplorePlayersMove, {direction},
        whileOpen([this](const ArcMapPoinData& reply) { moveHandle(reply); }));
    mine->isMoving = true;
    ArcTeamData& team = *screen.mapMainData.mutable_team();
    team.set_supply(team.supply() - cost);
    screen.drawMyPropRow();
}

void ExploreSquRow::moveHandle(const ArcMapPoinData& reply)
{
    ExploreView& screen = view();
    ExplorePlayerRow* mine = screen.playersMgr.myHero.get();
    // The own tent or the map may be gone by the time the reply arrives.
    if (!mine || !screen.hasMap())
        return;
    if (reply.status() < 0) {
        mine->isMoving = false;
        return client.viewUtil.showMsg(moveRefusedMessage);
    }
    ArcMapPoinData record = reply;
    // The copy is marked as entered and takes its seconds from the time the map keeps for that
    // place. This is the record that moves the team and, on a new place with a relic, later starts
    // the dig display.
    record.set_status(Searched);
    record.set_second(ExploreMapDataProxy::getPointTime(screen.mapMainData.specialpoin(), {reply.x(), reply.y()}));
    ArcTeamMapData entry;
    entry.set_teamid(mine->teamId);
    *entry.mutable_position() = record;

    // The square that was tapped may show another place by now; the one at the place reached is wanted.
    const bool wasUnexplored =
        ExploreMapDataProxy::getPointStatus(screen.mapMainData.activationmap(), reply.x(), reply.y()) == 0;
    // Marks the place as explored in the activation map, so wasUnexplored has to be read before
    // this call.
    screen.setSquDataAfterMove(entry);
    const bool relic = isRelic(reply.giftid());
    ExploreControler& ctl = screen.ctl();
    const std::int64_t myId = mine->teamId;
    // Works on the panels in memory by place and holds that place by value, because the delayed
    // call below runs after reply has gone out of scope.
    const auto redrawReached = [&screen, at = ExploreSquare{reply.x(), reply.y()}](bool stopEffect) {
        for (const Ref<MapUnitPanel>& panel : screen.mapUnitMgr.muInMemoryList)
            if (ExploreSquRow* square = panel ? panel.get()->squareMgr.getMySquareByPos(at.x, at.y) : nullptr) {
                square->status = Searched;
                square->showStatus = 1;
                if (stopEffect)
                    square->cleanWangYuanJingAnmt();
                square->drawSquare();
            }
    };

    // A place explored earlier needs no reveal: the tent moves at once, and a relic is dug through
    // a request to the server.
    if (!wasUnexplored) {
        client.host.facade.sendNotification(MVCConst::EXPLORE_MOVEPLAYERS, std::vector{myId});
        redrawReached(false);
        // Cleared before digResource, which raises isDiging in its stead.
        mine->isMoving = false;
        if (relic)
            digResource();
        return;
    }
    for (const Ref<MapUnitPanel>& panel : screen.mapUnitMgr.muInMemoryList)
        if (ExploreSquRow* square = panel ? panel.get()->squareMgr.getMySquareByPos(reply.x(), reply.y()) : nullptr) {
            // The status changes now but drawSquare waits for the end of the reveal, so the old
            // picture stays under the effect.
            square->status = Searched;
            square->showWangYuanJingAnmt();
        }
    // The map cannot be dragged during the reveal; the delayed call below switches dragging on
    // again, so the two belong together.
    screen.setMapContainerSVEnabled(false);
    ctl.invoke(revealSeconds, [this, &screen, redrawReached, relic, record, myId] {
        client.host.facade.sendNotification(MVCConst::EXPLORE_MOVEPLAYERS, std::vector{myId});
        redrawReached(true);
        // Fetched afresh, since the own tent may have been removed during the wait.
        if (ExplorePlayerRow* own = screen.playersMgr.myHero.get())
            own->isMoving = false;
        screen.setMapContainerSVEnabled(true);
        if (relic)
            realDigHandle(record);
    });
}

// Starts the dig on a newly revealed place from the step's own record, without a further request.
// The record comes by value because its status is changed here.
void ExploreSquRow::realDigHandle(ArcMapPoinData record)
{
    ExploreView& screen = view();
    ExplorePlayerRow* mine = screen.playersMgr.myHero.get();
    if (!mine)
        return;
    record.set_status(Diging);
    mine->isDiging = false;
    startDigDisplay(record);
}

// Needs the player's own tent to exist; realDigHandle and digHandle both check for it before
// calling.
void ExploreSquRow::startDigDisplay(const ArcMapPoinData& position)
{
    ExploreView& screen = view();
    ExplorePlayerRow* mine = screen.playersMgr.myHero.get();
    ArcTeamMapData entry;
    entry.set_teamid(mine->teamId);
    *entry.mutable_position() = position;
    for (const Ref<MapUnitPanel>& panel : screen.mapUnitMgr.muInMemoryList)
        if (ExploreSquRow* square =
                panel ? panel.get()->squareMgr.getMySquareByPos(position.x(), position.y()) : nullptr)
            square->status = Diging;
    // Stored before the tent is updated, because the tent's record is the map's entry for its
    // team.
    screen.setSquDataDiging(entry);
    mine->showLuoYangchan();
    mine->showTime();
}

void ExploreSquRow::digResource()
{
    ExplorePlayerRow* mine = view().playersMgr.myHero.get();
    if (!mine)
        return;
    client.network.SendMoData<ArcMapPoinData>(
        ServerID::ExploreDigProps, {}, whileOpen([this](const ArcMapPoinData& reply) { digHandle(reply); }));
    // Until digHandle clears this, a tap answers with the digging message.
    mine->isDiging = true;
}

void ExploreSquRow::digHandle(const ArcMapPoinData& reply)
{
    ExplorePlayerRow* mine = view().playersMgr.myHero.get();
    if (!mine || !view().hasMap())
        return;
    mine->isDiging = false;
    if (reply.status() == -1) {
        endRefusedDig(*mine);
        return client.viewUtil.showMsg(digRefusedMessage);
    }
    startDigDisplay(reply);
}

void ExploreSquRow::endRefusedDig(ExplorePlayerRow& mine)
{
    // The tent counted down the relic's time from the step onto it; a refusal ends that countdown, which would
    // otherwise hold the map as if a dig were running.
    if (ArcTeamMapData* record = mine.heroInfoData()) {
        record->mutable_position()->set_second(0);
        record->mutable_position()->set_status(Searched);
    }
    // Mode 1 takes the team off the list that the view's countdown walks, as countDown itself does
    // for finished teams.
    view().ctl().synUpdatePlayerList({mine.teamId}, 1);
    mine.isDiging = false;
    mine.showLuoYangchan();
    mine.showTime();
}

void ExploreSquRow::showSqureLight()
{
    // A square with a tent on it is not lit.
    if (view().playersMgr.rowAt(posVec.x, posVec.y))
        return;
    bg_->setSprite("guideSqu");
    // Drops a light still running, whose timer would otherwise end the new one early; drawSquare
    // then brings back the proper picture after two seconds.
    cleanLightCort();
    lightCorut_ = after(lightSeconds, [this] { drawSquare(); });
    view().ctl().addToCortList(lightCorut_);
}

void ExploreSquRow::cleanLightCort()
{
    client.host.calls.cancelInvokeCall(lightCorut_);
    lightCorut_ = {};
}

void ExploreSquRow::showWangYuanJingAnmt()
{
    // Removes an earlier effect first, so a square carries one at most.
    cleanWangYuanJingAnmt();
    wangYuanJingAnmt_ = instantiate("Effects/Explore/Explore_LuoYangChanAnmt", gameObject);
    wangYuanJingAnmt_->setPosition({6, 0});
}

void ExploreSquRow::cleanWangYuanJingAnmt()
{
    if (wangYuanJingAnmt_)
        wangYuanJingAnmt_->destroy();
    wangYuanJingAnmt_ = {};
}

void ExploreSquRow::otherShowChange(ExplorePlayerRow& row, MapUnitPanel& panel, ExploreSquare unit)
{
    status = Searched;
    showWangYuanJingAnmt();
    // Tent and panel are held as references that can be tested when the delay ends, as either may
    // have gone by then.
    const Ref<ExplorePlayerRow> tent(&row);
    const Ref<MapUnitPanel> where(&panel);
    view().ctl().invoke(revealSeconds, [this, tent, where, unit] {
        cleanWangYuanJingAnmt();
        drawSquare();
        // A team that has left the map in the meantime is not drawn again.
        if (tent && where && tent.get()->heroInfoData())
            tent.get()->drawRow(*where.get(), unit);
    });
}

void ExploreSquRow::noteAfterGetRwd()
{
    // The id is saved before it is cleared: the redraw needs 0 to take the relic off the square,
    // while the item shown afterwards needs the old id.
    const int kept = rscId;
    status = Searched;
    rscId = 0;
    bg_->setSprite("mapBG");
    drawSquare();
    if (!isRelic(kept))
        return;
    const Ref<Node> item = instantiate("UI/ExplorePropItem", gameObject);
    BindScript<PropShowItem>(client, item, kept, 1).setNumText("");
    client.viewUtil.sortLayerOrder(item, LayerName::UI);
    client.viewUtil.showItem(item);
}

} // namespace annals

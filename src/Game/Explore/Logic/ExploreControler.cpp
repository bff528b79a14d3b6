/*
 * Stands between incoming notifications and the exploration view. Data that arrives without a
 * view, or without a map where one is needed, is dropped. Moves and digs go through
 * setPostionData, which changes squares at once and leaves to invoke whatever must wait for the
 * walk to end. Teams that have arrived join updatePlayerList, and the handles of delayed calls
 * gather in cortList, which is cancelled when the module closes.
 */
#include "Game/Explore/Logic/ExploreControler.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleCache.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExploreMapUnitMgr.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Records/Default.pb.h"

namespace annals {

using namespace ExploreDefine;

void ExploreControler::OnCreate(const Ref<Node>& obj, ModuleName name)
{
    updatePlayerList.clear();
    ModuleControler::OnCreate(obj, name);
    addUpdate();
}

void ExploreControler::OnDestroy()
{
    // Pending calls are cancelled before the base class tears the module down, since their actions
    // use the view.
    cleanCortList();
    updatePlayerList.clear();
    ModuleControler::OnDestroy();
}

void ExploreControler::callBaseData()
{
    client.network.ReqExploreCvt();
}

void ExploreControler::initViewData(const ArcTeamData& entrance)
{
    if (view)
        view->initData(entrance);
}

void ExploreControler::initViewData(const ArcMapMainData& map, int type)
{
    // A map that arrives after the module has closed is not drawn.
    if (!view)
        return;
    if (type == ExploreResetMapPanel)
        destroyOldMap();
    view->initData(map);
}

void ExploreControler::destroyOldMap()
{
    if (view)
        view->resetMap();
    // Runs even without a view: the listed ids belong to the old map and must not carry over to
    // the next one.
    resetMap();
}

ExploreSquare ExploreControler::getMyPos() const
{
    // Square (0, 0) is returned both without a view and without a record of the player's team, and
    // it is also a real square of the map.
    if (!view)
        return {};
    const ArcTeamMapData* mine = view->playersMgr.myRecord();
    return mine ? ExploreSquare{mine->position().x(), mine->position().y()} : ExploreSquare{};
}

void ExploreControler::synUpdatePlayerList(const std::vector<std::int64_t>& ids, int mode)
{
    if (mode == 0) {
        for (const std::int64_t id : ids)
            if (std::ranges::find(updatePlayerList, id) == updatePlayerList.end())
                updatePlayerList.push_back(id);
        return;
    }
    // With the player's team 7 and a list of {7, 9}, taking off {7, 9, 4} empties the list and
    // redraws 9 and 4. An id need not be listed to be redrawn, and the player's own team is not
    // redrawn here.
    std::vector<std::int64_t> others;
    for (const std::int64_t id : ids) {
        if (const auto found = std::ranges::find(updatePlayerList, id); found != updatePlayerList.end())
            updatePlayerList.erase(found);
        if (id != client.playerData.GetRoleTeamId())
            others.push_back(id);
    }
    if (view && !others.empty())
        view->refreshSquShow(others);
}

bool ExploreControler::isOnMap(std::int64_t teamId) const
{
    return view && view->findTeam(teamId) != nullptr;
}

void ExploreControler::setPostionData(const ArcTeamMapData& pushed, int mode)
{
    if (!view || !view->hasMap())
        return;
    // A copy, because the status is rewritten below and the delayed call needs its own record
    // after the pushed one is gone.
    ArcTeamMapData entry = pushed;
    const bool digging = entry.position().status() == Diging;
    if (!digging) {
        view->setSquDataAfterMove(entry);
    } else if (entry.teamid() == client.playerData.GetRoleTeamId()) {
        view->setSquDataDiging(entry);
    } else {
        // The other team walks there first and starts to dig once it has arrived.
        entry.mutable_position()->set_status(Searched);
        view->setSquDataAfterMove(entry);
        invoke(const_moveTime, [this, entry]() mutable {
            // A team that has left the map meanwhile does not come back as a ghost.
            if (!isOnMap(entry.teamid()))
                return;
            entry.mutable_position()->set_status(Diging);
            view->setSquDataDiging(entry, 2);
        });
    }
    if (mode != 0)
        return;
    // Mode 0 also moves the team's figure and, once the walk time is over, lists the team for the
    // countdown. The team is looked up again at that point, as it may have been removed during
    // those two seconds.
    view->mapUnitMgr.dealTarPlayers({entry}, 1);
    invoke(const_moveTime, [this, id = entry.teamid()] {
        if (isOnMap(id))
            synUpdatePlayerList({id});
    });
}

void ExploreControler::showEasyGuide()
{
    if (!view || !view->hasMap())
        return;
    const ArcTeamData& team = view->mapMainData.team();
    // Both the level and the status must be above zero before the guide is offered.
    if (team.npclevel() <= 0 || team.npcstatus() <= 0)
        return;
    if (client.simpleCache.getCacheVal(SimpleCache::simpleCacheExplore) != 0)
        return;
    // Marked as seen before the guide opens, so the cache check above stops every later call while
    // the value stands.
    client.simpleCache.setCache(SimpleCache::simpleCacheExplore, 1);
    client.viewUtil.showEasyGuide(ConstantNames::EasyGuide_Explore);
}

void ExploreControler::addToCortList(Pending handle)
{
    // Handles stay in the list after their calls have run, so the limit bounds its growth. At
    // 10000 entries one more is still added; the next call finds 10001, clears the list and leaves
    // just its own handle.
    if (cortList.size() > cortListLimit)
        cortList.clear();
    cortList.push_back(std::move(handle));
}

void ExploreControler::cleanCortList()
{
    for (const Pending& handle : cortList)
        client.host.calls.cancelInvokeCall(handle);
    cortList.clear();
}

void ExploreControler::invoke(double seconds, std::function<void()> action)
{
    // Guarded twice: whileOpen wraps the action, and the stored handle lets cleanCortList cancel
    // the call.
    addToCortList(client.host.calls.invokeCall(seconds, whileOpen(std::move(action))));
}

void ExploreControler::listNotificationInterests()
{
    handleNotification(MVCConst::INITDATA_EXPLORE, [this](const ArcTeamData& entrance) { initViewData(entrance); });
    handleNotification(MVCConst::EXPLORE_REMOVEPLAYER, [this](std::int64_t teamId) {
        if (view && view->hasMap())
            view->removePlayer(teamId);
    });
    handleNotification(MVCConst::EXPLORE_MOVEPLAYERS, [this](const std::vector<std::int64_t>& ids) {
        if (view && view->hasMap())
            view->mapUnitMgr.dealTarPlayers(ids);
    });
    handleNotification(MVCConst::EXPLORE_SYNPLAYERSDATA, [this](const PushArcMapPoinData& pushed) {
        // The push carries a team id and a position, so the other fields of this entry keep their
        // defaults. It goes on in mode 0, which includes the figure's walk.
        ArcTeamMapData entry;
        entry.set_teamid(pushed.teamid());
        *entry.mutable_position() = pushed.position();
        setPostionData(entry);
    });
    handleNotification(MVCConst::EXPLORE_SLTPROPCHANGE, [this](int kind) {
        if (view && view->hasMap())
            view->setCompassProp(kind);
    });
    handleNotification(MVCConst::EXPLORE_LASTFIVESQUARE, [this](const PushArcMapPoinEndData& pushed) {
        if (view && view->hasMap())
            view->setSquDataFromPushSpecialRsc(pushed.poins());
    });
    handleNotification(MVCConst::EXPLORE_NPCLVLCHANGE, [this](const DefaultData& level) {
        if (view && view->hasMap())
            view->synNPCLvl(level.code());
    });
    handleNotification(MVCConst::EXPLORE_RESETMAPCENTER, [this] {
        // The view and map are tested inside the delayed call, because either may have gone by the
        // time it runs.
        invoke(0.2, [this] {
            if (view && view->hasMap())
                view->mapUnitMgr.ctlCurSVPosToMidScreen();
        });
    });
}

} // namespace annals

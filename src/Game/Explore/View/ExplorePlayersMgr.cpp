/*
 * Keeps one tent row per team and finds rows by team id or by place. Rows are looked up through
 * the map's own records: heroInfoData gives null for a team that has left, and such a row is
 * skipped. Awake has to come before initData or addPlayer, since makeRow hangs tents under the
 * container and dereferences the view. Drawing goes unit by unit, either straight to the tent or
 * through the square's reveal.
 */
#include "Game/Explore/View/ExplorePlayersMgr.h"

#include "Game/Common/Data/PlayerData.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreDefine.h"
#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/ExploreSquRow.h"
#include "Game/Explore/View/ExploreView.h"
#include "Game/Explore/View/MapUnitPanel.h"
#include "Host/Services/Log.h"

namespace annals {

using namespace ExploreConstant;

ExplorePlayersMgr::ExplorePlayersMgr(Client& client)
    : client_(client)
{
}

void ExplorePlayersMgr::Awake(const Ref<Node>& container, ExploreView& view)
{
    container_ = container;
    view_ = &view;
}

void ExplorePlayersMgr::makeRow(std::int64_t teamId)
{
    const Ref<Node> tent = instantiate(client_, "UI/ExplorePlayer", container_);
    tent->setName("Player_" + std::to_string(teamId));
    tent->setActive(false);
    ExplorePlayerRow& row = BindScript<ExplorePlayerRow>(client_, tent, *view_, teamId);
    playersList.emplace_back(&row);
    if (row.isMine())
        myHero = Ref<ExplorePlayerRow>(&row);
}

void ExplorePlayersMgr::initData(const ExploreTeams& teams)
{
    // Clears the old tents and myHero first, so that the check below speaks for this map's teams
    // alone.
    resetMap();
    for (const ArcTeamMapData& team : teams)
        makeRow(team.teamid());
    if (!myHero)
        client_.host.log.error("宝藏-地图-没有当前玩家的信息");
}

void ExplorePlayersMgr::addPlayer(const std::vector<ArcTeamMapData>& records)
{
    // The list is searched anew for each record, so an id that comes twice in one batch still gets
    // one tent.
    for (const ArcTeamMapData& record : records)
        if (std::ranges::none_of(
                playersList, [&](const auto& row) { return row && row.get()->teamId == record.teamid(); }))
            makeRow(record.teamid());
}

void ExplorePlayersMgr::drawUnitPlayers(ExploreSquare unit, std::vector<Ref<ExplorePlayerRow>>& unitRows,
    MapUnitPanel& panel, const std::vector<std::int64_t>& ids, int kind)
{
    for (const Ref<ExplorePlayerRow>& row : playersList) {
        const ArcTeamMapData* record = row ? row.get()->heroInfoData() : nullptr;
        if (!record)
            continue;
        // An empty id list stands for every team.
        const bool listed = ids.empty() || std::ranges::find(ids, row.get()->teamId) != ids.end();
        const int x = record->position().x();
        const int y = record->position().y();
        // Whole-number division turns a place into its unit: with two squares to a side, place (5,
        // 2) lies in unit (2, 1).
        const bool inside = x / unitSquares == unit.x && y / unitSquares == unit.y;
        if (!listed || !inside)
            continue;
        ExploreSquRow* square = panel.squareMgr.getMySquareByPos(x, y);
        // A team that steps onto an unexplored square waits for the reveal. otherShowChange marks
        // the square Searched at once, so drawing it again meanwhile takes the plain path.
        const bool walkedOntoUnknown = kind == 1 && record->position().status() != ExploreDefine::Diging && square
            && square->status == ExploreDefine::UnSearch;
        if (walkedOntoUnknown)
            square->otherShowChange(*row.get(), panel, unit);
        else
            row.get()->drawRow(panel, unit);
        // Appended without clearing or a duplicate check; a tent whose drawing waits for the
        // reveal is listed too.
        unitRows.push_back(row);
    }
}

void ExplorePlayersMgr::drawDigingRow(const std::vector<std::int64_t>& ids)
{
    for (const Ref<ExplorePlayerRow>& row : playersList)
        if (row && (ids.empty() || std::ranges::find(ids, row.get()->teamId) != ids.end())) {
            row.get()->showLuoYangchan();
            row.get()->showTime();
        }
}

void ExplorePlayersMgr::removePlayer(std::int64_t teamId)
{
    const auto found =
        std::ranges::find_if(playersList, [teamId](const auto& row) { return row && row.get()->teamId == teamId; });
    if (found == playersList.end())
        return;
    // The copy keeps the row reachable after erase, which invalidates the iterator.
    const Ref<ExplorePlayerRow> row = *found;
    playersList.erase(found);
    row.get()->removeFromMap();
}

void ExplorePlayersMgr::resetMap()
{
    myHero = {};
    for (const Ref<ExplorePlayerRow>& row : playersList)
        if (row)
            row.get()->gameObject->destroy();
    playersList.clear();
}

const ArcTeamMapData* ExplorePlayersMgr::myRecord() const
{
    return myHero ? myHero.get()->heroInfoData() : nullptr;
}

// Where several teams share a place, the one met first wins.
ExplorePlayerRow* ExplorePlayersMgr::rowAt(int x, int y) const
{
    for (const Ref<ExplorePlayerRow>& row : playersList)
        if (const ArcTeamMapData* record = row ? row.get()->heroInfoData() : nullptr)
            if (record->position().x() == x && record->position().y() == y)
                return row.get();
    return nullptr;
}

} // namespace annals

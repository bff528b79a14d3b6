/*
 * Fills one recycled grid unit for the pair of coordinates kept in baseVec. A new place or a
 * redraw goes through drawMap, which has squareMgr draw the squares before the tents are drawn.
 */
#include "Game/Explore/View/MapUnitPanel.h"

#include "Game/Explore/View/ExplorePlayerRow.h"
#include "Game/Explore/View/ExploreView.h"

namespace annals {

MapUnitPanel::MapUnitPanel(Client& client, Ref<Node> gameObject, ExploreView& view, int idx)
    : Script(client, std::move(gameObject))
    , view(view)
    , squareMgr(client, *this)
    , idx(idx)
{
}

void MapUnitPanel::initData(int column, int row)
{
    baseVec = {column, row};
    drawMap();
}

void MapUnitPanel::drawMap()
{
    squareMgr.initData(baseVec);
    squareMgr.dealInfoList();
    squareMgr.drawPanel();
    dealNPCAndHeros();
}

void MapUnitPanel::dealNPCAndHeros(const std::vector<std::int64_t>& ids, int kind)
{
    const auto listed = [&ids](const Ref<ExplorePlayerRow>& row) {
        return ids.empty() || std::ranges::find(ids, row.get()->teamId) != ids.end();
    };
    // Null rows and the rows of the listed teams leave the list before drawUnitPlayers receives
    // it: with ids {7}, team 7 goes and team 9 stays.
    std::erase_if(curPlayersList, [&](const Ref<ExplorePlayerRow>& row) {
        if (!row)
            return true;
        if (!listed(row))
            return false;
        // A tent that another unit has drawn meanwhile stays where it is.
        if (row.get()->gameObject->parent() == gameObject)
            row.get()->SetGOActive(false);
        return true;
    });
    view.playersMgr.drawUnitPlayers(baseVec, curPlayersList, *this, ids, kind);
}

void MapUnitPanel::removePlayer(std::int64_t teamId)
{
    // Drops the reference without hiding or destroying the tent; a team that is not drawn here
    // changes nothing.
    const auto found =
        std::ranges::find_if(curPlayersList, [teamId](const auto& row) { return row && row.get()->teamId == teamId; });
    if (found != curPlayersList.end())
        curPlayersList.erase(found);
}

} // namespace annals

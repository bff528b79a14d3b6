/*
 * Fills the four squares of one map unit from the view's map data. initData sets the unit,
 * dealInfoList copies states and relics into infoList, and drawPanel passes them to the square
 * rows. They belong in that order, as drawPanel draws whatever infoList last held.
 */
#include "Game/Explore/View/ExploreSquareMgr.h"

#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/View/ExploreSquRow.h"
#include "Game/Explore/View/ExploreView.h"
#include "Game/Explore/View/MapUnitPanel.h"

namespace annals {

using namespace ExploreConstant;

ExploreSquareMgr::ExploreSquareMgr(Client& client, MapUnitPanel& panel)
    : client_(client)
    , panel_(panel)
{
}

void ExploreSquareMgr::dealInfoList()
{
    const ExploreView& view = panel_.view;
    for (int k = 0; k < 4; ++k) {
        // The remainder of k gives the column and its half the row: with two squares to a side,
        // unit (3, 1) and k = 3 give place (7, 3).
        const int x = baseVec.x * unitSquares + k % 2;
        const int y = baseVec.y * unitSquares + k / 2;
        const auto rsc = view.getPointRsc(x, y);
        infoList[k] = {
            ExploreMapDataProxy::getPointStatus(view.mapMainData.activationmap(), x, y), rsc ? rsc->giftId : 0};
    }
}

void ExploreSquareMgr::drawPanel()
{
    for (int k = 0; k < 4; ++k) {
        // Rows are bound on the first draw; later draws point the same rows at new places.
        if (std::ssize(squList) <= k) {
            const Ref<Node> square = panel_.gameObject->child(squareNames[k]);
            ExploreSquRow* row = square->sourceObj<ExploreSquRow>();
            if (!row)
                row = &BindScript<ExploreSquRow>(client_, square, panel_);
            squList.emplace_back(row);
        }
        const ExploreSquare local{k % 2, k / 2};
        const ExploreSquare place{baseVec.x * unitSquares + local.x, baseVec.y * unitSquares + local.y};
        squList[k].get()->setData(infoList[k].status, infoList[k].rscId, place, local);
        squList[k].get()->drawSquare();
    }
}

// Goes by the places of the last drawPanel; null when the place is not in this unit.
ExploreSquRow* ExploreSquareMgr::getMySquareByPos(int x, int y) const
{
    for (const Ref<ExploreSquRow>& row : squList)
        if (row && row.get()->posVec.x == x && row.get()->posVec.y == y)
            return row.get();
    return nullptr;
}

} // namespace annals

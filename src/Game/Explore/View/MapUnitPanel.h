#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Explore/View/ExploreSquareMgr.h"

namespace annals {

class ExplorePlayerRow;
class ExploreView;

/// One unit object of the recycling grid: the four squares and the tents of the place it shows now.
class MapUnitPanel final : public Script {
public:
    MapUnitPanel(Client& client, Ref<Node> gameObject, ExploreView& view, int idx);

    ExploreView& view;
    ExploreSquare baseVec;
    ExploreSquareMgr squareMgr;
    /// Tents drawn here; the unit only refers to them.
    std::vector<Ref<ExplorePlayerRow>> curPlayersList;
    int idx = 0;

    void initData(int column, int row);
    void drawMap();
    /// An empty list stands for every team.
    void dealNPCAndHeros(const std::vector<std::int64_t>& ids = {}, int kind = 0);
    void removePlayer(std::int64_t teamId);
};

} // namespace annals

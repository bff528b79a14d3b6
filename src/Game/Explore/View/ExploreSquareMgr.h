/*
 * Holds the squares of one map unit together with the copied state they are drawn from. Changing
 * the unit alone leaves the screen as it was until dealInfoList and drawPanel have run.
 */
#pragma once

#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Host/Base/Ref.h"

#include <array>
#include <vector>

namespace annals {

class Client;
class ExploreSquRow;
class MapUnitPanel;
class Node;

/// The four squares of a unit: bottom left, bottom right, top left, top right.
class ExploreSquareMgr {
public:
    // The index is column plus twice the row, as drawPanel counts.
    static constexpr std::array<std::string_view, 4> squareNames{
        "ExploreSquare", "ExploreSquare_1", "ExploreSquare_2", "ExploreSquare_3"};

    struct Info {
        int status = 0;
        // 0 where no relic is recorded.
        int rscId = 0;
    };

    ExploreSquareMgr(Client& client, MapUnitPanel& panel);

    ExploreSquare baseVec;
    // Empty until the first drawPanel.
    std::vector<Ref<ExploreSquRow>> squList;
    std::array<Info, 4> infoList{};

    void initData(ExploreSquare unit) { baseVec = unit; }
    void dealInfoList();
    void drawPanel();
    ExploreSquRow* getMySquareByPos(int x, int y) const;

private:
    Client& client_;
    MapUnitPanel& panel_;
};

} // namespace annals

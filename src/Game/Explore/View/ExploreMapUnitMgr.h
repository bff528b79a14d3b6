#pragma once

#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Host/Base/Geometry.h"
#include "Host/Base/Ref.h"

#include <vector>

namespace annals {

class Client;
class ExploreView;
class MapUnitPanel;
class Node;
class RecyclingGrid;

/// The map shown through a recycling grid of units, two by two squares each: the grid moves a unit that leaves the
/// view to the other side, and the unit then draws the squares and tents of its new place from the model.
class ExploreMapUnitMgr {
public:
    explicit ExploreMapUnitMgr(Client& client);

    std::vector<Ref<MapUnitPanel>> muInMemoryList;

    void Awake(const Ref<Node>& gridObject, ExploreView& view);
    void initPanel();
    /// Puts the view back at its home position, then centres it on the player's tent.
    void ctlCurSVPosToMidScreen();
    void setMyPosToMidScreen();

    void removePlayer(std::int64_t teamId);
    /// Draws the listed teams' tents again; kind 1 says that their records have just changed.
    void dealTarPlayers(const std::vector<std::int64_t>& ids, int kind = 0);
    void dealTarPlayers(const std::vector<ArcTeamMapData>& entries, int kind);
    void showTarPosSqu(const std::vector<ExploreSquare>& squares);
    void setSquGiftId(const std::vector<ExploreGift>& gifts);
    void showAroundSqureLight();
    MapUnitPanel* getMuPanelByGO(const Ref<Node>& object) const;

    /// The shift, in squares, that puts a place in the middle of a view of so many squares.
    static Vec2 centringShift(ExploreSquare place, float viewSquaresWide, float viewSquaresHigh);

private:
    void onItem(const Ref<Node>& item, int itemIndex, int column, int row);

    Client& client_;
    ExploreView* view_ = nullptr;
    Ref<Node> gridObject_;
    Ref<RecyclingGrid> grid_;
    Vec2 homePosition_;
    bool homeKnown_ = false;
};

} // namespace annals

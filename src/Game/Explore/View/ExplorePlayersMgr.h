#pragma once

#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Host/Base/Ref.h"

#include <vector>

namespace annals {

class Client;
class ExplorePlayerRow;
class ExploreView;
class MapUnitPanel;
class Node;

/// One tent for every team on the map, the player's own included.
class ExplorePlayersMgr {
public:
    explicit ExplorePlayersMgr(Client& client);

    /// In the order in which their teams were first met.
    std::vector<Ref<ExplorePlayerRow>> playersList;
    Ref<ExplorePlayerRow> myHero;

    void Awake(const Ref<Node>& container, ExploreView& view);
    void initData(const ExploreTeams& teams);
    void addPlayer(const std::vector<ArcTeamMapData>& records);
    /// Draws in one unit the tents that stand there, of every team or of the listed ones, and lists them for it.
    void drawUnitPlayers(ExploreSquare unit, std::vector<Ref<ExplorePlayerRow>>& unitRows, MapUnitPanel& panel,
        const std::vector<std::int64_t>& ids, int kind);
    void drawDigingRow(const std::vector<std::int64_t>& ids);
    void removePlayer(std::int64_t teamId);
    void resetMap();

    const ArcTeamMapData* myRecord() const;
    /// The first tent that stands on a place.
    ExplorePlayerRow* rowAt(int x, int y) const;

private:
    void makeRow(std::int64_t teamId);

    Client& client_;
    ExploreView* view_ = nullptr;
    Ref<Node> container_;
};

} // namespace annals

#pragma once

#include "Protocol/Records.h"
#include "Records/Archaeological.pb.h"
#include "Tables/Table.h"

#include <optional>
#include <string>
#include <vector>

namespace annals {

class Client;

/// A bitmap of the map: one row of 32 bits per y, where column x is bit 30 - x.
using ExploreBitmap = google::protobuf::RepeatedField<std::int32_t>;
using ExploreTeams = google::protobuf::RepeatedPtrField<ArcTeamMapData>;
using ExplorePoints = google::protobuf::RepeatedPtrField<ArcMapPoinData>;

struct ExploreSquare {
    int x = 0;
    int y = 0;

    bool operator==(const ExploreSquare&) const = default;
};

/// Steps along the rows and columns from one square to another, without overflowing at the ends of the numbers where
/// a server may place a square.
constexpr std::int64_t stepsBetween(ExploreSquare from, ExploreSquare to)
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

/// What the whole-map resource table keeps of a relic point.
struct ExploreRsc {
    int status = 0;
    int giftId = 0;
    double second = 0;
};

/// A relic newly placed on a square.
struct ExploreGift {
    int x = 0;
    int y = 0;
    int giftId = 0;
};

/// The rules of the exploration map, over the records handed in and the configuration. It keeps no map of its own.
class ExploreMapDataProxy {
public:
    explicit ExploreMapDataProxy(const Client& client);

    static int getPointStatus(const ExploreBitmap& bitmap, int x, int y);
    static void setPointStatus(ExploreBitmap& bitmap, int x, int y, int status);
    /// The squares at a walking distance of 1 or 2 that lie inside the map, in a fixed order.
    static std::vector<ExploreSquare> getShowPosList(int x, int y);
    static void setShowAreaOfPoint(ExploreBitmap& bitmap, int x, int y);
    /// Whether a square is out of the fog: explored itself, or next to an explored one.
    static int isCurPointShow(const ExploreBitmap& bitmap, int x, int y);
    static int getUnSearchPointCnt(const ExploreBitmap& bitmap);

    /// 0 when the team was on the list (its position is replaced), 1 when it was appended.
    static int setTeamData(ExploreTeams& teams, const ArcTeamMapData& entry);
    /// Mode 0 updates a listed point; 1 also appends a new one; 2 also removes a listed point without a gift.
    static void setSpecialPointData(ExplorePoints& points, const ArcMapPoinData& point, int mode = 0);
    static void removeSpecialPointData(ExplorePoints& points, const ArcMapPoinData& point);
    /// The nearest relic of a kind on which no team stands; x is -1 when there is none.
    static ExploreSquare getCompassPoint(
        const ExplorePoints& points, const ExploreTeams& teams, ExploreSquare mine, int kind);
    static double getRescTime(const ArcMapMainData& map, ExploreSquare square);
    static double getPointTime(const ExplorePoints& points, ExploreSquare square);

    std::string getMapNameByLvl(int level) const;
    /// The supply refill period in seconds.
    double getBuJiAddTime() const;
    /// The terrain's digit of a square; 0 for what the table does not say.
    int getTerrain(int mapId, ExploreSquare square) const;
    int getRescSupply(int mapId, ExploreSquare square, int npcStatus) const;
    int getPropJsonConfigSupply(int terrain) const;
    /// The relic kinds that a map's terrains can yield, each once, ascending.
    std::vector<int> getMapRsrcs(int mapLevel) const;
    /// The dig time of every relic on an unexplored square, and of the listed ones, from the table.
    void setPointTime(ArcMapMainData& map, const std::vector<ExploreGift>& listed = {}) const;
    std::optional<Row> getExplorePropCfg(int kind) const;

    static constexpr int getNPCResetCost() { return 100; }
    static constexpr int getMapLvlByNPCLvl(int /*highest*/) { return 10; }

private:
    const Table& maps_;
    const Table& props_;
    std::string refillPeriod_;
};

std::string squareKey(int x, int y);

} // namespace annals

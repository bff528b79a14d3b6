/*
 * Answers questions about the exploration map and edits the records that callers pass in. The
 * static functions work on the fog bitmap, the team list and the relic points; the others read the
 * map and prop tables taken from the configuration. Fog rules build on getPointStatus and
 * getShowPosList, while supply and relic kinds start from the terrain digits in a map's text.
 * Squares outside the map read as unexplored and writes to them are ignored, so callers may pass
 * server coordinates unchecked.
 */
#include "Game/Explore/Logic/ExploreMapDataProxy.h"

#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Explore/Logic/ExploreConstant.h"
#include "Game/Explore/Logic/ExploreDefine.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <utility>

namespace annals {
namespace {

using namespace ExploreConstant;

// The twelve offsets with |x| + |y| of 1 or 2, sorted by x and then y, which fixes the order of
// getShowPosList. The centre is absent, so callers treat the square itself separately.
constexpr ExploreSquare ring[] = {
    {-2, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -2}, {0, -1}, {0, 1}, {0, 2}, {1, -1}, {1, 0}, {1, 1}, {2, 0}};

std::int32_t maskOf(int x)
{
    // Column 0 is bit 30 and column 30 is bit 0. Callers keep x within 0 to 30; outside that the
    // shift would be undefined or miss the row's bits.
    return static_cast<std::int32_t>(std::uint32_t{1} << (30 - x));
}

bool standsOn(const ArcTeamMapData& team, int x, int y)
{
    return team.position().x() == x && team.position().y() == y;
}

ArcMapPoinData* pointAt(ExplorePoints& points, int x, int y)
{
    const auto found =
        std::ranges::find_if(points, [&](const auto& point) { return point.x() == x && point.y() == y; });
    return found == points.end() ? nullptr : &*found;
}

} // namespace

std::string squareKey(int x, int y)
{
    // The separator keeps squares apart: (1, 12) gives "1_12" and (11, 2) gives "11_2".
    return fmt::format("{}_{}", x, y);
}

// The tables are held by reference and must outlive this object; the refill period is copied once,
// here.
ExploreMapDataProxy::ExploreMapDataProxy(const Client& client)
    : maps_(client.config.getExploreMapData())
    , props_(client.config.getExplorePropData())
    , refillPeriod_(client.gameCfgDataProxy.getGameCfgDataByKey("Explore_BuJiAddTime"))
{
}

int ExploreMapDataProxy::getPointStatus(const ExploreBitmap& bitmap, int x, int y)
{
    // The border column 31 has no bit of its own.
    if (x < 0 || x >= mapColumns || y < 0 || y >= bitmap.size())
        return 0;
    const std::int32_t mask = maskOf(x);
    return (bitmap.Get(y) & mask) == mask ? 1 : 0;
}

void ExploreMapDataProxy::setPointStatus(ExploreBitmap& bitmap, int x, int y, int status)
{
    if (x < 0 || x >= mapColumns || y < 0 || y >= bitmap.size())
        return;
    const std::int32_t mask = maskOf(x);
    // A status of 1 sets the bit and any other value clears it.
    bitmap.Set(y, status == 1 ? (bitmap.Get(y) | mask) : (bitmap.Get(y) & ~mask));
}

std::vector<ExploreSquare> ExploreMapDataProxy::getShowPosList(int x, int y)
{
    std::vector<ExploreSquare> squares;
    for (const ExploreSquare offset : ring) {
        // Beside a square that the server places at the ends of the numbers, a neighbour is off the map too.
        const std::int64_t nx = std::int64_t{x} + offset.x;
        const std::int64_t ny = std::int64_t{y} + offset.y;
        if (std::in_range<int>(nx) && std::in_range<int>(ny) && isInsideMap(int(nx), int(ny)))
            squares.push_back({int(nx), int(ny)});
    }
    return squares;
}

void ExploreMapDataProxy::setShowAreaOfPoint(ExploreBitmap& bitmap, int x, int y)
{
    // Marks the squares around the point but not the point itself, whose bit stays as it was.
    for (const ExploreSquare square : getShowPosList(x, y))
        if (getPointStatus(bitmap, square.x, square.y) == 0)
            setPointStatus(bitmap, square.x, square.y, 1);
}

int ExploreMapDataProxy::isCurPointShow(const ExploreBitmap& bitmap, int x, int y)
{
    if (getPointStatus(bitmap, x, y) == 1)
        return 1;
    // Neighbours reach two steps out: an explored (7, 5) uncovers (5, 5), while (7, 6), three
    // steps away, does not.
    const auto around = getShowPosList(x, y);
    return std::ranges::any_of(around, [&](ExploreSquare square) { return getPointStatus(bitmap, square.x, square.y); })
        ? 1
        : 0;
}

int ExploreMapDataProxy::getUnSearchPointCnt(const ExploreBitmap& bitmap)
{
    // Counts over the rows present: 40 rows of zeros give 40 * 31 = 1240, but a bitmap without
    // rows gives 0.
    int count = 0;
    for (const std::int32_t row : bitmap)
        for (int x = 0; x < mapColumns; ++x)
            count += (row & maskOf(x)) == 0 ? 1 : 0;
    return count;
}

int ExploreMapDataProxy::setTeamData(ExploreTeams& teams, const ArcTeamMapData& entry)
{
    // For a listed team just the position is replaced, so an entry built from a move push, with
    // nothing but id and position, does not wipe the other fields.
    for (ArcTeamMapData& team : teams)
        if (team.teamid() == entry.teamid()) {
            *team.mutable_position() = entry.position();
            return 0;
        }
    *teams.Add() = entry;
    return 1;
}

void ExploreMapDataProxy::setSpecialPointData(ExplorePoints& points, const ArcMapPoinData& point, int mode)
{
    ArcMapPoinData* found = pointAt(points, point.x(), point.y());
    if (found) {
        found->set_status(point.status());
        found->set_giftid(point.giftid());
        found->set_second(point.second());
    }
    // A listed point has already been updated above. Mode 2 then drops it if the new gift id is 0,
    // and mode 1 appends a point that was not found. An unlisted point in mode 0 or 2 changes
    // nothing.
    if (mode == 2 && found && point.giftid() == 0)
        removeSpecialPointData(points, point);
    else if (mode == 1 && !found)
        *points.Add() = point;
}

void ExploreMapDataProxy::removeSpecialPointData(ExplorePoints& points, const ArcMapPoinData& point)
{
    const auto found = std::ranges::find_if(
        points, [&](const auto& listed) { return listed.x() == point.x() && listed.y() == point.y(); });
    if (found != points.end())
        points.erase(found);
}

ExploreSquare ExploreMapDataProxy::getCompassPoint(
    const ExplorePoints& points, const ExploreTeams& teams, ExploreSquare mine, int kind)
{
    std::optional<ExploreSquare> target;
    double nearest = 0;
    for (const ArcMapPoinData& point : points) {
        if (point.giftid() != kind)
            continue;
        // Squared in doubles: a point that the server places far off the map must not wrap round to near.
        const auto dx = double(std::int64_t{point.x()} - mine.x);
        const auto dy = double(std::int64_t{point.y()} - mine.y);
        const double distance = dx * dx + dy * dy;
        // A tie keeps the earlier point: from (10, 10), both (13, 14) and (15, 10) are at a
        // squared distance of 25, so the one listed first wins.
        if (target && distance >= nearest)
            continue;
        // Tested before the target is stored, so an occupied relic cannot shut out a free one
        // farther away. The player's own team counts too if it is in the list.
        if (std::ranges::any_of(teams, [&](const auto& team) { return standsOn(team, point.x(), point.y()); }))
            continue;
        target = ExploreSquare{point.x(), point.y()};
        nearest = distance;
    }
    return target.value_or(ExploreSquare{-1, 0});
}

double ExploreMapDataProxy::getRescTime(const ArcMapMainData& map, ExploreSquare square)
{
    return getPointTime(map.specialpoin(), square);
}

double ExploreMapDataProxy::getPointTime(const ExplorePoints& points, ExploreSquare square)
{
    for (const ArcMapPoinData& point : points)
        if (point.x() == square.x && point.y() == square.y)
            return point.second();
    // Also the answer for a square that is not listed, so 0 does not prove that a point exists.
    return 0;
}

std::string ExploreMapDataProxy::getMapNameByLvl(int level) const
{
    return maps_.row(level).text("#map_name");
}

double ExploreMapDataProxy::getBuJiAddTime() const
{
    const std::optional<double> period = parseNumber(refillPeriod_);
    // A configured 120 gives 121 seconds; text that is not a number falls back to 59 + 1 = 60.
    return period.value_or(59) + 1;
}

int ExploreMapDataProxy::getTerrain(int mapId, ExploreSquare square) const
{
    const std::string& text = maps_.row(mapId).text("map_poins");
    // The text runs column by column with 40 digits each, so (2, 5) is at 2 * 40 + 5 = 85. A
    // negative square may wrap to a huge index here, but the next line rejects it before the text
    // is read.
    const auto index = static_cast<std::size_t>(std::int64_t{square.x} * mapRows + square.y);
    if (square.x < 0 || square.y < 0 || index >= text.size() || text[index] < '0' || text[index] > '9')
        return 0;
    return text[index] - '0';
}

int ExploreMapDataProxy::getRescSupply(int mapId, ExploreSquare square, int npcStatus) const
{
    // Each status step doubles the supply: 3 at status 2 gives 12. The clamp keeps the shift from
    // being negative and caps the factor at 256.
    return getPropJsonConfigSupply(getTerrain(mapId, square)) << std::clamp(npcStatus, 0, 8);
}

int ExploreMapDataProxy::getPropJsonConfigSupply(int terrain) const
{
    const auto rows = props_.rows(terrain);
    // The terrain's first row speaks for all of its rows.
    return rows.empty() ? 0 : static_cast<int>(rows.front().integer("supply"));
}

std::vector<int> ExploreMapDataProxy::getMapRsrcs(int mapLevel) const
{
    std::vector<int> terrains;
    // Each digit is collected once, so a terrain's rows are read a single time however many
    // squares it covers.
    for (const char digit : maps_.row(mapLevel).text("map_poins"))
        if (digit >= '0' && digit <= '9' && std::ranges::find(terrains, digit - '0') == terrains.end())
            terrains.push_back(digit - '0');
    std::set<int> kinds;
    for (const int terrain : terrains)
        for (const Row& row : props_.rows(terrain))
            kinds.insert(static_cast<int>(row.integer("prop_id")));
    return {kinds.begin(), kinds.end()};
}

void ExploreMapDataProxy::setPointTime(ArcMapMainData& map, const std::vector<ExploreGift>& listed) const
{
    for (ArcMapPoinData& point : *map.mutable_specialpoin()) {
        const bool isListed = std::ranges::any_of(
            listed, [&](const ExploreGift& gift) { return gift.x == point.x() && gift.y == point.y(); });
        // An explored relic that is not listed keeps the seconds it already has. A point outside
        // the map reads as unexplored, so it does get the table's time.
        if (!isListed && getPointStatus(map.activationmap(), point.x(), point.y()) != 0)
            continue;
        if (const auto row = getExplorePropCfg(point.giftid()))
            if (const double seconds = row->real("prop_second"); seconds != 0)
                point.set_second(seconds);
    }
}

std::optional<Row> ExploreMapDataProxy::getExplorePropCfg(int kind) const
{
    // Terrains are walked in table order and the first match wins.
    for (const Table::Entry& terrain : props_.entries())
        for (const Row& row : terrain.rows)
            if (row.integer("prop_id") == kind)
                return row;
    return std::nullopt;
}

} // namespace annals

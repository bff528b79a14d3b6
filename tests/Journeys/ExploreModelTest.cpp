/*
 * Checks the rules of the exploration map as plain calculations on small hand-built messages:
 * which squares are explored or shown, where the compass aims, how far the view shifts, and how
 * relics and teams are merged into their lists. Those tests call static functions and need no
 * running game. The last fixture is a Journey: it has to play() first, and then builds a proxy on
 * its client whose methods read costs, kinds and dig times from the tables. The bitmap tests and
 * the table test share one layout, 40 integers for the rows with 31 columns packed into each.
 */
#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Game/Explore/View/ExploreMapUnitMgr.h"
#include "Game/Explore/View/ExplorePanels.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

#include <limits>

namespace annals {
namespace {

using testing::ElementsAreArray;
using Proxy = ExploreMapDataProxy;

// A map with nothing explored, 31 * 40 = 1240 squares. The rows have to exist before a square can
// be marked, because marking a square in a missing row changes nothing.
ExploreBitmap emptyMap()
{
    ExploreBitmap bitmap;
    bitmap.Resize(40, 0);
    return bitmap;
}

// Column x is bit 30 - x of its row, so column 0 is the highest bit used and column 30 the lowest.
// Row 5 starts with bits 30 and 0 set, which are columns 0 and 30, and the count drops from 1240
// to 1238.
TEST(ExploreBitmap, ColumnsAreTheLowThirtyOneBitsOfTheirRow)
{
    ExploreBitmap bitmap = emptyMap();
    bitmap.Set(5, (1 << 30) + 1);
    struct Case {
        int x, y, status;
    };
    for (const Case c : std::initializer_list<Case>{
             {0, 5, 1}, {30, 5, 1}, {1, 5, 0}, {29, 5, 0}, {31, 5, 0}, {0, 4, 0}, {0, 40, 0}, {-1, 5, 0}})
        EXPECT_EQ(Proxy::getPointStatus(bitmap, c.x, c.y), c.status) << c.x << "," << c.y;
    EXPECT_EQ(Proxy::getUnSearchPointCnt(bitmap), 31 * 40 - 2);

    Proxy::setPointStatus(bitmap, 30, 5, 2); // any status but 1 clears
    Proxy::setPointStatus(bitmap, 31, 0, 1); // the border has no bit
    Proxy::setPointStatus(bitmap, 0, 40, 1); // nor a row past the map
    Proxy::setPointStatus(bitmap, 30, 39, 1);
    // Column 30 was cleared, so only the bit of column 0 is left in row 5.
    EXPECT_EQ(bitmap.Get(5), 1 << 30);
    EXPECT_EQ(bitmap.Get(0), 0);
    // This pins the direction of the columns: marking x = 30 gives the value 1, bit 0. The
    // symmetric value in row 5 could not tell the two directions apart.
    EXPECT_EQ(bitmap.Get(39), 1);
    EXPECT_EQ(Proxy::getUnSearchPointCnt(emptyMap()), 1240);

    ExploreBitmap short_;
    short_.Resize(3, 0);
    Proxy::setPointStatus(short_, 0, 10, 1);
    EXPECT_EQ(Proxy::getPointStatus(short_, 0, 10), 0) << "a missing row reads as unexplored";
}

// The ring holds the squares at most two steps away, counted as |dx| + |dy|, without the centre.
// They come sorted by x and then by y, and the comparison depends on that order. An inner square
// has 12 of them, (1, 20) loses only (-1, 20) and keeps 11, and a corner keeps 5.
TEST(ExploreBitmap, TheRevealRingStaysInsideTheMap)
{
    struct Case {
        int x, y;
        std::vector<ExploreSquare> ring;
    };
    const std::vector<Case> cases{
        {0, 0, {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}},
        {30, 39, {{28, 39}, {29, 38}, {29, 39}, {30, 37}, {30, 38}}},
        {30, 0, {{28, 0}, {29, 0}, {29, 1}, {30, 1}, {30, 2}}},
        {0, 39, {{0, 37}, {0, 38}, {1, 38}, {1, 39}, {2, 39}}},
        {1, 20, {{0, 19}, {0, 20}, {0, 21}, {1, 18}, {1, 19}, {1, 21}, {1, 22}, {2, 19}, {2, 20}, {2, 21}, {3, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Proxy::getShowPosList(c.x, c.y), ElementsAreArray(c.ring)) << c.x << "," << c.y;
    EXPECT_EQ(Proxy::getShowPosList(15, 20).size(), 12u);
    // At the limits of int, adding or subtracting the two steps would overflow, so such a centre
    // has to give an empty list and not wrap round into the map.
    for (const int far : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
        EXPECT_THAT(Proxy::getShowPosList(far, far), IsEmpty()) << far;
}

// A square is shown when it or a square of its ring is explored. From (30, 39), the square (29,
// 38) is 1 + 1 = 2 steps away and shown, while (29, 37) is 1 + 2 = 3 away and stays in fog.
TEST(ExploreBitmap, FogLiftsWithinTwoStepsOfAnExploredSquare)
{
    ExploreBitmap bitmap = emptyMap();
    Proxy::setPointStatus(bitmap, 30, 39, 1);
    Proxy::setPointStatus(bitmap, 0, 0, 1);
    struct Case {
        int x, y, shown;
    };
    for (const Case c : std::initializer_list<Case>{{30, 39, 1}, {28, 39, 1}, {30, 37, 1}, {29, 38, 1}, {27, 39, 0},
             {29, 37, 0}, {2, 0, 1}, {1, 1, 1}, {0, 3, 0}, {2, 1, 0}, {31, 30, 0}})
        EXPECT_EQ(Proxy::isCurPointShow(bitmap, c.x, c.y), c.shown) << c.x << "," << c.y;

    ExploreBitmap shown = emptyMap();
    Proxy::setShowAreaOfPoint(shown, 0, 0);
    EXPECT_EQ(Proxy::getUnSearchPointCnt(shown), 1240 - 5) << "the ring, without its centre";
}

ArcMapPoinData point(int x, int y, int giftId)
{
    ArcMapPoinData made;
    made.set_x(x);
    made.set_y(y);
    made.set_giftid(giftId);
    return made;
}

// A relic counts only if it has the wanted kind and no team stands on its square. Of two equally
// near ones the first listed wins: (8, 5) and (2, 5) are both three steps from (5, 5). When none
// is left, the answer has x = -1.
TEST(ExploreCompass, AimsAtTheNearestFreeRelicOfItsKind)
{
    ExplorePoints points;
    *points.Add() = point(5, 8, 1042); // nearer, but of another kind
    *points.Add() = point(8, 5, 1041);
    *points.Add() = point(2, 5, 1041); // as near as the one before
    *points.Add() = point(5, 6, 1041); // nearest, under a tent
    ExploreTeams teams;
    teams.Add()->mutable_position()->CopyFrom(point(5, 6, 0));
    EXPECT_EQ(Proxy::getCompassPoint(points, teams, {5, 5}, 1041), (ExploreSquare{8, 5}));
    EXPECT_EQ(Proxy::getCompassPoint(points, teams, {5, 5}, 1043).x, -1);
    teams.Add()->mutable_position()->CopyFrom(point(8, 5, 0));
    teams.Add()->mutable_position()->CopyFrom(point(2, 5, 0));
    EXPECT_EQ(Proxy::getCompassPoint(points, teams, {5, 5}, 1041).x, -1) << "every relic of the kind is taken";

    // A relic far off the map, as a server may place one, is not near.
    constexpr int far = std::numeric_limits<int>::max();
    ExplorePoints farOff;
    for (const ArcMapPoinData& listed : {point(far, 5, 1041), point(-far - 1, far, 1041), point(6, 5, 1041)})
        *farOff.Add() = listed;
    EXPECT_EQ(Proxy::getCompassPoint(farOff, {}, {2, 5}, 1041), (ExploreSquare{6, 5}));
    farOff.RemoveLast();
    EXPECT_EQ(Proxy::getCompassPoint(farOff, {}, {2, 5}, 1041), (ExploreSquare{far, 5}));

    struct Angle {
        ExploreSquare from, to;
        float degrees;
    };
    // Angles are in degrees, with 0 towards larger x and 90 towards larger y, in the range -180 to
    // 180. The last case spans the whole range of int, so the difference has to be taken in a
    // wider type.
    for (const Angle a :
        std::initializer_list<Angle>{{{0, 0}, {0, 39}, 90}, {{0, 39}, {0, 38}, -90}, {{30, 0}, {0, 0}, 180},
            {{0, 0}, {30, 0}, 0}, {{0, 0}, {30, 30}, 45}, {{30, 39}, {29, 38}, -135}, {{-far - 1, 0}, {far, 0}, 0}})
        EXPECT_NEAR(ExploreCompassPanel::angleBetween(a.from, a.to), a.degrees, 1e-4);
}

// With 8 by 12 squares on screen, the shift is the place less half the screen, held between 0 and
// 31 - 8 = 23 across and 40 - 12 = 28 up. So (15, 20) gives (11, 14), while (3, 30) gives -1
// across, which becomes 0.
TEST(ExploreCentring, ShiftsTheViewNoFurtherThanTheMapsEdges)
{
    struct Case {
        ExploreSquare place;
        Vec2 shift;
    };
    for (const Case c : std::initializer_list<Case>{{{3, 30}, {0, 24}}, {{30, 39}, {23, 28}}, {{0, 0}, {0, 0}},
             {{15, 20}, {11, 14}}, {{30, 0}, {23, 0}}, {{0, 39}, {0, 28}}}) {
        const Vec2 shift = ExploreMapUnitMgr::centringShift(c.place, 8, 12);
        EXPECT_EQ(shift.x, c.shift.x) << c.place.x << "," << c.place.y;
        EXPECT_EQ(shift.y, c.shift.y) << c.place.x << "," << c.place.y;
    }
}

// A point is found by its square, not by its relic. An empty relic id in mode 2 removes it, which
// is why the point at (2, 2) moves up to index 0.
TEST(ExploreRelics, PointsAreUpdatedAddedOrDroppedByMode)
{
    ExplorePoints points;
    *points.Add() = point(1, 1, 1041);
    Proxy::setSpecialPointData(points, point(2, 2, 1042), 0);
    EXPECT_EQ(points.size(), 1) << "mode 0 adds nothing";
    Proxy::setSpecialPointData(points, point(2, 2, 1042), 1);
    EXPECT_EQ(points.size(), 2);
    Proxy::setSpecialPointData(points, point(1, 1, 1044), 2);
    EXPECT_EQ(points.Get(0).giftid(), 1044) << "mode 2 keeps a point that still holds a relic";
    Proxy::setSpecialPointData(points, point(1, 1, 0), 2);
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points.Get(0).x(), 2);

    ExploreTeams teams;
    ArcTeamMapData team;
    team.set_teamid(7);
    // The result tells whether the team was new: 1 when it was added, 0 when the entry with the
    // same id was overwritten in place.
    EXPECT_EQ(Proxy::setTeamData(teams, team), 1);
    team.mutable_position()->set_x(3);
    EXPECT_EQ(Proxy::setTeamData(teams, team), 0);
    EXPECT_EQ(teams.Get(0).position().x(), 3);
}

using ExploreTables = Journey;

TEST_F(ExploreTables, CostsKindsAndDigTimesComeFromTheTables)
{
    play();
    const Proxy proxy(client());
    EXPECT_EQ(proxy.getBuJiAddTime(), 60);
    EXPECT_EQ(proxy.getMapNameByLvl(1), "中原故地");
    EXPECT_EQ(proxy.getMapNameByLvl(9), "");

    // The first map yields the first relic; every map yields kinds of the relic range only.
    for (int level = 1; level <= 4; ++level) {
        const std::vector<int> kinds = proxy.getMapRsrcs(level);
        EXPECT_TRUE(std::ranges::is_sorted(kinds));
        EXPECT_TRUE(std::ranges::all_of(kinds, [](int kind) { return kind >= 1041 && kind <= 1055; }));
    }
    EXPECT_EQ(proxy.getMapRsrcs(1).front(), 1041);

    // Dig times run both below and beyond the time that asks first.
    std::vector<double> seconds;
    for (int kind = 1041; kind <= 1055; ++kind)
        seconds.push_back(proxy.getExplorePropCfg(kind)->real("prop_second"));
    EXPECT_TRUE(std::ranges::any_of(seconds, [](double s) { return s < 300; }));
    EXPECT_TRUE(std::ranges::any_of(seconds, [](double s) { return s >= 300; }));

    // Only the 31 real columns have a terrain value. The cost of a square is that value, and the
    // last argument of getRescSupply is the uprising state, 0 or 1.
    for (int x = 0; x < 31; ++x) {
        const int terrain = proxy.getTerrain(1, {x, 7});
        EXPECT_EQ(proxy.getRescSupply(1, {x, 7}, 0), terrain);
        EXPECT_EQ(proxy.getRescSupply(1, {x, 7}, 1), 2 * terrain) << "an uprising doubles the cost";
    }
    EXPECT_EQ(proxy.getTerrain(1, {31, 0}), 0) << "past the end of the text";
    EXPECT_EQ(proxy.getRescSupply(99, {0, 0}, 0), 0) << "a map without a row";

    ArcMapMainData map;
    map.mutable_activationmap()->Resize(40, 0);
    *map.add_specialpoin() = point(0, 0, 1041);
    *map.add_specialpoin() = point(1, 0, 1055);
    // Three seconds stand for time already partly used up, so that a reset to the whole time can
    // be told from a time that was kept.
    map.mutable_specialpoin(0)->set_second(3);
    map.mutable_specialpoin(1)->set_second(3);
    Proxy::setPointStatus(*map.mutable_activationmap(), 1, 0, 1);
    proxy.setPointTime(map);
    EXPECT_EQ(map.specialpoin(0).second(), seconds.front()) << "an unexplored relic takes its whole time";
    EXPECT_EQ(map.specialpoin(1).second(), 3) << "an explored one keeps the time left";
    // Naming a relic in the second argument resets it to its whole time although its square is
    // explored.
    proxy.setPointTime(map, {{1, 0, 1055}});
    EXPECT_EQ(map.specialpoin(1).second(), seconds.back());
}

} // namespace
} // namespace annals

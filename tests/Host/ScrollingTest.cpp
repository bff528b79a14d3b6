/*
 * Drives the scrolling and layout widgets with simulated drags, wheel turns and passing frames,
 * then reads positions or asks what lies under a point. Scrolling moves the view's own node, so
 * its position tells how far a list has gone: y grows as the list moves up, x falls as a strip
 * moves left. A grid lays itself out on its first frame and after that when reposition() is
 * called, which is why many tests wait a frame before they look. Expected values follow from the
 * sizes written in each test's markup.
 */
#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/DragScroll.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Pager.h"
#include "Host/Widgets/RecyclingGrid.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"
#include "support/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace annals {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Ten rows of 100 in a view 300 high leave 700 to scroll, so the view rests between 0 and 700. The
// repeat counts from 1, so the names run from Row1 to Row10.
constexpr std::string_view tenRows =
    R"(<ScrollView w="400" h="300"><Grid name="Grid" direction="vertical" cell="400 100">
    <Repeat count="10"><Collider name="Row${i}" w="400" h="100"/></Repeat></Grid></ScrollView>)";

class ScrollingTest : public Stage {
protected:
    /// A drag from the centre over six frames; the finger rests for a while before it lifts, unless it flicks.
    void drag(Vec2 distance, bool flick = false)
    {
        scene.input.pointerDown({});
        for (int step = 1; step <= 6; ++step) {
            scene.input.pointerMove(distance * static_cast<float>(step) / 6);
            wait();
        }
        // The rest lets the finger's speed die away, so the release leaves the list where the drag
        // put it; a flick keeps the speed.
        wait(flick ? 0 : 0.5f);
        scene.input.pointerUp(distance);
    }

    std::string nameAt(Vec2 place) const { return scene.hitTest(place)->name(); }
};

TEST_F(ScrollingTest, AGridLaysOutOnItsFirstFrameAndWhenAsked)
{
    const Ref<Node> root = show(R"(<Grid w="0" h="0" columns="2" cell="100 50">
        <Node name="A" w="9" h="9"/><Node name="B" w="9" h="9" active="false"/><Node name="C" w="9" h="9"/></Grid>)");
    const Ref<Node> last = root->child("C");
    EXPECT_EQ(last->position(), Vec2{});
    wait();
    EXPECT_EQ(last->position(), (Vec2{50, -25}));

    // The inactive B took no cell so far and C had the second. Counting B moves C to the first
    // column of the second row, but only once reposition() is called; a passing frame is not
    // enough.
    root->get<Grid>()->hideInactive = false;
    wait();
    EXPECT_EQ(last->position(), (Vec2{50, -25}));
    root->get<Grid>()->reposition();
    EXPECT_EQ(last->position(), (Vec2{-50, -75}));
}

TEST_F(ScrollingTest, SpreadRowsShareATallGridUpToTheirLimitAndNeverShrink)
{
    struct Case {
        int children;
        float rowHeight;
    };
    // 400 high, cells 50 high that may grow to 100: two rows grow to the limit, five share it, ten keep their cells.
    for (const auto& [children, rowHeight] : {Case{3, 100}, Case{10, 80}, Case{20, 50}}) {
        const Ref<Node> root = show(fmt::format(
            R"(<Grid w="200" h="400" columns="2" cell="100 50" spread="2"><Repeat count="{}"><Node w="9" h="9"/></Repeat></Grid>)",
            children));
        wait();
        // Rounds up, so a half-empty last row counts. Five rows share 400 and get 80 each, which
        // puts the last at 200 - 80 * 4.5 = -160. Ten would get 40, less than a cell, so they keep
        // 50 and run over.
        const int rows = (children + 1) / 2;
        EXPECT_EQ(root->children().back()->position().y, 200 - rowHeight * (float(rows) - 0.5f)) << children;
        root->destroy();
    }
}

TEST_F(ScrollingTest, AFrameHugsAShortListDownToItsLeastAndGrowsBackWithIt)
{
    // The list lies 20 below the frame's top and 60 above its bottom; rows are 100 high.
    constexpr std::string_view dialog = R"(<Node><Node name="Frame" top="100" bottom="100" with="Hug" hug="List/View"
        least="150" fade="List/Fade"><Node name="List" top="20" bottom="60"><ScrollView name="View" fill="0">
        <Node name="Panel"><Grid name="Grid" columns="1" cell="200 100" fill="0"><Repeat count="{}"><Collider
        name="Row${{i}}" w="200" h="100"/></Repeat></Grid></Node></ScrollView><Node name="Fade" bottom="0" h="40"/>
        </Node></Node></Node>)";
    struct Case {
        int rows;
        float height; // of the frame
    };
    const float screen = scene.screenSize().y;
    // The frame is as high as its rows plus the 80 around the list: no rows give 80, raised to the
    // least of 150, and three give 380. Fifty would need 5080, so the frame stops at the height
    // its anchors allow, and only then does the fade show.
    for (const auto& [rows, height] : {Case{0, 150}, Case{1, 180}, Case{3, 380}, Case{50, screen - 200}}) {
        const Ref<Node> root = show(fmt::format(dialog, rows));
        wait();
        const Ref<Node> frame = root->child("Frame");
        EXPECT_NEAR(frame->size().y, height, 0.5f) << rows;
        EXPECT_NEAR(frame->rect().moved(frame->position()).top, screen / 2 - 100, 0.5f) << rows;
        EXPECT_EQ(frame->child("List/Fade")->activeSelf(), rows == 50) << rows;
        root->destroy();
    }

    const Ref<Node> root = show(fmt::format(dialog, 3));
    wait();
    const Ref<Node> grid = root->child("Frame/List/View/Panel/Grid");
    grid->child("Row3")->setActive(false);
    grid->get<Grid>()->reposition();
    wait();
    EXPECT_NEAR(root->child("Frame")->size().y, 280, 0.5f);
    // Three copies join Row1 and Row2, while the hidden Row3 takes no cell: five rows make 500 +
    // 80.
    for (int row = 3; row < 6; ++row)
        grid->child("Row1")->clone()->moveUnder(grid);
    grid->get<Grid>()->reposition();
    wait();
    EXPECT_NEAR(root->child("Frame")->size().y, 580, 0.5f);

    // Of two lists, the one that shows counts.
    const Ref<Node> two = show(R"(<Node><Node name="Frame" top="100" bottom="100" with="Hug" hug="A B"><ScrollView
        name="A" fill="0" active="false"><Grid columns="1" cell="200 100"><Collider w="9" h="100"/></Grid></ScrollView>
        <ScrollView name="B" fill="0"><Grid columns="1" cell="200 100"><Repeat count="2"><Collider w="9" h="100"/>
        </Repeat></Grid></ScrollView></Node></Node>)");
    wait();
    EXPECT_NEAR(two->child("Frame")->size().y, 200, 0.5f);
}

TEST_F(ScrollingTest, AScrollBarShowsHowMuchOfTheListIsInSightAndWhere)
{
    // A 300-high view beside a 200-high groove; the thumb is never shorter than 24.
    constexpr std::string_view list = R"(<Node w="500" h="300"><ScrollView name="View" w="400" h="300"><Grid
        name="Grid" direction="vertical" cell="400 100"><Repeat count="{}"><Collider w="400" h="100"/></Repeat></Grid>
        </ScrollView><ScrollBar name="Bar" view="View" x="220" w="12" h="200"><Sprite name="BG" sprite="white" fill="0"/>
        <Sprite name="FG" sprite="white"/></ScrollBar></Node>)";
    struct Case {
        int rows;
        float length; // of the thumb
    };
    // The thumb has the share of the groove that the view has of the list: 200 * 300 / 1000 = 60
    // for ten rows. A hundred rows would make it 6, so the least of 24 applies.
    for (const auto& [rows, length] : {Case{3, 200}, Case{10, 60}, Case{100, 24}}) {
        const Ref<Node> root = show(fmt::format(list, rows));
        wait();
        const Ref<Node> thumb = root->child("Bar/FG");
        // A list that shows whole has no bar.
        EXPECT_EQ(thumb->activeSelf(), rows > 3) << rows;
        EXPECT_EQ(root->child("Bar/BG")->activeSelf(), rows > 3) << rows;
        const auto along = [&thumb] { return thumb->rect().moved(thumb->position()); };
        EXPECT_NEAR(along().height(), length, 0.5f) << rows;
        EXPECT_NEAR(along().top, 100, 0.5f) << rows;
        EXPECT_EQ(along().width(), 12) << rows;

        root->child("View")->get<ScrollView>()->scrollToEnd();
        wait();
        EXPECT_NEAR(along().bottom, -100, 0.5f) << rows;
        EXPECT_NEAR(along().height(), length, 0.5f) << rows;
        root->destroy();
    }

    // Half way down a list three times the view's height, the thumb is in the middle of its groove.
    const Ref<Node> root = show(fmt::format(list, 9));
    root->child("View")->get<ScrollView>()->moveRelative({0, 300});
    wait();
    const Ref<Node> thumb = root->child("Bar/FG");
    EXPECT_NEAR(thumb->rect().moved(thumb->position()).centre().y, 0, 0.5f);
}

TEST_F(ScrollingTest, StretchedChildrenFollowTheirRowsLessTheGap)
{
    // 400 high, cells 50 high that may grow to 100 or shrink to 25: two rows, five and ten.
    struct Case {
        int children;
        float height;
        float scale;
    };
    // Five rows of 80 less the gap of 4 give 76. Ten rows get only 40 each, below the cell of 50:
    // the child is then sized for the whole cell, 50 - 4 = 46, and scaled by 40 / 50 = 0.8.
    for (const auto& [children, height, scale] : {Case{3, 96, 1}, Case{10, 76, 1}, Case{20, 46, 0.8f}}) {
        const Ref<Node> root = show(fmt::format(R"(<Grid w="200" h="400" columns="2" cell="100 50" spread="2"
            shrink="0.5" stretch="4"><Repeat count="{}"><Sprite sprite="white" w="90" h="9"/></Repeat></Grid>)",
            children));
        wait();
        const Ref<Node> last = root->children().back();
        EXPECT_EQ(last->size(), (Vec2{90, height})) << children;
        EXPECT_EQ(last->scale().y, scale) << children;
        root->destroy();
    }
}

TEST_F(ScrollingTest, ShrinkingRowsScaleTheirChildrenDownToTheirLimitAndNoFurther)
{
    struct Case {
        int children;
        float rowHeight;
    };
    // 400 high, cells 100 high that may shrink to 50 and grow to 150: four rows keep their cells, five shrink to 80,
    // ten to the limit, and one grows to its own.
    for (const auto& [children, rowHeight] : {Case{8, 100}, Case{10, 80}, Case{20, 50}, Case{2, 150}}) {
        const Ref<Node> root = show(fmt::format(
            R"(<Grid w="200" h="400" columns="2" cell="100 100" shrink="0.5" spread="1.5"><Repeat count="{}"><Node w="90" h="90"/></Repeat></Grid>)",
            children));
        wait();
        const int rows = (children + 1) / 2;
        const Ref<Node> last = root->children().back();
        EXPECT_EQ(last->position().y, 200 - rowHeight * (float(rows) - 0.5f)) << children;
        // Children are scaled down with their rows but never up: in a row of 80 a child of 90
        // shows 72 high, in one of 50 it shows 45, and in one of 150 it keeps its 90.
        EXPECT_FLOAT_EQ(last->worldRect().height(), 90 * std::min(1.f, rowHeight / 100)) << children;
        root->destroy();
    }
}

TEST_F(ScrollingTest, ADragScrollsInsteadOfClickingAndClippedRowsTakeNoTaps)
{
    const Ref<Node> view = show(tenRows);
    std::string tapped;
    for (const Ref<Node>& row : view->child("Grid")->children())
        row->get<Collider>()->setClick(owned([&, row] { tapped += row->name(); }));
    wait();

    drag({40, 200});
    wait(1);
    EXPECT_EQ(tapped, "");
    // The view ends at 150 and -150, so these two touches must not reach the rows clipped away
    // there. The third lies 150 + 200 = 350 below the top of the list, in Row4.
    touch({0, 200});
    touch({0, -200});
    touch({});
    EXPECT_EQ(tapped, "Row4");
    EXPECT_EQ(view->position().x, 0);
}

TEST_F(ScrollingTest, ComesToRestWithinItsContent)
{
    const Ref<Node> view = show(tenRows);
    wait();
    drag({0, -200});
    // Past its start the list follows the finger only in part, so a drag of 200 moves it less than
    // 150, and it springs back once let go.
    EXPECT_LT(view->position().y, -20);
    EXPECT_GT(view->position().y, -150);
    wait(2);
    EXPECT_NEAR(view->position().y, 0, 0.01);

    drag({0, 300}, true);
    wait(3);
    EXPECT_NEAR(view->position().y, 700, 0.01);

    scene.input.wheel({}, {0, 1});
    wait(1);
    EXPECT_LT(view->position().y, 650);
    scene.input.wheel({}, {0, -50});
    wait(1);
    EXPECT_NEAR(view->position().y, 700, 0.01);

    // Ends only because destroy() lowers the child count at once. Two rows are shorter than the
    // view, so the list has to return to its start.
    while (view->child("Grid")->childCount() > 2)
        view->child("Grid")->childAt(0)->destroy();
    view->child("Grid")->get<Grid>()->reposition();
    wait(2);
    EXPECT_NEAR(view->position().y, 0, 0.01);
}

TEST_F(ScrollingTest, TheGameMovesItWithoutWaitingForTheLayout)
{
    const Ref<Node> node = show(tenRows);
    const auto view = node->get<ScrollView>();
    view->moveRelative({0, 300});
    wait(1);
    EXPECT_EQ(nameAt({}), "Row5");

    // Row8 ends at 800, so the view goes to 500, just far enough to bring it in at the bottom.
    // Row7 is then wholly in sight, and revealing it moves nothing.
    view->reveal(node->child("Grid/Row8"));
    EXPECT_EQ(nameAt({0, -140}), "Row8");
    view->reveal(node->child("Grid/Row7"));
    EXPECT_EQ(nameAt({0, -140}), "Row8");
    view->scrollToEnd();
    EXPECT_EQ(nameAt({0, -140}), "Row10");

    view->resetPosition();
    // The grid is moved after the reset was asked for, and Row1 must still be at the top a frame
    // later.
    node->child("Grid")->setPosition({0, 400});
    wait();
    EXPECT_EQ(nameAt({0, 140}), "Row1");
}

TEST_F(ScrollingTest, StaysInItsFrameWhenThatIsResizedWhileScrolled)
{
    const Ref<Node> frame = show(R"(<Node w="400" h="300"><ScrollView><Fill w="400" h="900"/></ScrollView></Node>)");
    const auto view = frame->childAt(0)->get<ScrollView>();
    view->moveRelative({0, 200});
    frame->setSize({400, 400});
    // The view's node has been moved by the scrolling and its clip stands off from it, so a resize
    // must leave the two in step for the viewport to cover the frame.
    EXPECT_EQ(view->node()->worldTransform().bounds(view->viewport()), frame->worldRect());
}

TEST_F(ScrollingTest, DragsAreForwardedOrSwitchedOff)
{
    const Ref<Node> view = show(tenRows);
    const Ref<Node> row = view->child("Grid/Row2");
    // Row2 lies under the finger, and its switched-off DragScroll keeps the drag from the list.
    row->add<DragScroll>()->setEnabled(false);
    wait();
    drag({0, 100});
    EXPECT_EQ(view->position().y, 0);

    show(R"(<DragScroll w="50" h="50"/>)")->get<DragScroll>()->setScrollView(view->get<ScrollView>());
    drag({0, 100});
    EXPECT_NEAR(view->position().y, 100, 0.01);
}

TEST_F(ScrollingTest, AStripThatOnlyTheGameMovesLeavesDragsAndTheWheelToTheListAroundIt)
{
    const Ref<Node> list = show(R"(<ScrollView w="400" h="300"><Grid direction="vertical" cell="400 100">
        <Repeat count="10"><Node name="Row${i}" w="400" h="100">
          <ScrollView name="Strip" direction="horizontal" w="300" h="80" draggable="false">
            <Fill w="900" h="80"/>
          </ScrollView>
        </Node></Repeat></Grid></ScrollView>)");
    wait();
    const Ref<Node> strip = list->find("Grid/Row2/Strip");
    // The drag has to begin on the strip, or the test would say nothing about passing it on.
    ASSERT_EQ(scene.hitTest({})->name(), "Strip");
    const float start = strip->position().x;

    drag({-100, 100});
    EXPECT_NEAR(list->position().y, 100, 0.01);
    EXPECT_EQ(strip->position().x, start);
    scene.input.wheel({}, {0, -1});
    wait(1);
    EXPECT_GT(list->position().y, 100);
    EXPECT_EQ(strip->position().x, start);

    // The game still moves it.
    strip->get<ScrollView>()->moveRelative({-200, 0});
    EXPECT_EQ(strip->position().x, start - 200);
}

TEST_F(ScrollingTest, APagerSettlesOnAPage)
{
    const Ref<Node> view = show(R"(<ScrollView w="400" h="300" direction="horizontal"><Pager cell="400 300">
        <Repeat count="4"><Collider name="${i}" w="400" h="300"/></Repeat></Pager></ScrollView>)");
    const auto pager = view->childAt(0)->get<Pager>();
    std::string pages;
    pager->onCentre = owned([&](const Ref<Node>& page) { pages += page->name(); });
    wait();

    // Half a page is 200: a slow 150 falls back to page 1 without a new call, and 250 goes on to
    // page 2. A flick needs less, as 90 is enough to reach page 3. No page follows 4, so the last
    // flick has nowhere to go.
    const std::pair<float, bool> drags[] = {{-150, false}, {-250, false}, {-90, true}, {-390, true}, {-300, true}};
    for (const auto& [distance, flick] : drags) {
        drag({distance, 0}, flick);
        wait(1);
    }
    touch({});
    wait(1);
    EXPECT_EQ(pages, "12344");

    pager->centreOn(view->childAt(0)->child("2"));
    wait(1);
    EXPECT_EQ(pages, "123442");
    EXPECT_NEAR(view->position().x, -400, 0.01);
}

TEST_F(ScrollingTest, AListIsRightAfterALongJumpAndFillsOnlyWhatComesIn)
{
    const Ref<Node> view = show(R"(<ScrollView w="400" h="300"><RecyclingList itemSize="100">
        <Repeat count="4"><Collider w="400" h="100"/></Repeat></RecyclingList></ScrollView>)");
    const auto list = view->childAt(0)->get<RecyclingList>();
    int fills = 0;
    list->onItem = owned([&](const Ref<Node>& item, int itemIndex, int realIndex) {
        EXPECT_EQ(item, list->node()->childAt(itemIndex));
        item->setName(std::to_string(realIndex));
        ++fills;
    });
    const auto shown = [&] { return nameAt({0, 149}) + " " + nameAt({}) + " " + nameAt({0, -149}); };

    list->setRange(-9999, 0);
    wait();
    EXPECT_EQ(shown(), "0 -1 -2");

    fills = 0;
    // The top edge lands 30 inside entry -5000, so parts of four entries show and all four items
    // are in use. The jump fills each item once, without the entries in between; the step back of
    // 100 brings in one more, which makes five.
    view->get<ScrollView>()->moveRelative({0, 500'030});
    wait();
    EXPECT_EQ(shown(), "-5000 -5001 -5003");
    view->get<ScrollView>()->moveRelative({0, -100});
    wait(1);
    EXPECT_EQ(shown(), "-4999 -5000 -5002");
    EXPECT_EQ(fills, 5);

    list->setCount(2);
    wait(3);
    EXPECT_EQ(shown(), "0 1 " + view->name());

    view->childAt(0)->remove(list);
    // Without the list, the items it had hidden for want of entries show again and lie in a row
    // from the top: 100, 0, -100.
    EXPECT_EQ(view->childAt(0)->childAt(2)->worldPosition(), (Vec2{0, -100}));
    EXPECT_TRUE(view->childAt(0)->childAt(2)->activeSelf());
}

TEST_F(ScrollingTest, AListWarnsOfTooFewRowsAndSurvivesItsCallback)
{
    const Ref<Node> view = show(R"(<ScrollView w="400" h="300"><RecyclingList itemSize="100">
        <Repeat count="3"><Collider w="400" h="100"/></Repeat></RecyclingList></ScrollView>)");
    const auto list = view->childAt(0)->get<RecyclingList>();
    // The view goes while the list is still filling its items, so the list has to get through the
    // loss of its own node. The warning asks for four because three items' height, scrolled part
    // way, shows parts of four.
    list->onItem = owned([&](const Ref<Node>&, int, int) { view->destroy(); });
    list->setCount(50);
    wait();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("has 3 items, but its view needs 4")));
}

TEST_F(ScrollingTest, AMapIsCoveredWhereverTheGamePutsTheView)
{
    const Ref<Node> view = show(R"(<ScrollView w="640" h="640" direction="both" reset="false">
        <RecyclingGrid itemSize="160"><Repeat count="25"><Collider w="160" h="160" pivot="bottom-left"/></Repeat>
        </RecyclingGrid></ScrollView>)");
    const auto grid = view->childAt(0)->get<RecyclingGrid>();
    grid->setColumnRange(0, 15);
    grid->setRowRange(0, 19);
    grid->onItem = owned(
        [](const Ref<Node>& item, int, int column, int row) { item->setName(fmt::format("{},{}", column, row)); });

    // A view four items wide shows five when scrolled part way, hence 25 items. The columns reach
    // 2560 and the rows 3200, so (1920, 2560) is the farthest corner.
    for (const Vec2 corner : {Vec2{0, 0}, {1920, 2560}, {80, 1999}, {81, 1921}, {1000, 79}}) {
        // Each round starts with the map's origin in the view's bottom left corner; the clip
        // offset makes up for the shift, so the viewport stays centred.
        view->setPosition({-320, -320});
        view->get<Panel>()->clipOffset = {320, 320};
        view->get<ScrollView>()->moveRelative(-corner);
        wait(0.5f);
        // Points are measured from the view's corner, the outer ones half a unit inside its edges.
        // From corner 81 the right one lies at 720.5, and 720 / 160 gives column 4.
        for (const float x : {0.5f, 320.f, 639.5f})
            for (const float y : {0.5f, 320.f, 639.5f})
                EXPECT_EQ(
                    nameAt({x - 320, y - 320}), fmt::format("{},{}", int(corner.x + x) / 160, int(corner.y + y) / 160));
    }
}

} // namespace
} // namespace annals

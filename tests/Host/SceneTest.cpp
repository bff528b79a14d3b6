/*
 * Builds small node trees from markup and checks that drawing, touch, lookup, moving, copying and
 * destruction agree with one another. The Stage base supplies the scene, its input, the tweens and
 * the clock; show() puts a tree under the UI root. Coordinates start in the centre of the screen,
 * so an empty point means the middle. Handlers write into one shared list that is compared whole,
 * so a missing, extra or misplaced call fails alike. Each handler is tied to an owner through
 * owned(), and the lifetime tests turn on who that owner is.
 */
#include "Host/Assets/ScriptBehaviour.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"
#include "Host/Scene/Sorting.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public Stage {
protected:
    /// The name of what takes a touch in the centre, once drawing has been seen to agree.
    std::string frontmost()
    {
        const Ref<Node> hit = scene.hitTest({});
        // What is drawn last lies on top, so it has to be what takes the touch. The two are
        // matched by world transform alone, so nodes that compete for the centre need different
        // positions.
        EXPECT_EQ(draw().back().transform, hit->worldTransform());
        return hit->name();
    }

    void record(const Ref<Node>& node, EventConst event, std::string word)
    {
        node->get<Collider>()->addTrigger(event, owned([this, word] { heard.push_back(word); }));
    }

    std::vector<std::string> heard;
};

constexpr std::string_view twoPanels = R"(
    <Node>
      <Panel name="A"><Fill name="a" with="Collider" x="1" w="99" h="99"/></Panel>
      <Panel name="B"><Fill name="b" with="Collider" x="2" w="99" h="99"/></Panel>
    </Node>)";

// Each step brings the panel behind to the front by a stronger key, while the other keeps its lead
// in the weaker ones. The numbers fall from 900 to 800 to 700, so comparing sizes across keys
// would leave the wrong panel in front.
TEST_F(SceneTest, EachSortingKeyOutranksTheNext)
{
    const Ref<Node> root = show(twoPanels);
    const Ref<Node> a = root->child("A");
    const Ref<Node> b = root->child("B");
    EXPECT_EQ(frontmost(), "b");

    SortUIWidgetDepth(a, 900);
    EXPECT_EQ(frontmost(), "a");
    SortUIPanelDepth(b, 800);
    EXPECT_EQ(frontmost(), "b");
    SortRendererOrder(a, 700);
    EXPECT_EQ(frontmost(), "a");
    SortingLayer(b, LayerName::Background);
    EXPECT_EQ(frontmost(), "b");
    a->setLayer(CameraLayer::UIGuide);
    EXPECT_EQ(frontmost(), "a");
    b->setLayer(CameraLayer::GameTop);
    EXPECT_EQ(frontmost(), "b");
}

TEST_F(SceneTest, RenumberingKeepsTheOrderInsideATree)
{
    const Ref<Node> root = show(twoPanels);
    SortRendererOrder(root->child("B"), -100);
    EXPECT_EQ(frontmost(), "a");

    // Numbers are dealt out from 40 in the order the panels already have, not that of the
    // children: B at -100 comes first and gets 40, A gets 41.
    SortRendererOrder(root, 40);
    EXPECT_EQ(frontmost(), "a");
    EXPECT_EQ(GetMaxPanelOrder(root->child("B")), 40);
    EXPECT_EQ(GetMaxPanelOrder(root), 41);
    EXPECT_EQ(GetMaxPanelOrder(root->child("A/a")), 0);
}

TEST_F(SceneTest, ARowHungIntoASortedScreenIsNotHiddenBehindIt)
{
    const Ref<Node> screen = show(R"(<Panel><Fill name="back" with="Collider" fill="0"/><Node name="List"/></Panel>)");
    SortingLayer(screen, LayerName::Dialog);
    SortRendererOrder(screen, 50);
    SortUIPanelDepth(screen, 50);
    SortUIWidgetDepth(screen, 50);

    // The row's panel is given no sorting values while the screen has had all of its own set, so
    // the row must rank by where it hangs.
    show(R"(<Panel><Fill name="row" with="Collider" x="3" w="99" h="99"/></Panel>)")->hangUnder(screen->child("List"));
    EXPECT_EQ(frontmost(), "row");
}

TEST_F(SceneTest, TouchesFollowCollidersAndClipsAndNotWhatShows)
{
    // The clip reaches from -50 to 50 and the row from 0 to 100, so 40 hits the row and 60 falls
    // through to the shade, which takes touches though its alpha is 0. The turned parent mirrors
    // x, so the child at 50 lands at -200 - 50 = -250. The message has no collider and is never
    // hit.
    const Ref<Node> root = show(R"(
        <Node>
          <Fill name="shade" with="Collider" fill="0" alpha="0"/>
          <Panel clip="true" w="100" h="100"><Collider name="row" y="50" w="100" h="100"/></Panel>
          <Node turned="true" x="-200"><Collider name="mirrored" x="50" w="20" h="20"/></Node>
          <Fill name="message" fill="0"/>
        </Node>)");
    EXPECT_EQ(scene.hitTest({0, 40})->name(), "row");
    EXPECT_EQ(scene.hitTest({0, 60})->name(), "shade");
    EXPECT_EQ(scene.hitTest({-250, 0})->name(), "mirrored");

    root->child("shade")->setActive(false);
    EXPECT_FALSE(scene.hitTest({0, 60}));
}

TEST_F(SceneTest, PathsFindInactiveChildrenButFindObjectDoesNot)
{
    const Ref<Node> root =
        show(R"(<Node><Node name="N" active="false"><Node name="Leaf"/></Node><Node name="N"/></Node>)");
    // Slashes at either end of a path are ignored, and the first of two children with one name
    // wins even when inactive.
    EXPECT_EQ(root->find("/N/Leaf/"), root->childAt(0)->childAt(0));
    EXPECT_FALSE(scene.FindObject("Leaf"));
    EXPECT_EQ(scene.FindObject("UIRoot/" + root->name() + "/N"), root->childAt(1));

    EXPECT_FALSE(root->child("N/Nothing"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("N/Nothing")));
}

TEST_F(SceneTest, MovingKeepsThePlaceOnScreenAndHangingResetsIt)
{
    const Ref<Node> root = show(R"(
        <Node>
          <Node name="From" x="100" y="50" scale="2" turned="true"><Node name="Item" x="10" y="5" w="8" h="4"/></Node>
          <Node name="To" x="-30" y="70" scale="0.5"/>
        </Node>)");
    const Ref<Node> item = root->child("From/Item");
    const Affine before = item->worldTransform();

    item->moveUnder(root->child("To"));
    EXPECT_EQ(item->worldTransform(), before);
    item->hangUnder(root->child("From"));
    EXPECT_EQ(item->localTransform(), Affine());

    // The item lies below root by now, so this would close a loop; root has to stay where it was.
    root->hangUnder(item);
    EXPECT_EQ(root->parent(), scene.uiRoot());
}

TEST_F(SceneTest, ACopyBesideKeepsThePatternsPlaceUnderTheSameParent)
{
    const Ref<Node> root = show(R"(
        <Node w="400" h="300">
          <Node name="Row" w="300" h="200">
            <Node name="Anchored" right="12" bottom="8" w="60" h="40" active="false"/>
            <Node name="Placed" x="-70" y="30" scale="0.5" turned="true" w="20" h="20" active="false"/>
            <Node name="Hung" top="150" w="40" h="20" hang="20 60" active="false"/>
          </Node>
        </Node>)");
    for (const char* name : {"Anchored", "Placed", "Hung"}) {
        SCOPED_TRACE(name);
        const Ref<Node> pattern = root->child("Row")->child(name);
        const Ref<Node> copy = pattern->cloneBeside();
        EXPECT_EQ(copy->parent(), pattern->parent());
        EXPECT_EQ(copy->parent()->childAt(copy->parent()->childCount() - 1), copy);
        EXPECT_EQ(copy->name(), std::string(name) + "(Clone)");
        // Equal transforms alone would not show that the anchors were copied too; only resizing
        // the parent does. The size is put back for the next pattern.
        EXPECT_EQ(copy->localTransform(), pattern->localTransform());
        // Both still follow the parent alike when it grows.
        root->child("Row")->setSize({360, 260});
        EXPECT_EQ(copy->localTransform(), pattern->localTransform());
        root->child("Row")->setSize({300, 200});
    }
}

TEST_F(SceneTest, ADragCancelsTheClickAndSwitchedOffInputTakesNothing)
{
    const Ref<Node> button = show(R"(<Collider w="200" h="200"/>)");
    record(button, EventConst::onPress, "press");
    record(button, EventConst::onDragStart, "start");
    record(button, EventConst::onDragEnd, "end");
    record(button, EventConst::onRelease, "release");
    record(button, EventConst::onClick, "click");

    scene.input.pointerDown({});
    // Three units of movement still make a click, thirty make a drag. No move is sent in between,
    // so pointerUp has to notice the distance itself and send start and end before the release.
    scene.input.pointerUp({3, 0});
    scene.input.pointerDown({});
    scene.input.pointerUp({30, 0});
    scene.input.setEnabled(false);
    touch({});
    EXPECT_THAT(heard, ElementsAre("press", "release", "click", "press", "start", "end", "release"));
}

TEST_F(SceneTest, TheWholeMovementOfADragIsKnownUntilTheNextPress)
{
    const Ref<Node> area = show(R"(<Collider w="400" h="400"/>)");
    std::vector<Vec2> atEnd;
    area->get<Collider>()->addTrigger(EventConst::onDragEnd, owned([&] { atEnd.push_back(scene.input.dragTotal()); }));

    scene.input.pointerDown({10, 10});
    scene.input.pointerMove({40, 0});
    scene.input.pointerUp({-50, 30});
    // Last point less first: -50 - 10 = -60 and 30 - 10 = 20; the detour through (40, 0) does not
    // count.
    EXPECT_THAT(atEnd, ElementsAre(Vec2{-60, 20}));
    EXPECT_EQ(scene.input.dragTotal(), (Vec2{-60, 20}));
    scene.input.pointerDown({});
    EXPECT_EQ(scene.input.dragTotal(), Vec2{});
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObject)
{
    const Ref<Node> root = show(R"(<Node><Collider name="Button" w="99" h="99"/></Node>)");
    const Ref<Node> button = root->child("Button");
    // The string is long enough to need memory of its own, so reading it after both destroy()
    // calls shows that the running handler keeps its captures. The second destroy() has to do
    // nothing.
    button->get<Collider>()->setClick(button.owned([&, word = std::string(100, 'x')] {
        root->destroy();
        root->destroy();
        heard.push_back(word.substr(0, 1));
    }));
    record(button, EventConst::onClick, "too late");

    touch({});
    wait();
    EXPECT_THAT(heard, ElementsAre("x"));
    EXPECT_EQ(scene.uiRoot()->childCount(), 0);

    // A reference to a destroyed node can still be called: it joins no parent, and a child asked
    // of it has an empty name.
    button->setName("ghost");
    button->hangUnder(scene.uiRoot());
    EXPECT_EQ(button->child("Anything")->name(), "");
    EXPECT_EQ(scene.uiRoot()->childCount(), 0);
}

TEST_F(SceneTest, AHandlerMayMoveItsOwnObjectAndItsOtherTriggersStillHearTheTap)
{
    const Ref<Node> home = show(R"(<Node><Collider name="Button" w="99" h="99"/></Node>)");
    const Ref<Node> elsewhere = show("<Node/>");
    elsewhere->setPosition({200, 0});
    const Ref<Node> button = home->child("Button");
    button->get<Collider>()->setClick(button.owned([&] {
        heard.push_back(button->parent() == home ? "away" : "home");
        // hangUnder resets the local transform, so the button lands in the middle of its new
        // parent, 200 to the right. The second touch in the centre therefore hits nothing, and the
        // third has to go to (200, 0).
        button->hangUnder(button->parent() == home ? elsewhere : home);
    }));
    record(button, EventConst::onRelease, "released");

    touch({});
    touch({});
    touch({200, 0});
    EXPECT_THAT(heard, ElementsAre("released", "away", "released", "home"));
    EXPECT_EQ(button->parent(), home);
}

TEST_F(SceneTest, APressedObjectGetsItsReleaseBeforeItGoes)
{
    const Ref<Node> root = show(R"(<Node><Collider name="Icon" w="99" h="99"/></Node>)");
    const Ref<Node> icon = root->child("Icon");
    // The handler reads the name, so the release has to arrive while the icon is still intact,
    // before the root's script hears its end.
    icon->get<Collider>()->addTrigger(EventConst::onRelease, icon.owned([&] { heard.push_back(icon->name()); }));
    root->add<ScriptBehaviour>()->onEnd = owned([&] { heard.emplace_back("end"); });
    record(icon, EventConst::onClick, "click");

    scene.input.pointerDown({});
    root->destroy();
    wait();
    scene.input.pointerUp({});
    EXPECT_THAT(heard, ElementsAre("Icon", "end"));
}

TEST_F(SceneTest, ALiftedControlOutlivesItsScreenButNotItsHandler)
{
    const Ref<Node> screen = show(R"(<Node><Collider name="Button" w="99" h="99"/></Node>)");
    const Ref<Node> button = screen->child("Button");
    // The handler belongs to the screen, not to the button it is set on, so it goes when the
    // screen does.
    button->get<Collider>()->setClick(screen.owned([&] { heard.emplace_back("click"); }));

    button->moveUnder(show("<Node/>"));
    touch({});
    screen->destroy();
    wait();
    touch({});
    button->moveUnder(screen);

    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_TRUE(button->activeInHierarchy());
}

TEST_F(SceneTest, TweensDeliverExactEndsAndDieWithTheirNode)
{
    const Ref<Node> kept = show("<Node/>");
    const Ref<Node> doomed = show("<Node/>");
    std::vector<double> values;
    // OutBack overshoots on its way, and 0.1 and 0.7 have no exact binary form, so both ends must
    // be delivered as given, not as calculated.
    tweens.value(0.1, 0.7, {0.5f, Ease::OutBack}, owned([&](double value) { values.push_back(value); }));
    tweens.moveTo(kept, {-5, -5}, {1}, owned([&] { heard.emplace_back("replaced"); }));
    tweens.moveTo(kept, {33.3f, 7}, {0.5f, Ease::OutCubic}, owned([&] { heard.emplace_back("kept"); }));
    tweens.moveTo(doomed, {1, 1}, {0.5f}, owned([&] { heard.emplace_back("doomed"); }));

    const Ref<Node> turned = show("<Node/>");
    tweens.rotateTo(turned, 90, {0.5f});
    EXPECT_FALSE(tweens.moving(turned));

    // Stops one frame short of the end, so that doomed is destroyed while its move still runs.
    wait(0.5f - frame);
    EXPECT_TRUE(tweens.moving(kept));
    doomed->destroy();
    EXPECT_THAT(heard, ElementsAre());
    wait();
    EXPECT_THAT(heard, ElementsAre("kept"));
    EXPECT_FALSE(tweens.moving(kept));
    wait(1);
    EXPECT_THAT(heard, ElementsAre("kept"));
    EXPECT_EQ(kept->position(), (Vec2{33.3f, 7}));
    EXPECT_EQ(values.front(), 0.1);
    EXPECT_EQ(values.back(), 0.7);
}

} // namespace
} // namespace annals

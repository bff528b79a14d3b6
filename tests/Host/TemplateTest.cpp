/*
 * Shows how XML templates become node trees and how AssetManager hands them out over time. Most
 * tests pass a small template to show, which places it on a stage 640 wide and 1136 high, and
 * compare the resulting rectangles. Coordinates start at the middle and grow right and up, and a
 * Rect lists left, bottom, right and top. Later tests cover parameters, error messages, the
 * shipped templates and the order in which queued loads complete, one Step standing for one frame.
 */
#include "Host/Assets/AssetManager.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TemplateTest = Stage;

TEST_F(TemplateTest, AnchorsHangStretchAndFollowTheParent)
{
    const Ref<Node> root = show(R"(
        <Node>
          <Node name="Frame" left="20" right="40" top="120" bottom="170">
            <Node name="Corner" right="10" top="6" w="50" h="30" pivot="left"/>
          </Node>
        </Node>)");
    const Ref<Node> frame = root->child("Frame");
    // With half sizes 320 and 568: left -320 + 20, bottom -568 + 170, right 320 - 40, top 568 -
    // 120.
    EXPECT_EQ(frame->worldRect(), (Rect{-300, -398, 280, 448}));
    // Corner hangs from the frame's edges at 280 and 448, so its right is 270 and its top 442; its
    // size gives the other two.
    EXPECT_EQ(frame->child("Corner")->worldRect(), (Rect{220, 412, 270, 442}));

    frame->setSize({200, 100});
    // The new half sizes are 100 and 50, so Corner's right is 90 and its top 44. The position is
    // that of its pivot, the middle of the left edge: 90 - 50 = 40 and 44 - 15 = 29.
    EXPECT_EQ(frame->child("Corner")->position(), (Vec2{40, 29}));
}

TEST_F(TemplateTest, APivotIsAWordOrTwoFractionsFromTheBottomLeft)
{
    const Ref<Node> root = show(R"(
        <Node>
          <Node name="Word" w="40" h="80" pivot="top-right"/>
          <Node name="Fractions" w="40" h="80" pivot="0.5 0.25"/>
          <Node name="Fraction" w="40" h="80" pivot=".25"/>
        </Node>)");
    EXPECT_EQ(root->child("Word")->worldRect(), (Rect{-40, -80, 0, 0}));
    EXPECT_EQ(root->child("Fractions")->worldRect(), (Rect{-20, -20, 20, 60}));
    // A single fraction serves for both axes: 0.25 of 40 puts 10 to the left of the pivot, and
    // 0.25 of 80 puts 20 below it.
    EXPECT_EQ(root->child("Fraction")->worldRect(), (Rect{-10, -20, 30, 60}));
}

TEST_F(TemplateTest, ANodeThatWouldLandInItsHangingBandMovesOutToItsEdgeAndBackWhenThereIsRoom)
{
    // The screen is 1136 high: the top lies 568 above the middle.
    const Ref<Node> root = show(R"(
        <Node>
          <Node name="Placed" y="128" h="440" hang="126 275"/>
          <Node name="Anchored" top="150" h="100" hang="126 275"/>
          <Node name="Above" top="100" h="100" hang="126 275"/>
          <Node name="Below" y="-100" h="440" hang="126 275"/>
          <Node name="Stretched" top="150" bottom="100" hang="126 275"/>
        </Node>)");
    // Its own place puts the top at 128 + 220 = 348, which is 220 below the screen's top. That
    // lies between 126 and 275, so the node moves up to 126.
    EXPECT_EQ(root->child("Placed")->worldRect().top, 568 - 126);
    EXPECT_EQ(root->child("Anchored")->worldRect().top, 568 - 126);
    // At 100 it is already above the band and stays where it is.
    EXPECT_EQ(root->child("Above")->worldRect().top, 568 - 100);
    // The top is 448 below the screen's top, past the far end of the band, so it stays as well.
    EXPECT_EQ(root->child("Below")->worldRect().top, 120);
    // Only the top edge moves; the bottom keeps its distance, so the node grows taller.
    EXPECT_EQ(root->child("Stretched")->worldRect(), (Rect{-320, -568 + 100, 320, 568 - 126}));

    root->setSize({640, 1386});
    // Half the height is now 693, which puts the top 345 below the edge and out of the band. The
    // test uses the position first asked for: measured from the moved one, the distance would be
    // 251 and the node would stay moved.
    EXPECT_EQ(root->child("Placed")->position().y, 128);
    root->setSize({640, 1136});
    EXPECT_EQ(root->child("Placed")->position().y, 128 + 94);
    // A new position replaces the remembered one. At height 1000 its top is 500 - 320 = 180 below
    // the edge, inside the band again.
    root->child("Placed")->setPosition({0, 100});
    root->setSize({640, 1000});
    EXPECT_EQ(root->child("Placed")->worldRect().top, 500 - 126);
}

TEST_F(TemplateTest, ANodeHungUnderAnotherTakesItsBandThere)
{
    write("Pane", R"(<Node w="600" h="636" hang="126 275"/>)");
    const Ref<Node> screen = show("<Node/>");
    const Ref<Node> pane = templates.instantiate("Pane");
    pane->hangUnder(screen);
    // The pane's top would be at 318, which is 250 below the screen's top and inside the band.
    EXPECT_EQ(pane->worldRect().top, 568 - 126);
    screen->setSize({640, 1386});
    EXPECT_EQ(pane->position().y, 0);

    const Ref<Node> low = show(R"(<Node w="640" h="400"/>)");
    pane->hangUnder(low);
    // The pane is taller than this parent, so its top lies 118 above the parent's and outside the
    // band.
    EXPECT_EQ(pane->position().y, 0) << "a band that it does not reach leaves it where it is put";
}

TEST_F(TemplateTest, IncludesAndRepetitionsTakeParameters)
{
    write("Piece", R"(<Node w="10" h="10"><Param name="inner" default="Plain"/><Node name="${inner}"/></Node>)");
    const Ref<Node> root = show(R"(
        <Node>
          <Include template="Piece"/>
          <Repeat count="2" from="9">
            <Include template="Piece" name="Cell${ii}" inner="In${i}" x="5" dx="100" w="30"><Node name="Extra"/></Include>
          </Repeat>
        </Node>)");
    // Without a name the included node takes the template's, and the omitted parameter takes its
    // default.
    EXPECT_TRUE(root->find("Piece/Plain"));
    // The count starts at 9, and the doubled letter pads it to two digits. Children written inside
    // the Include are added to the included node.
    EXPECT_TRUE(root->find("Cell09/Extra"));
    // The second copy lies at 5 + 100 = 105. The width 30 replaces the template's 10, and the
    // inner node, having no size of its own, fills it.
    EXPECT_EQ(root->child("Cell10/In10")->worldRect(), (Rect{90, -5, 120, 5}));
    EXPECT_EQ(root->child("Cell10")->clone()->name(), "Cell10(Clone)");
}

TEST_F(TemplateTest, EachMistakeIsOneClearLine)
{
    write("Loop", R"(<Node><Include template="Loop"/></Node>)");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<Node><Node></Node>", "Cannot read the template"},
        {"<Lable/>", "unknown element \"Lable\""},
        {R"(<Node name="X"><Node name="Inner" widht="3"/></Node>)", "Inner: unknown attribute \"widht\""},
        {R"(<Node x="1e999"/>)", "is not a number"},
        {R"(<Node style="nothing"/>)", "the style \"nothing\""},
        {R"(<Sprite sprite="nothing"/>)", "no picture \"nothing\""},
        {R"(<Node><Node name="${what}"/></Node>)", "names no parameter"},
        {R"(<Node><Include template="Loop"/></Node>)", "includes itself"},
    };
    for (const auto& [xml, problem] : cases) {
        show(xml);
        // Exactly one problem for each template, so a mistake must not cause follow-up messages.
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(problem))) << xml;
    }
    // Loop exists, yet a name that climbs out of its folder is not resolved to it.
    EXPECT_FALSE(templates.instantiate("UI/../Loop"));
    EXPECT_THAT(takeProblems(), ElementsAre("---->>Not Found Prefab: UI/../Loop"));
}

TEST_F(TemplateTest, EveryShippedTemplateLoadsCleanly)
{
    const std::filesystem::path shipped = programDir() / "assets";
    for (const char* group : {"Actors", "Effects", "Fonts", "UI"}) {
        // With an error code, a group folder that does not exist gives an empty iteration instead
        // of an exception.
        std::error_code absent;
        for (const auto& file : std::filesystem::recursive_directory_iterator(shipped / group, absent)) {
            const std::string name = file.path().lexically_relative(shipped).replace_extension().string();
            // A shared piece is whole only where it is included, with its parameters.
            if (file.path().extension() == ".xml" && name.find("/Shared/") == std::string::npos) {
                EXPECT_TRUE(templates.LoadPrefab(name)) << name;
            }
        }
    }
}

TEST_F(TemplateTest, LoadsCompleteLaterAndAPreloadWaitsInactive)
{
    write("Thing", "<Node/>");
    AssetManager loader(scene, templates);
    Ref<Node> instance;
    loader.PreloadAssetAsync("Thing", "Objects", owned([&](const Ref<Node>& loaded) { instance = loaded; }));
    // The callback must not run inside the request; the result arrives with the next Step.
    EXPECT_FALSE(instance);

    loader.Step();
    EXPECT_EQ(instance->path(), "Objects/Thing(Clone)");
    EXPECT_FALSE(instance->activeSelf());
}

TEST_F(TemplateTest, WhatMayBeNeededLaterWaitsForTheScreenAndLoadsOneAFrame)
{
    write("Thing", "<Node/>");
    write("Screen", "<Node/>");
    AssetManager loader(scene, templates);
    std::vector<std::string> loaded;
    const auto note = [&](std::string what) {
        return owned([&loaded, what](const Ref<Node>& prefab) { loaded.push_back(prefab ? what : "nothing"); });
    };
    loader.LoadAssetWhenIdle("Thing", note("first later"));
    loader.PreloadAssetAsync("Thing", "Objects", note("second later"));
    loader.LoadAssetAsync("Screen", note("screen"));

    loader.Step();
    // The screen was requested last but goes first, and nothing that can wait is loaded in the
    // same frame.
    EXPECT_THAT(loaded, ElementsAre("screen"));
    loader.Step();
    EXPECT_THAT(loaded, ElementsAre("screen", "first later"));
    loader.LoadAssetAsync("Screen", note("another screen"));
    loader.Step();
    // A new direct request again holds back the waiting load, which completes in the next frame
    // that has none.
    EXPECT_THAT(loaded, ElementsAre("screen", "first later", "another screen"));
    loader.Step();
    EXPECT_THAT(loaded, ElementsAre("screen", "first later", "another screen", "second later"));
}

} // namespace
} // namespace annals

/*
 * Tests figures, clips and particle effects by building nodes from XML, moving time on with
 * wait(), and reading positions, callbacks and the list of things drawn. Tests that need exact
 * numbers replace the shipped figures or clips with tiny ones written on the spot; others run over
 * the shipped actors. Errors are expected as logged messages, which takeProblems() hands over, and
 * not as exceptions.
 */
#include "Host/Animation/Clip.h"
#include "Host/Animation/Effects.h"
#include "Host/Animation/Figure.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <set>

namespace annals {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Animated : public Stage {
protected:
    /// Replaces a folder of the shipped assets by an empty one.
    void clear(const std::string& name) const
    {
        // remove() deletes a link itself and leaves its target alone, but throws on a folder that
        // still has files in it. It therefore suits an asset folder that is linked in, not one
        // that was copied.
        std::filesystem::remove(folder / name);
        std::filesystem::create_directory(folder / name);
    }

    /// A stick on a pivot, whose "swing" takes half a second.
    Ref<Figure> showStick(std::string_view attributes = R"(skeleton="stick" skin="red")")
    {
        return show(fmt::format("<Figure {}/>", attributes))->get<Figure>();
    }

    void writeStick()
    {
        // Emptying the folder first makes sure that the writes below land in a folder of the
        // test's own.
        clear("Figures");
        // The look paints black and the skin "red" overrides it. The skin "odd" names a piece that
        // has no file, for the test of missing pieces.
        write("Figures/Skins", R"(<skins><look name="plain" wood="pole"><colours paint="#000000"/></look>
            <skin name="red" skeleton="stick" looks="plain"><colours paint="#ff0000"/></skin>
            <skin name="odd" skeleton="stick" looks="plain" wood="absent"/></skins>)");
        // The stick names its parent before that bone is listed, so loading must not depend on the
        // order. The piece reaches 4 to either side and 40 up from its joint. At rest it covers x
        // 96 to 104 and y 20 to 60, which the scale of 0.5 turns into 48 to 52 and 10 to 30.
        write("Figures/Skeletons/stick", R"(<skeleton scale="0.5">
            <bone name="stick" parent="pivot" y="20" layers="wood"/><bone name="pivot" x="100"/>
            <animation name="swing" times="0 0.5"><move bone="pivot" turn="0 90"/></animation></skeleton>)");
        std::filesystem::create_directories(folder / "Figures/Pieces/wood");
        std::ofstream(folder / "Figures/Pieces/wood/pole.svg")
            << R"svg(<svg viewBox="-4 -40 8 40"><path fill="var(--paint)" stroke="var(--paint-dark)"/></svg>)svg";
    }
};

TEST_F(Animated, FigureIsPaintedInItsSkinAndFollowsItsJoints)
{
    writeStick();
    const Ref<Figure> figure = showStick();
    figure->setTint({1, 0.2f, 0.2f});
    figure->setAlpha(0.5f);
    const DisplayList list = draw();
    ASSERT_EQ(list.size(), 1u);
    // The second colour is not in the fixture: the piece asks for --paint-dark, which has to be
    // derived from the skin's paint.
    EXPECT_THAT(
        std::get<PictureShape>(list[0].shape).picture->source, AllOf(HasSubstr("#ff0000"), HasSubstr("#b5060e")));
    EXPECT_EQ(list[0].tint, (Color{1, 0.2f, 0.2f, 0.5f}));
    EXPECT_EQ(figure->bounds(), (Rect{48, 10, 52, 30}));

    figure->play("swing");
    // The swing ends after half a second and the figure keeps its last pose. Turned by 90 degrees
    // about the pivot at x 100, the stick covers x 40 to 80 and y -4 to 4; halved, its left is 20
    // and its top 2.
    wait(1);
    EXPECT_NEAR(figure->bounds().left, 20, 0.01);
    EXPECT_NEAR(figure->bounds().top, 2, 0.01);
}

TEST_F(Animated, FigureCompletesOnceOrOnEveryLoop)
{
    writeStick();
    const Ref<Figure> figure = showStick();
    std::vector<int> counts;
    figure->onComplete(owned([&](int count) { counts.push_back(count); }));

    figure->play("swing", true);
    // 1.7 seconds hold three full rounds of 0.5, and the count goes up with each one. Playing anew
    // starts again from 1.
    wait(1.7f);
    EXPECT_THAT(std::exchange(counts, {}), ElementsAre(1, 2, 3));

    figure->play("swing");
    wait(0.4f);
    EXPECT_THAT(counts, IsEmpty());
    wait(2);
    EXPECT_THAT(std::exchange(counts, {}), ElementsAre(1));

    figure->play("swing", true);
    // The clone is made while the figure is playing and has a handler, so it would report if it
    // took the handler along.
    figure->node()->clone()->hangUnder(scene.uiRoot());
    figure->stop();
    wait(1);
    EXPECT_THAT(counts, IsEmpty()) << "neither a stopped figure nor its clone reports";

    // The handler destroys the figure that is calling it. Afterwards the handle is empty, and
    // calls through it must do nothing.
    figure->onComplete(owned([&](int) { figure->node()->destroy(); }));
    figure->play("swing", true);
    wait(2);
    EXPECT_FALSE(figure);
    figure->play("swing");
    figure->setSkin("red");
}

// Pictures are shared by how a piece is painted and not by the name of the skin: "scarlet" differs
// from "red" in name alone and must give the same picture.
TEST_F(Animated, SkinsThatPaintAPieceAlikeShareItsPicture)
{
    writeStick();
    write("Figures/Skins", R"(<skins><look name="plain" wood="pole"><colours paint="#000000"/></look>
        <skin name="red" skeleton="stick" looks="plain"><colours paint="#ff0000"/></skin>
        <skin name="scarlet" skeleton="stick" looks="plain"><colours paint="#ff0000"/></skin>
        <skin name="blue" skeleton="stick" looks="plain"><colours paint="#0000ff"/></skin></skins>)");
    const auto pictureOf = [&](std::string_view skin) {
        const Ref<Figure> figure = showStick(fmt::format(R"(skeleton="stick" skin="{}")", skin));
        const DisplayList list = draw();
        // The figure is gone before its picture is compared, so the picture has to outlive it.
        // This also leaves the next figure alone in the scene.
        figure->node()->destroy();
        return list.size() == 1 ? std::get<PictureShape>(list[0].shape).picture : nullptr;
    };
    const Picture* red = pictureOf("red");
    // Without this, two failed draws would both give null and count as the same picture.
    ASSERT_TRUE(red);
    EXPECT_EQ(pictureOf("scarlet"), red);
    EXPECT_EQ(pictureOf("red"), red);
    const Picture* blue = pictureOf("blue");
    ASSERT_TRUE(blue);
    EXPECT_NE(blue, red);
    EXPECT_THAT(blue->source, HasSubstr("#0000ff"));
}

TEST_F(Animated, UnknownSkinAnimationOrPieceIsAnError)
{
    writeStick();
    const Ref<Figure> figure = showStick();
    // An unknown name is reported and changes nothing: the old skin stays and no animation starts.
    figure->setSkin("green");
    figure->play("dance");
    EXPECT_EQ(figure->skin(), "red");
    EXPECT_EQ(figure->animation(), "");

    figure->setSkin("odd");
    EXPECT_THAT(draw(), IsEmpty());
    // The second draw shows that a missing piece is reported once and not in every frame.
    EXPECT_THAT(draw(), IsEmpty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("green"), HasSubstr("dance"), HasSubstr("absent.svg")));
}

TEST_F(Animated, DamagedSkeletonGivesOneMessageWithItsFile)
{
    writeStick();
    // In turn: XML that breaks off, a wrong root element, a skeleton based on itself, two bones
    // that are each other's parent, a move of a bone that does not exist, and one turn value for
    // two times.
    const std::pair<std::string, std::string_view> cases[] = {
        {"cut", "<skeleton><bone"},
        {"other", "<clip/>"},
        {"itself", R"(<skeleton base="itself"/>)"},
        {"knot", R"(<skeleton><bone name="a" parent="b"/><bone name="b" parent="a"/></skeleton>)"},
        {"boneless", R"(<skeleton><animation times="0"><move bone="a"/></animation></skeleton>)"},
        {"short",
            R"(<skeleton base="stick"><animation times="0 1"><move bone="pivot" turn="5"/></animation></skeleton>)"},
    };
    for (const auto& [name, xml] : cases) {
        write("Figures/Skeletons/" + name, xml);
        showStick(fmt::format(R"(skeleton="{}")", name));
        wait();
        EXPECT_THAT(draw(), IsEmpty());
        // Earlier broken figures are still in the scene, so exactly one message also means that
        // none of them reports again.
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(name + ".xml")));
    }
}

TEST_F(Animated, EveryShippedSkinPlaysEveryAnimationAndHasAPortrait)
{
    constexpr std::size_t mostBlits = 12;
    const Ref<Figure> showcase = show(R"(<Figure skeleton="showcase"/>)")->get<Figure>();
    const std::vector<std::string> everySkin = showcase->skins();
    // A multiset keeps repeats, so a skin held by two actors appears twice and fails the
    // comparison with the showcase's list, as does a skin held by none.
    std::multiset<std::string> held;
    for (const auto& file : std::filesystem::directory_iterator(folder / "Actors")) {
        const Ref<Node> actor = templates.instantiate("Actors/" + file.path().stem().string());
        actor->hangUnder(scene.uiRoot());
        const Ref<Figure> figure = actor->child("body")->require<Figure>();
        for (const std::string& skin : figure->skins()) {
            held.insert(skin);
            EXPECT_TRUE(assets.pictures.has(skin)) << skin;
            figure->setSkin(skin);
            for (const char* animation : {"idle", "run", "attack", "skill", "hit"}) {
                figure->play(animation);
                wait(0.3f);
                EXPECT_THAT(draw().size(), AllOf(testing::Gt(5u), testing::Le(mostBlits))) << skin;
            }
        }
        // draw() covers the whole scene, so each actor must go before the next is measured;
        // otherwise their pieces would add up beyond mostBlits.
        actor->destroy();
    }
    EXPECT_THAT(held, testing::UnorderedElementsAreArray(everySkin));
}

TEST_F(Animated, AFigureAsksOnceForEveryLookThatItsAnimationsWillShowAtItsSize)
{
    const Ref<Node> actor = templates.instantiate("Actors/daojian");
    actor->hangUnder(scene.uiRoot());
    actor->setScale(0.78f);
    const Ref<Figure> figure = actor->child("body")->require<Figure>();
    figure->setSkin(figure->skins().front());
    // Turning changes neither the picture nor the length of its sides.
    const auto lookOf = [](const DrawItem& item) {
        const Vec2 side = item.transform.xAxis;
        // Sizes are compared in rounded thousandths, so that tiny differences in floating-point
        // arithmetic do not make two looks of one: a side of 0.78 becomes 780.
        return std::pair{std::get<PictureShape>(item.shape).picture, std::round(std::hypot(side.x, side.y) * 1000)};
    };
    std::set<std::pair<const Picture*, float>> asked;
    figure->prepareLooks();
    // The looks asked for come ahead in the first draw only; the second must carry none.
    for (const DrawItem& item : draw())
        if (item.ahead)
            asked.insert(lookOf(item));
    EXPECT_THAT(draw(), testing::Each(testing::Field(&DrawItem::ahead, false)));

    std::set<std::pair<const Picture*, float>> shown;
    for (const char* animation : {"idle", "run", "attack", "skill", "hit"}) {
        figure->play(animation);
        for (int step = 0; step < 14; ++step) {
            wait(0.1f);
            for (const DrawItem& item : draw())
                shown.insert(lookOf(item));
        }
    }
    EXPECT_GT(shown.size(), 5u);
    // The test goes one way: each look shown must have been asked for, but more may be asked for
    // than the samples at every tenth of a second happen to catch.
    for (const auto& look : shown)
        EXPECT_TRUE(asked.contains(look)) << look.first->name << " at " << look.second / 1000;
}

TEST_F(Animated, ClipRunsBothWaysFromWhereItIs)
{
    const Ref<Node> drawer = show(R"(<Clip autoplay="false" times="0 1" moveY="0 -100"/>)");
    const Ref<Clip> clip = drawer->get<Clip>();
    drawer->setPosition({7, 0});
    int finished = 0;
    clip->onFinished(owned([&] { ++finished; }));
    wait(1);
    EXPECT_EQ(drawer->position(), (Vec2{7, 0}));

    // Half a second forward reaches -50 and a quarter back gives -25. Forward again needs 0.75
    // seconds to reach -100, where the clip stays. Turning round midway is not an end, so
    // onFinished runs once. The clip moves only y, which leaves x at 7.
    clip->playForward();
    wait(0.5f);
    clip->playBackward();
    wait(0.25f);
    EXPECT_NEAR(drawer->position().y, -25, 0.01);
    clip->playForward();
    wait(2);
    EXPECT_EQ(drawer->position(), (Vec2{7, -100}));
    EXPECT_EQ(finished, 1);
}

TEST_F(Animated, NamedClipLoopsOverChildrenAtItsSpeed)
{
    clear("Clips");
    write("Clips/Blink",
        R"(<clip times="0 0.5 1"><move node="Eye" shown="1 0 0"/><move node="Gone" turn="0 1 2"/></clip>)");
    const Ref<Node> face = show(R"(<Clip><Node name="Eye"/></Clip>)");
    const Ref<Clip> clip = face->get<Clip>();
    clip->play("Blink", true);
    // Visibility holds from one key to the next, so at 0.75 the eye is still hidden from the key
    // at 0.5.
    wait(0.75f);
    EXPECT_FALSE(face->child("Eye")->activeSelf());
    clip->setSpeed(0);
    wait(0.5f);
    EXPECT_FALSE(face->child("Eye")->activeSelf());
    // Speed 0 held the clip at 0.75. A quarter second at double speed adds 0.5, which makes 1.25:
    // a quarter into the second round, where the eye shows again.
    clip->setSpeed(2);
    wait(0.25f);
    EXPECT_TRUE(face->child("Eye")->activeSelf());

    clip->play("Wink", false);
    wait();
    // The clip has looped meanwhile, yet its missing child is reported once.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Gone"), HasSubstr("Wink.xml")));
}

TEST_F(Animated, EffectLastsUntilItsLastParticleHasGone)
{
    const Ref<Node> effect = show(R"(<Node>
        <Particles sprite="glow" count="20" delay="0.5" emit="1" life="0.8 1" velocity="50"/>
        <Clip times="0 2" fade="1 0"/><Clip times="0 9" turn="0 360" loop="true"/></Node>)");
    // The particles need 0.5 of delay, 1 of emission and up to 1 of life, 2.5 in all. That
    // outlasts the clip of 2 seconds, and the looping clip is left out because it has no end.
    EXPECT_FLOAT_EQ(GetParticleTime(effect), 2.5f);
    // The samples fall at 0.4, inside the delay; at 2.1, when the last particles still live; and
    // at 2.5, when the longest life is over. The second round proves that a restart brings the
    // delay back too.
    for (int round = 0; round < 2; ++round) {
        wait(0.4f);
        EXPECT_THAT(draw(), IsEmpty());
        wait(1.7f);
        EXPECT_FALSE(draw().empty());
        wait(0.4f);
        EXPECT_THAT(draw(), IsEmpty());
        restartEffect(effect);
    }

    const Ref<Node> endless = show(R"(<Particles sprite="glow" count="10" emit="1" life="1" loop="true"/>)");
    effect->destroy();
    // A loop reports a time of 0, as it never ends. With 10 particles a second, each living one
    // second, 10 stay alive.
    wait(5.05f);
    EXPECT_EQ(GetParticleTime(endless), 0);
    EXPECT_EQ(draw().size(), 10u);
}

} // namespace
} // namespace annals

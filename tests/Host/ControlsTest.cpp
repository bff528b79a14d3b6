/*
 * Tests the widgets as a player meets them: each is built from XML, gets touches, keys and text
 * through scene.input, and is judged by its values, its callbacks and the pictures drawn. Widgets
 * shown without a position lie at the origin, which is why touch({}) hits them. The display list
 * runs from back to front, so several tests read only its last item.
 */
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Pager.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/TextInput.h"
#include "Host/Widgets/Toggle.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

class ControlsTest : public Stage {
protected:
    // Throws if nothing but a fill or a text is on top, so use it only where a picture is drawn
    // last.
    PictureShape drawnPicture() const { return std::get<PictureShape>(draw().back().shape); }
};

TEST_F(ControlsTest, AButtonsLookAndItsTapsAreSetApart)
{
    const Ref<Node> node = show(R"(<Button sprite="btn_red"/>)");
    int taps = 0;
    node->get<Button>()->addDelegate(owned([&] { ++taps; }));

    scene.input.pointerDown({});
    EXPECT_EQ(drawnPicture().picture->name, "btn_red_pressed");
    scene.input.pointerUp({});
    EXPECT_EQ(drawnPicture().picture->name, "btn_red");

    // The state sets the look and the last argument decides about taps, each on its own: here the
    // button looks disabled but still counts the second tap.
    EnableButton(node, ButtonState::Disabled, true);
    touch({});
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(drawnPicture().picture->name, "btn_red_disabled");

    node->get<Button>()->setNormalSprite("btn_round");
    // The disabled state outlives the change of sprite, and here it shows as a grey picture
    // instead of one with its own name.
    EXPECT_TRUE(drawnPicture().grey);

    EnableButton(node, ButtonState::Normal, false);
    touch({});
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(drawnPicture().grey);
}

TEST_F(ControlsTest, AHeldButtonDarkensThePicturesThatCoverIt)
{
    // A hero's card: the frame and the face drawn over the button's own picture.
    show(R"(<Button sprite="class1" w="112" h="112"><Sprite name="BG" sprite="class5" fill="0"/>
        <Sprite name="Sprite" sprite="huangdi" fill="8"/></Button>)");
    const auto tints = [this] {
        std::vector<Color> tints;
        for (const DrawItem& item : draw())
            tints.push_back(item.tint);
        return tints;
    };
    const std::vector<Color> released = tints();
    ASSERT_EQ(released.size(), 3u);

    scene.input.pointerDown({});
    const std::vector<Color> held = tints();
    ASSERT_EQ(held.size(), 3u);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_LT(held[i].r, released[i].r) << "picture " << i;

    scene.input.pointerUp({});
    EXPECT_EQ(tints(), released);
}

TEST_F(ControlsTest, ACloneOfAHeldButtonIsNotHeld)
{
    const Ref<Node> node = show(R"(<Button sprite="btn_red"/>)");
    scene.input.pointerDown({});
    // The clone is drawn last, so the next line reads its picture and not that of the button still
    // held.
    node->clone()->hangUnder(scene.uiRoot());
    EXPECT_EQ(drawnPicture().picture->name, "btn_red");
}

TEST_F(ControlsTest, AGroupOfTogglesHasOneChoice)
{
    const Ref<Node> root = show(R"(<Node>
        <Toggle name="A" x="-200" sprite="tab" group="tabs" value="true"/>
        <Toggle name="B" sprite="tab" group="tabs"/>
        <Toggle name="Box" x="200" sprite="check_box"><Sprite name="Mark" sprite="check_mark"/></Toggle></Node>)");
    std::string changes;
    // The name is captured by value, because the handler outlives this pass of the loop.
    for (const std::string name : {"A", "B", "Box"})
        root->child(name)->get<Toggle>()->onChange = owned([&, name](bool on) { changes += name + (on ? "+" : "-"); });
    wait();
    EXPECT_FALSE(root->child("Box/Mark")->activeSelf());

    // The first touch switches A off before B goes on. The second hits B, which is already chosen,
    // and changes nothing. The box has no group, so its three touches go on, off, on.
    for (const float x : {0.f, 0.f, 200.f, 200.f, 200.f})
        touch({x, 0});
    EXPECT_EQ(changes, "A-B+Box+Box-Box+");
    EXPECT_EQ(root->child("A")->get<Sprite>()->shownName(), "tab");
    EXPECT_EQ(root->child("B")->get<Sprite>()->shownName(), "tab_on");
    EXPECT_TRUE(root->child("Box/Mark")->activeSelf());
}

TEST_F(ControlsTest, ABarNeverSqueezesItsFillOrLeavesItsTrack)
{
    const auto bar = show(R"(<ProgressBar w="200" h="20" foreground="bar_red"/>)")->get<ProgressBar>();
    // Values above 1 count as 1, so the fill stops at the full 200.
    bar->setValue(7);
    EXPECT_EQ(drawnPicture().area.width(), 200);
    bar->setValue(0.5);
    EXPECT_EQ(drawnPicture().area.width(), 100);
    bar->setValue(0.02);
    // At 0.02 the fill would be just 4 wide. The picture then keeps its full width and is clipped
    // to 4, which avoids squeezing its ends.
    EXPECT_EQ(drawnPicture().area.width(), 200);
    EXPECT_FLOAT_EQ(draw().back().clip.width(), 4);
    bar->setValue(std::nan(""));
    EXPECT_TRUE(draw().empty());
}

TEST_F(ControlsTest, AnInputEditsAtItsCaretWithinItsLimit)
{
    const auto input = show(R"(<TextInput w="300" h="60" limit="5" placeholder="名号"/>)")->get<TextInput>();
    // Nothing has the focus yet, so this text goes nowhere and the placeholder stays.
    scene.input.text("无");
    EXPECT_EQ(input->shownText(), "名号");

    touch({});
    // The line break is dropped in a field of one line. After Left, the caret stands between the
    // two characters, where unfinished input is shown without being part of the value.
    scene.input.text("青\n史");
    scene.input.key(EditKey::Left);
    scene.input.composition("liu");
    EXPECT_EQ(input->shownText(), "青liu史");
    EXPECT_EQ(input->value(), "青史");

    // Two of the five places are taken, so three characters fit and the fourth is cut off.
    scene.input.text("留名千古");
    EXPECT_EQ(input->value(), "青留名千史");
    scene.input.key(EditKey::Backspace);
    scene.input.key(EditKey::Home);
    // At the start of the text Backspace removes nothing, while Delete takes the character after
    // the caret.
    scene.input.key(EditKey::Backspace);
    scene.input.key(EditKey::Delete);
    EXPECT_EQ(input->value(), "留名史");

    // The field reaches from -150 to 150, and this touch puts the caret behind the first
    // character.
    touch({-110, 0});
    scene.input.text("芳\xee\x80\x80");
    EXPECT_EQ(input->value(), "留芳名史") << "a character that the font lacks is not taken";

    touch({0, 300});
    EXPECT_FALSE(scene.input.textField());
}

TEST_F(ControlsTest, AnInputsHandlerMaySetTheTextOrDestroyIt)
{
    const Ref<Node> node = show(R"(<TextInput w="300" h="60" password="true"/>)");
    const auto input = node->get<TextInput>();
    // setValue must not call onChange again, or this handler would never return; a single "!" in
    // the result shows that it does not.
    input->onChange = owned([&] { input->setValue(input->value() + "!"); });
    touch({});
    scene.input.text("密a");
    EXPECT_EQ(input->value(), "密a!");
    EXPECT_EQ(input->shownText(), "***");

    // The field disappears inside its own text call, and the input must then let go of it.
    input->onChange = owned([&] { node->destroy(); });
    scene.input.text("b");
    EXPECT_FALSE(scene.input.textField());
}

TEST_F(ControlsTest, AnInputKeepsItsCaretInView)
{
    for (const std::string multiline : {"false", "true"}) {
        const Ref<Node> node = show(R"(<TextInput w="120" h="90" multiline=")" + multiline + R"("/>)");
        touch({});
        scene.input.text("天地玄黄\n宇宙洪荒\n日月盈昃\n辰宿列张");
        // The caret is a plain fill drawn after the text, so finding it last shows that it was not
        // clipped away, although the text is too long for the field in both modes.
        EXPECT_TRUE(std::holds_alternative<FillShape>(draw().back().shape)) << multiline;
        node->destroy();
    }
}

// An empty Ref hands out empty Refs to its widgets, and calls through those must do nothing. Apart
// from the text size, the test passes simply by reaching its end.
TEST_F(ControlsTest, DeadHandlesAreHarmless)
{
    const Ref<Node> gone;
    gone->get<Label>()->setText("青史");
    EXPECT_EQ(gone->get<Label>()->textSize(), Vec2{});
    gone->get<MeshWord>()->setPrefix("class");
    gone->get<Sprite>()->setSprite("btn_red");
    EnableButton(gone, ButtonState::Disabled, false);
    gone->get<Toggle>()->setValue(true);
    gone->get<TextInput>()->setValue("青史");
    gone->get<TextInput>()->focus();
    gone->get<Grid>()->reposition();
    gone->get<ScrollView>()->resetPosition();
    gone->get<ScrollView>()->reveal(scene.uiRoot());
    gone->get<Pager>()->centreOn(scene.uiRoot());
    gone->get<RecyclingList>()->refresh();
}

} // namespace
} // namespace annals

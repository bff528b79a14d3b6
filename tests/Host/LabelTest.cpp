#include "Host/Widgets/Label.h"

#include "Host/Base/Utf8.h"
#include "Host/Widgets/ImageWord.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace annals {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelTest : public Stage {
protected:
    std::shared_ptr<const TextBlock> drawnText() const { return std::get<TextShape>(draw().back().shape).block; }

    /// The glyphs on the screen, with "|" between lines.
    std::string drawnLines() const
    {
        std::string lines;
        const auto glyphs = drawnText()->glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i)
            lines += (i > 0 && glyphs[i].position.y != glyphs[i - 1].position.y ? "|" : "")
                + utf8::encode(glyphs[i].character);
        return lines;
    }
};

TEST_F(LabelTest, BreaksLinesByTheRulesOfBothScripts)
{
    const auto label = show(R"(<Label w="80" h="0" size="20"/>)")->get<Label>();
    const std::pair<std::string, std::string> cases[] = {
        {"天地玄黄宇宙", "天地玄黄|宇宙"},
        {"天地玄黄。宇宙", "天地玄|黄。宇宙"},
        {"天地玄（黄）", "天地玄|（黄）"},
        {"获得金12345", "获得金|12345"},
        {"ab cde fghi", "abcde|fghi"},
        {"天\n\n[b]地", "天|[b]地"},
    };
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(drawnLines(), lines);
    }
}

TEST_F(LabelTest, BalancedLinesShareTheTextEvenlyWithoutMoreLinesOrSplitWords)
{
    const auto label = show(R"(<Label w="70" h="0" size="20" balance="true"/>)")->get<Label>();
    const std::pair<std::string, std::string> cases[] = {
        {"司马相如", "司马|相如"},
        {"八百里加急", "八百里|加急"},
        {"长孙无忌大人", "长孙无|忌大人"},
        {"曹操", "曹操"},
        {"ab cdefgh", "ab|cdefgh"},
        {"天地\n玄黄宇宙", "天地|玄黄|宇宙"},
    };
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(drawnLines(), lines) << text;
    }
}

TEST_F(LabelTest, ShrinksOnlyWhenWrappingIsNotEnough)
{
    const Ref<Node> node = show(R"(<Label w="80" h="50" size="20" text="天地玄黄宇宙洪荒"/>)");
    EXPECT_EQ(drawnText()->size, 20);

    node->setSize({80, 20});
    EXPECT_EQ(drawnText()->size, 10);
    EXPECT_EQ(node->get<Label>()->textSize(), (Vec2{80, 10}));

    node->setSize({80, 50});
    node->get<Label>()->setText(1234567890);
    EXPECT_EQ(drawnLines(), "1234567890");
}

TEST_F(LabelTest, AnEllipsisKeepsOneLineAtFullSizeAndTheTextWhole)
{
    const auto label = show(R"(<Label w="80" h="20" size="20" overflow="ellipsis"/>)")->get<Label>();
    const std::pair<std::string, std::string> cases[] = {
        {"天地玄黄", "天地玄黄"},
        {"天地玄黄宇宙洪荒", "天地玄…"},
        {"天地玄黄宇", "天地玄…"},
    };
    for (const auto& [text, lines] : cases) {
        label->setText(text);
        EXPECT_EQ(drawnLines(), lines) << text;
        EXPECT_EQ(drawnText()->size, 20) << text;
        EXPECT_EQ(label->text(), text); // only what is drawn gives way
    }
}

TEST_F(LabelTest, GrowsAwayFromTheEdgeItIsAlignedTo)
{
    const Ref<Node> root = show(R"(<Node w="100" h="400">
        <Label name="Text" left="10" right="10" top="30" size="20" spacing="10" valign="top" overflow="grow"
               text="天地玄黄宇宙"/></Node>)");
    const Ref<Node> text = root->child("Text");
    wait();
    EXPECT_EQ(text->worldRect(), (Rect{-40, 120, 40, 170}));

    text->get<Label>()->setText("天地玄黄宇宙洪荒日");
    EXPECT_EQ(text->worldRect(), (Rect{-40, 90, 40, 170}));
}

TEST_F(LabelTest, IsSetAgainOnlyWhenItsLookChanges)
{
    const Ref<Node> node = show(R"(<Label w="200" h="30" text="青史"/>)");
    const auto label = node->get<Label>();
    const auto first = drawnText();
    label->setText("青史");
    label->setColor(label->color().withAlpha(0.5f));
    node->setPosition({30, 30});
    EXPECT_EQ(drawnText(), first);

    label->setGradient(Color::rgb(0xff0000), Color::rgb(0x0000ff));
    EXPECT_EQ(drawnText()->bottomColor, Color::rgb(0x0000ff));
}

TEST_F(LabelTest, KeepsItsLeastSizeOnTheScreenWhenItsParentShrinks)
{
    const Ref<Node> card = show(R"(<Node w="100" h="100">
        <Label name="Power" left="10" right="10" bottom="6" h="24" pivot="bottom" size="20" least="20" outline="2"
               text="4.19K"/></Node>)");
    const auto label = card->child("Power")->get<Label>();
    EXPECT_EQ(drawnText()->size, 20);

    // Set larger in its own units, and growing up from the edge it stands on.
    card->setScale({0.5f, 0.5f});
    EXPECT_EQ(drawnText()->size, 40);
    EXPECT_EQ(drawnText()->outline, 4);
    EXPECT_EQ(label->bounds().bottom, 0);
    EXPECT_GE(label->bounds().height(), 40);

    card->setScale({2, 2});
    EXPECT_EQ(drawnText()->size, 20);
}

TEST_F(LabelTest, ReportsWhatItCannotShowWhenItIsSet)
{
    const auto label = show("<Label/>")->get<Label>();
    label->setText("a\xff");
    EXPECT_EQ(label->text(), "a\ufffd");
    label->setText("\ue001");
    show(R"(<MeshWord prefix="class"/>)")->get<MeshWord>()->setText("+12");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("UTF-8"), HasSubstr("U+E001"), HasSubstr("classplus")));
    EXPECT_EQ(draw().size(), 3u);
}

} // namespace
} // namespace annals

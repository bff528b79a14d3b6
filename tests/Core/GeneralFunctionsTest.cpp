/*
 * Exercises the logging, JSON, user file and scene node helpers on the fixture's client, with the
 * log switched on. Several steps have no expectation of their own and rely on the fixture, which
 * fails a test that leaves a complaint in the log.
 */
#include "Core/ClientFixture.h"
#include "Define/Calls.h"
#include "Define/DynamicValues.h"
#include "Define/Logging.h"
#include "Define/SceneObjects.h"
#include "Game/Common/Const/DataPath.h"

namespace annals {
namespace {

using namespace testing;

struct GeneralFunctions : ClientFixture {
    GeneralFunctions()
        : ClientFixture({.showLog = true})
    {
    }
};

TEST_F(GeneralFunctions, TheLogTakesNoTextAsAFormatAndShowsNoPassword)
{
    // The inserted text is not read as a format again: `%n{0}` fills the first `%s` and stays as
    // it is, and the second `%s` stays because no value is left.
    error(host, "%s of {} %s", "%n{0}");
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("%n{0} of {} %s\n\n\n")));

    RequestURL(host, "http://host/orka/login?accountName=me&password=secret", {});
    EXPECT_THAT(lines.everything(), AllOf(HasSubstr("URI = \thttp://host/orka/login"), Not(HasSubstr("secret"))));

    EXPECT_FALSE(TryCatch(host, [] { EnumGenerator({}); }));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("Enum table is nil")));

    plogValue(host, DecodeJsonString(R"({"a": {"x": 1, "y": 2}, "b": 3})"));
    EXPECT_THAT(lines.everything(), HasSubstr("\n+a+x [1]\n| +y [2]\n+b [3]\n"));
}

TEST_F(GeneralFunctions, DynamicValuesAreComparedStrictly)
{
    Value list = DecodeJsonString(R"([5, " ", 0, {}, "2", 2])");
    // Positions count from one and types must match, so the number 2 is found at 6 and not the
    // text "2" at 5.
    EXPECT_EQ(IsMember(2, list).value(), 6);
    EXPECT_FALSE(IsMember(" ", list));
    // The blank text and the empty table do not count, but 0 does. Trimming leaves [5, 0, "2", 2],
    // and exchanging positions 1 and 3 gives ["2", 0, 5, 2], which is then attached to itself and
    // must double exactly once.
    EXPECT_EQ(CountTable(list, true), 4);
    TrimTable(list);
    EXPECT_TRUE(ExchangeTable(host, list, 1, 3));
    AttachListTable(list, list);
    EXPECT_EQ(EncodeJsonString(list), R"(["2",0,5,2,"2",0,5,2])");

    // Nesting this deep would exhaust the stack of a plain recursion. The result must be shorter
    // than half of the input, so the nesting is not reproduced.
    constexpr std::size_t depth = 100'000;
    EXPECT_LT(EncodeJsonString(DecodeJsonString(std::string(depth, '[') + std::string(depth, ']'))).size(), depth);
}

TEST_F(GeneralFunctions, TheUserFileKeepsItsOtherKeysAndSurvivesDamage)
{
    PlayerData& player = client.playerData;
    // The cases are a text cut short, two roots that are no object, and an object with members of
    // the wrong type. The id 9007199254740993 is one more than 2^53, so it would change if it
    // passed through a double.
    for (const char* damaged : {R"({"acc": "to)", "[1, 2]", "7", R"({"acc": {}, "mailIds": [null, "x"]})"}) {
        host.files.WriteContentToFile(UserDataPath, damaged);
        EXPECT_EQ(player.loadAccount().acc, "");
        EXPECT_THAT(player.GetMailIds(), testing::IsEmpty()) << damaged;

        player.setLoginAccount("me");
        player.SetMailIds({9007199254740993, 2});
        player.setSex(1);
        EXPECT_EQ(player.loadAccount().acc, "me");
        EXPECT_THAT(player.GetMailIds(), ElementsAre(9007199254740993, 2));
    }
}

TEST_F(GeneralFunctions, NodesAreHungSortedAndDestroyed)
{
    const Ref<Node> grid = host.scene.create("grid");
    // Only "a" gets a delay of two seconds; with 0 the others stay.
    for (const char* name : {"b1", "a", "template", "b0"})
        HangObject(host.scene.create(name), grid, name[0] == 'a' ? 2 : 0);
    grid->child("template")->setActive(false);
    const auto names = [&] {
        std::string text;
        for (const Ref<Node>& child : grid->children())
            text += child->name() + ' ';
        return text;
    };

    // Here "a" ends up before the others although the comparison asks for the greater letter. `b1`
    // and `b0` compare as equal and keep their order, and the hidden template goes to the front.
    SortUIGrid(grid, [](const Ref<Node>& a, const Ref<Node>& b) { return a->name()[0] > b->name()[0]; });
    wait(1.9);
    EXPECT_EQ(names(), "template a b1 b0 ");
    wait(0.1);
    EXPECT_EQ(names(), "template b1 b0 ");
    DestroyChildren(grid, {grid->child("template")});
    EXPECT_EQ(names(), "template ");

    // A delayed destruction is still pending when the node goes at once. That one and the calls
    // after it must all cope with a node that is gone.
    DestroyObject(grid, 1);
    DestroyObject(grid);
    ResetScrollView(grid);
    DestroyObject(grid, 1);
    wait(1);
}

} // namespace
} // namespace annals

/*
 * Exercises the journey driver on small nodes that the fixture hangs under the UI root, above the
 * game's own screens. Each node records its taps in one shared vector, so a test can compare what
 * a path or text command was meant to reach with what was touched. Later tests follow a request
 * through the network and back, restart the client, add a second player on the same server, and
 * read text off the drawn frame. The last two parse options alone and start no client.
 */
#include "App/Application.h"
#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Host/Platform/Offscreen.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"
#include "Records/Mo.pb.h"
#include "support/Commands.h"
#include "support/Journey.h"
#include "support/TempDir.h"

#include <fstream>

namespace annals {
namespace {

using testing::ThrowsMessage;

/// The driver itself, on nodes of the test's own that lie above the game.
class Driving : public Journey, public Object {
protected:
    Ref<Node> add(const Ref<Node>& parent, std::string name, Vec2 place = {})
    {
        Ref<Node> node = host().scene.create(std::move(name));
        node->hangUnder(parent);
        node->setLayer(CameraLayer::GameTop);
        node->setPosition(place);
        node->setSize({100, 60});
        // The callback stores the node itself, so a test sees which nodes were hit and in which
        // order.
        node->add<Collider>()->setClick(owned([this, node] { clicked.push_back(node); }));
        return node;
    }

    Ref<Node> root() const { return host().scene.uiRoot(); }
    std::string run(std::string_view line) { return runCommand(*this, line); }

    // Returns only once the connection is up; a request sent through the net goes after this.
    void connect()
    {
        host().net.connect();
        waitUntil([this] { return host().net.connected(); });
    }

    std::vector<Ref<Node>> clicked;
};

TEST_F(Driving, PathsPreferAVisibleNamesakeAndCanPickByNumber)
{
    start();
    const Ref<Node> list = add(root(), "List");
    // The rows are 60 high and 100 apart, so none covers another and each tap has one possible
    // taker.
    const std::vector rows{add(list, "Row", {0, 100}), add(list, "Row", {0, 200}), add(list, "Row", {0, 300})};
    const Ref<Node> badge = add(rows[2], "Badge", {200, 0});
    rows[0]->setActive(false);

    // With row 0 hidden, the bare "List/Row" means row 1. Row 1 has no Badge, yet "List/Row/Badge"
    // still arrives at the one under row 2, so the search does not settle on the first visible
    // namesake when the rest of the path fails there.
    for (const char* path : {"List/Row", "/List/Row[2]/", "List/Row/Badge"})
        tap(path);
    EXPECT_THAT(clicked, ElementsAre(rows[1], rows[2], badge));
    // Numbers start at 0 and count hidden rows too: 0 is there but inactive, and 3 is one past the
    // end. Both count as not visible instead of failing the test.
    EXPECT_FALSE(visible("List/Row[0]") || visible("List/Row[3]"));

    std::vector<std::string> paths;
    for (const NodeInfo& info : tree("List"))
        paths.push_back(info.path);
    // The hidden row is left out but keeps its number, so the listed rows start at 1. A name
    // without a namesake, such as Badge, gets no number.
    EXPECT_THAT(paths, ElementsAre("List/Row[1]", "List/Row[2]", "List/Row[2]/Badge"));
}

TEST_F(Driving, AFailedCommandSaysWhyAndDoesNothing)
{
    start();
    add(root(), "Under");
    // Added after "Under" at the same place, so it lies on top and takes the touch.
    add(root(), "Over");
    add(root(), "Hidden", {0, 200})->setActive(false);
    add(root(), "Far", {900, 0});

    // The reasons are looked for inside a JSON reply, which is why quotes in them appear with a
    // backslash. The push case relies on this test never calling connect(). The last command holds
    // a byte that is not valid UTF-8 and must still get a well-formed refusal.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", R"(\"Over\" takes the touch)"},
        {"tap Hidden", "hidden"},
        {"press Far", "off the screen"},
        {"touch 0 900", "off the screen"},
        {"tap Over/Nothing/More", R"(\"Over\" holds)"},
        {"type Over text", "no input"},
        {"drag Over 1", "usage: drag PATH DX DY"},
        {"wait nan", "not a number"},
        {"open Nowhere", "no module"},
        {"push MnyChge DefaultData {}", "no connection"},
        {"answer MnyChge Nonsense {}", "no message"},
        {R"(answer MnyChge DefaultData {"nonsense": 1})", "does not fit"},
        {"shot /no/such/folder/a.png", "Cannot write"},
        {"tap \"Over", "quote"},
        {"dance \xff", "no command"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(run(line), testing::AllOf(testing::StartsWith(R"({"ok":false,"error":)"), HasSubstr(reason)));
    // No failed command may have tapped something before it gave up.
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(Driving, CommandsTypeAndDescribe)
{
    start();
    add(root(), "A field", {10, -20})->add<TextInput>()->setValue("旧的");

    // Quotes keep a name or text with spaces together as one argument, and typing replaces the old
    // value.
    EXPECT_EQ(run(R"(type "A field" "青 史")"), R"({"ok":true,"value":null})");
    EXPECT_EQ(run(R"(node "A field")"),
        R"({"ok":true,"value":{"path":"A field","visible":true,"tappable":true,"text":"青 史","sprite":"",)"
        R"("x":10.0,"y":-20.0,"w":100.0,"h":60.0}})");

    client().viewUtil.showMsg("你好");
    EXPECT_THAT(messages(), ElementsAre("你好"));
    wait(2);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Driving, RequestsAreSeenAndCanBeAnsweredLate)
{
    start();
    connect();
    MoData request;
    request.set_msg("1Ω2");
    DefaultData reply;
    const auto send = [&] {
        host().net.SendData(int(ServerID::CampConfirm), request.SerializeAsString(),
            owned([&](const Session& session) { reply.ParseFromString(session.body); }));
    };

    // Both commands must come before send(), as they decide how the next request is answered and
    // how late.
    run(R"(answer CampConfirm DefaultData {"code": 7, "msg": "a b"})");
    run("delay 1");
    send();
    wait(0.9);
    // At 0.9 seconds the one-second delay still holds the reply back; at 1.1 it has arrived.
    EXPECT_FALSE(reply.has_code());
    wait(0.2);
    EXPECT_EQ(reply.msg(), "a b");
    EXPECT_THAT(sent(), ElementsAre("CampConfirm 1Ω2"));
    // Reading sent() also empties it, so tests can call it just to drop earlier requests.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Driving, ARestartKeepsTheDataAndPlayersShareTheServerAndTheTime)
{
    start();
    host().files.WriteContentToFile("kept.txt", "yes");
    wait(1);
    restart();
    EXPECT_EQ(host().files.ReadContentFromFile("kept.txt"), "yes");
    // The second waited before the restart still counts, so time runs on across it.
    EXPECT_GT(host().clock.nowMillis(), startMillis + 1000);

    Driver& other = addPlayer();
    restart();
    other.wait(1);
    EXPECT_EQ(&other.server(), &server());
    EXPECT_NEAR(double(other.host().clock.nowMillis()), double(host().clock.nowMillis()), 2);
    // Files belong to one player: the second one does not see what the first wrote.
    EXPECT_FALSE(other.host().files.ReadContentFromFile("kept.txt"));
}

TEST_F(Driving, TheSeedDecidesChanceWhateverTheTime)
{
    start();
    const int draw = host().random.integer(0, 1'000'000);
    wait(3);
    restart();
    // Neither the three seconds nor the restart changes the first draw. The range of a million
    // makes a match by luck improbable, which the unequal draw below relies on too.
    EXPECT_EQ(host().random.integer(0, 1'000'000), draw);
    EXPECT_NE(addPlayer().host().random.integer(0, 1'000'000), draw);
}

TEST_F(Driving, ErrorsAndTheFrameRateShowOnScreenWhenAsked)
{
    options.size = PixelSize{320, 600};
    start(Preset::New, {"showErrorOnScreen=true", "showFrameRate=true"});
    // The scene is 640 units wide here, so 320 pixels double, and 600 pixels of height become 1200
    // units.
    EXPECT_EQ(host().scene.screenSize(), (Vec2{640, 1200}));
    EXPECT_EQ(screen().size(), options.size);

    expectLogged("out of ink");
    host().log.error("out of ink");
    wait(1);
    std::u32string shown;
    for (const DrawItem& item : application().draw())
        if (const auto* text = std::get_if<TextShape>(&item.shape))
            for (const TextBlock::Glyph& glyph : text->block->glyphs)
                shown += glyph.character;
    // Glyphs are gathered one by one in drawing order; dropping spaces lets the searches below
    // ignore how the text is spaced.
    std::erase(shown, U' ');
    EXPECT_NE(shown.find(U"FPS60"), std::u32string::npos);
    EXPECT_NE(shown.find(U"outofink"), std::u32string::npos);
}

Options parse(std::vector<const char*> arguments)
{
    // As in argv, the first entry is the program's name and is not an option.
    arguments.insert(arguments.begin(), "annals");
    return Options::parse(Program::Game, int(arguments.size()), arguments.data()).value();
}

TEST(Options, TheCommandLineHoldsOverTheFile)
{
    const TempDir folder;
    const std::string file = folder.path() / "annals.ini";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is parsed.
    std::ofstream(file) << "preset = war\nseed = 5\nset = [\"openGuide=false\", \"chIndex=0\"]\n";

    const Options options =
        parse({"--config", file.c_str(), "--seed", "9", "--size", "1920x1080", "--server", "http://example:1/"});
    EXPECT_EQ(options.preset, Preset::War);
    EXPECT_EQ(options.seed, 9u);
    // Scaled to 640 wide, 1920x1080 would be only 360 high; the scene gets 960 instead.
    EXPECT_EQ(options.screenSize(), (Vec2{640, 960}));
    EXPECT_FALSE(options.flags.openGuide || options.flags.chIndex != 0 || options.embedsServer);
    EXPECT_EQ(options.flags.accountsAddress(), "http://example:1");
}

TEST(Options, ABadOneIsNamed)
{
    // Each value fails in its own way: "640" lacks a height, "showLog" lacks a value, and 70000 is
    // above the highest port, 65535.
    const std::pair<const char*, const char*> cases[] = {{"--preset", "elder"}, {"--size", "640"}, {"--size", "0x0"},
        {"--seed", "-1"}, {"--set", "showLog"}, {"--set", "nothing=1"}, {"--server", "ftp://x"},
        {"--game-port", "70000"}, {"--open", "Nowhere"}, {"--assets", "/no/such"}, {"--config", "/no/such"},
        {"--draw", "x"}};
    for (const auto& pair : cases)
        EXPECT_THAT(
            [&] {
                parse({pair.first, pair.second});
            },
            ThrowsMessage<std::runtime_error>(testing::AnyOf(HasSubstr(pair.first), HasSubstr(pair.second))));
}

} // namespace
} // namespace annals

/*
 * Runs a whole client against a scratch copy of the assets and an in-memory wire, so that a test
 * can act as the server. The constructor lays out the assets, sets the hooks, installs the
 * listener and registers the schemas before it connects. Frames from the test go through `deliver`
 * into the wire's news, which the next network step takes in. Requests of the client end up in
 * `Wire::send`, which keeps the last frame for `answer` and a readable line for `takeSent`.
 */
#include "Core/ClientFixture.h"

#include "Game/Common/Network/NetworkListener.h"
#include "Host/Widgets/Label.h"
#include "Records/Mo.pb.h"

#include <fstream>

namespace annals {
namespace {

namespace fs = std::filesystem;

/// The shipped assets, but with the fixture's tables, and empty ones for the rest.
fs::path layOutAssets(const fs::path& folder)
{
    // `Configs` must not be a link: the files written below would then land among the shipped
    // assets.
    const fs::path shipped = programDir() / "assets";
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Configs")
            fs::create_symlink(entry.path(), folder / entry.path().filename());

    fs::copy(programDir() / "fixtures" / "Configs", folder / "Configs");
    // Runs after the copy, as a table that already exists is kept.
    for (const auto& entry : fs::directory_iterator(shipped / "Configs"))
        if (const fs::path table = folder / "Configs" / entry.path().filename(); !fs::exists(table))
            std::ofstream(table) << "{}";
    return folder;
}

} // namespace

ClientFixture::ClientFixture(const Global& flags)
    : host({log, typeface, wire, http, nullptr, dataDir.path(), layOutAssets(assetDir.path())})
    , client(host, flags)
{
    client.global.Init(host.gameDefine);
    client.hooks.getFinalGuideStep = client.owned([] { return finalGuideStep; });
    // Holds back the new-hero displays, which need the features.
    client.hooks.luckyAnimating = client.owned([] { return true; });
    installNetworkListener(client);
    client.network.registerSchemas();
    // Registering the schemas logs one complaint; it is taken here, or the destructor would fail
    // every test.
    EXPECT_THAT(lines.takeComplaints(), testing::ElementsAre(testing::HasSubstr("proto")));
    client.network.Connect();
    host.net.Step();
}

ClientFixture::~ClientFixture()
{
    EXPECT_THAT(lines.takeComplaints(), testing::IsEmpty());
}

void ClientFixture::wait(double seconds)
{
    host.step(seconds, [this] { host.net.Step(); });
}

void ClientFixture::deliver(const Frame& frame)
{
    wire.news.bytes += encode(frame);
    host.net.Step();
}

ClientFixture::Texts ClientFixture::takeMessages()
{
    Texts texts;
    // `find` sees the next message only once the current one is destroyed, so the loop depends on
    // it.
    while (const Ref<Node> message = host.scene.uiRoot()->find("TipsMsg(Clone)")) {
        texts.push_back(message->child("msg")->get<Label>()->text());
        message->destroy();
    }
    return texts;
}

void ClientFixture::Wire::send(std::string_view bytes)
{
    FrameReader reader;
    reader.feed(bytes);
    lastSent = reader.next().value();
    MoData request;
    ASSERT_TRUE(request.ParseFromString(lastSent.body));
    sent.push_back(fmt::format("{} {}", nameOf(static_cast<ServerID>(lastSent.service)), request.msg()));
}

} // namespace annals

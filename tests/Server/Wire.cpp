/*
 * Puts a server on a hand-moved clock and gives tests a client that talks to it in encoded frames.
 * `exchangeBody` empties the inbox, writes one frame, lets the server advance and picks out the
 * reply by its request number. Frames numbered 0 are pushes; they stay in the inbox beside the
 * reply until the next request, for `received` and `latestPush` to read.
 */
#include "Server/Wire.h"

#include "Records/Mo.pb.h"

namespace annals {

// GoogleTest finds this through the namespace of ServerID, so failed comparisons show service
// names.
void PrintTo(ServerID service, std::ostream* out)
{
    *out << nameOf(service);
}

} // namespace annals

namespace annals::standin {

// Follows the Linux link to the running program, so the working directory does not matter.
std::filesystem::path programDir()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string requestBytes(ServerID service, std::uint32_t number, const std::string& text)
{
    MoData request;
    request.set_msg(text);
    return encode({static_cast<int>(service), number, request.SerializeAsString()});
}

Options TestServer::optionsFor(Preset preset)
{
    return {
        .assetsDir = programDir() / "assets",
        .preset = preset,
        .startTime = start,
        .cheapHashing = true,
        .onFault = [](std::string_view fault) { ADD_FAILURE() << fault; },
    };
}

TestServer::TestServer(Preset preset)
    : TestServer(optionsFor(preset))
{
}

TestServer::TestServer(Options options)
    : server_(options)
    , now_(options.startTime)
{
}

void TestServer::wait(double seconds)
{
    // `wait(3600)` makes 600 steps of one second and then a single one of 3000 s. `wait(0)` still
    // advances once, and `exchangeBody` needs that to get its reply.
    constexpr int maxSteps = 600;
    const std::int64_t end = now_ + std::llround(seconds * World::second);
    for (int step = 0; step < maxSteps && now_ + World::second < end; ++step)
        server_.advance(now_ += World::second);
    server_.advance(now_ = end);
}

struct WireClient::Inbox final : ByteSink {
    void write(std::string_view bytes) override
    {
        reader.feed(bytes);
        // One write may complete several frames, so the reader is drained each time.
        while (auto frame = reader.next())
            frames.push_back(std::move(*frame));
    }

    void close() override { closed = true; }

    FrameReader reader;
    std::vector<Frame> frames;
    bool closed = false;
};

WireClient::WireClient(TestServer& server)
    : server_(server)
    , inbox_(std::make_shared<Inbox>())
    , toServer_(server->accept(inbox_))
{
}

WireClient::WireClient(TestServer& server, const std::string& name)
    : WireClient(server)
{
    // On this code the role is created and that reply must be 0; otherwise the login itself must
    // have given 0.
    constexpr int noRoleYet = 2;
    const DefaultData login = ask(ServerID::Login, 1, "token of " + name, name, "");
    teamId_ = login.bignum();
    EXPECT_EQ(login.code() == noRoleYet ? ask(ServerID::CreateRole, name, 1).code() : login.code(), 0);
    EXPECT_TRUE(record().has_team());
}

WireClient::~WireClient()
{
    toServer_->close();
}

std::vector<ServerID> WireClient::received()
{
    std::vector<ServerID> services;
    for (const Frame& frame : inbox_->frames)
        services.push_back(ServerID(frame.service));
    return services;
}

void WireClient::arrange(const std::function<void(Player)>& work)
{
    EXPECT_TRUE(server_->run([&](World& world) { work(world.player(teamId_)); }));
}

bool WireClient::wasClosed() const
{
    return inbox_->closed;
}

std::string WireClient::exchange(ServerID service, const std::string& text)
{
    MoData request;
    request.set_msg(text);
    return exchangeBody(service, request.SerializeAsString());
}

std::string WireClient::exchangeBody(ServerID service, std::string body)
{
    inbox_->frames.clear();
    // Counting up before use makes the first number 1, which keeps 0 free for pushes.
    write(encode({static_cast<int>(service), ++requests_, std::move(body)}));
    server_.wait(0);

    EXPECT_EQ(std::ranges::count(inbox_->frames, requests_, &Frame::request), 1)
        << "replies to " << annals::nameOf(service);
    const auto reply = std::ranges::find(inbox_->frames, requests_, &Frame::request);
    // A missing reply has already failed the test above; the empty body lets the caller carry on.
    return reply == inbox_->frames.end() ? "" : reply->body;
}

std::string WireClient::latestPush(ServerID service)
{
    for (auto frame = inbox_->frames.rbegin(); frame != inbox_->frames.rend(); ++frame) {
        if (frame->request == 0 && ServerID(frame->service) == service)
            return frame->body;
    }
    ADD_FAILURE() << "no push " << annals::nameOf(service);
    return {};
}

} // namespace annals::standin

#include "Host/Net/MemoryHttp.h"
#include "Host/Net/MemoryTransport.h"
#include "Host/Net/Tap.h"
#include "Host/Net/WebAccess.h"
#include "Host/NetFixture.h"

namespace annals {
namespace {

using namespace testing;

constexpr int login = 1;
constexpr int echo = 2;
constexpr int silent = 3;

/// Replies with the body of each request, except those of `silent`, which the test answers or not.
struct EchoServer final : Endpoint {
    struct Input final : ByteSink {
        explicit Input(EchoServer& server)
            : server(server)
        {
        }

        void write(std::string_view bytes) override
        {
            reader.feed(bytes);
            while (const auto request = reader.next()) {
                server.requests.push_back(*request);
                if (request->service != silent)
                    server.write(*request);
            }
        }
        void close() override {}

        EchoServer& server;
        FrameReader reader;
    };

    std::shared_ptr<ByteSink> accept(std::shared_ptr<ByteSink> toClient) override
    {
        ++connections;
        requests.clear();
        client = std::move(toClient);
        return std::make_shared<Input>(*this);
    }

    HttpReply get(std::string_view target) override
    {
        return {target.starts_with("/missing") ? 404 : 200, std::string(target)};
    }

    void advance(std::int64_t) override {}
    void write(const Frame& frame) { client->write(encode(frame)); }
    void push(std::string body) { write({echo, 0, std::move(body)}); }

    int connections = 0;
    std::shared_ptr<ByteSink> client;
    std::vector<Frame> requests; ///< of the latest connection
};

struct Net : NetFixture {
    Net()
    {
        watch(net);
        net.markLoginService(login);
        logIn();
    }

    void logIn()
    {
        net.connect(owner.owned([this](bool) { net.SendData(login, "secret"); }));
        frames(10);
    }

    void frames(int count)
    {
        while (count-- > 0) {
            clock.advance(1.0 / 60);
            net.Step();
        }
    }

    EchoServer server;
    MemoryTransport memory{server};
    Tap tap{memory, clock};
    NetManager net{log, clock, define, tap};
};

TEST_F(Net, RepliesFindTheirRequestsInAnyOrderAndOnlyOnce)
{
    auto screen = std::make_unique<Lifetime>();
    net.SendData(silent, "a", noteReply("first"));
    net.SendData(silent, "b", noteReply("second"));
    net.SendData(silent, "c", screen->owned([](const Session&) { ADD_FAILURE() << "its owner has gone"; }));
    screen.reset();

    for (const int index : {3, 2, 1, 1})
        server.write(server.requests.at(index));
    server.push("news");
    frames(2);
    EXPECT_THAT(diary, ElementsAre("second b", "first a", "push news"));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("answers no request")));
}

TEST_F(Net, NothingIsAnsweredInTheFrameOfItsRequest)
{
    tap.answer(silent, "canned");
    net.SendData(echo, "a", noteReply("real"));
    net.SendData(silent, "b", noteReply("tapped"));
    net.Step();
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_THAT(diary, UnorderedElementsAre("real a", "tapped canned"));
}

TEST_F(Net, FramesBeforeACloseComeFirstAndWaitingRequestsAreDropped)
{
    net.SendData(silent, "", noteReply("never"));
    server.push("farewell");
    server.client->close();
    frames(120);
    EXPECT_THAT(diary, ElementsAre("push farewell", "lost"));
    EXPECT_FALSE(net.replyIsLate());
    EXPECT_EQ(server.connections, 1);
}

TEST_F(Net, AHandlerThatDisconnectsOrReconnectsHearsNoMoreOfTheOldConnection)
{
    for (const bool again : {false, true}) {
        logIn();
        net.onPush = owner.owned([&](const Session& push) {
            diary.push_back(push.body);
            again ? net.connect() : net.disconnect();
        });
        server.push("logged in elsewhere");
        server.push("stale");
        server.client->close();
        frames(10);
        EXPECT_THAT(takeDiary(), ElementsAre("logged in elsewhere"));
        EXPECT_EQ(net.connected(), again);
    }
}

TEST_F(Net, WhatWasTiedToAConnectionEndsWithItHoweverItEnds)
{
    const std::function<void()> ends[] = {
        [this] { server.client->close(); }, [this] { net.disconnect(); }, [this] { net.connect(); }};
    for (const auto& end : ends) {
        logIn();
        const Action before = net.whileConnected([this] { diary.push_back("before"); });
        end();
        frames(10);
        const Action after = net.whileConnected([this] { diary.push_back("after"); });
        before();
        after();
        EXPECT_THAT(takeDiary(), AllOf(Not(Contains("before")), Contains("after")));
    }
}

TEST_F(Net, AReplyIsLateAfterOneSecondEvenWithoutAnOwner)
{
    net.SendData(silent, "", Lifetime().owned([](const Session&) {}));
    frames(60);
    EXPECT_FALSE(net.replyIsLate());
    frames(1);
    EXPECT_TRUE(net.replyIsLate());
    server.write(server.requests.back());
    frames(2);
    EXPECT_FALSE(net.replyIsLate());
}

TEST_F(Net, RequestsWithoutAConnectionAreNeitherLateNorSentAheadOfTheNextLogin)
{
    net.disconnect();
    net.SendData(echo, "after logout", noteReply("never"));
    frames(120);
    EXPECT_FALSE(net.replyIsLate());

    net.connect(owner.owned([this](bool) { net.SendData(login, "secret"); }));
    net.SendData(echo, "too early", noteReply("never"));
    frames(10);
    EXPECT_THAT(server.requests, ElementsAre(Field(&Frame::service, login)));
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Net, AnOversizedRequestIsRefusedAndTheConnectionKept)
{
    net.SendData(echo, std::string(Frame::maxBodySize + 1, 'x'));
    net.SendData(echo, "a", noteReply("reply"));
    frames(2);
    EXPECT_THAT(diary, ElementsAre("reply a"));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("too long")));
}

TEST_F(Net, ResumingWithADeadConnectionRepeatsTheLoginFirstAndLogsNoBody)
{
    define.ShowNetLog = true;
    net.onConnected = owner.owned([this] { net.SendData(echo, "hook"); });
    server.client->close();
    net.resume();
    frames(10);

    EXPECT_THAT(diary, ElementsAre("reconnected"));
    EXPECT_THAT(server.requests, ElementsAre(FieldsAre(login, _, "secret"), FieldsAre(echo, _, "hook")));
    EXPECT_THAT(lines.everything(), AllOf(HasSubstr("Request 1"), Not(HasSubstr("secret"))));
}

TEST_F(Net, ResumingLeavesALiveOrDeliberatelyClosedConnectionAlone)
{
    net.resume();
    frames(10);
    server.client->close();
    frames(10);
    EXPECT_THAT(takeDiary(), ElementsAre("lost"));

    net.disconnect();
    net.resume();
    frames(10);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(server.connections, 1);
}

TEST_F(Net, ARepeatedLoginThatIsRefusedIsALostConnection)
{
    net.acceptsLogin = owner.owned([](const Session& reply) { return reply.body != "refused"; });
    tap.answer(login, "refused");
    tap.drop();
    net.resume();
    frames(10);
    EXPECT_THAT(diary, ElementsAre("lost"));
    EXPECT_FALSE(net.connected());
}

TEST_F(Net, TapRecordsEveryRequestAndAnswersOnlyTheNext)
{
    tap.takeSent();
    tap.answer(echo, "canned");
    net.SendData(echo, "a", noteReply("first"));
    net.SendData(echo, "b", noteReply("second"));
    frames(2);

    EXPECT_THAT(diary, ElementsAre("first canned", "second b"));
    EXPECT_THAT(tap.takeSent(), ElementsAre(Field(&Frame::body, "a"), Field(&Frame::body, "b")));
    EXPECT_THAT(server.requests, Not(Contains(Field(&Frame::body, "a"))));
}

TEST_F(Net, TapDelaysInOrderAndADropLosesWhatIsHeldBack)
{
    tap.delay(1.5);
    tap.push(echo, "slow");
    tap.delay(0);
    tap.push(echo, "behind it");
    frames(89);
    EXPECT_THAT(diary, IsEmpty());
    frames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("push slow", "push behind it"));

    tap.push(echo, "arrived");
    tap.delay(1);
    tap.push(echo, "under way");
    tap.drop();
    EXPECT_FALSE(tap.push(echo, "too late"));
    frames(1);
    EXPECT_THAT(takeDiary(), ElementsAre("push arrived", "lost"));

    logIn();
    EXPECT_TRUE(net.connected()) << "a delay does not hold up connecting";
    frames(120);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Net, WebRequestsAreAnsweredLaterAndAFailureShowsNoPassword)
{
    MemoryHttp http(server);
    WebAccess web(log, http);
    const auto note = owner.owned([this](const std::string& text) { diary.push_back(text); });
    web.RequestURL("https://any.host:8080/list?type=0#top", note);
    web.RequestURL("http://user:hunter2@any.host/missing?password=hunter2", note);
    web.RequestURL("http://any.host/orphan", Lifetime().owned([](const std::string&) { ADD_FAILURE(); }));

    web.Step();
    EXPECT_THAT(diary, IsEmpty());
    web.Step();
    EXPECT_THAT(diary, ElementsAre("/list?type=0", ""));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre("GET http://any.host/missing failed: status 404"));
}

} // namespace
} // namespace annals

/*
 * Drives the game's network client and its web client over real sockets against a Loopback server
 * in the same process. Both fixtures work by polling: a test puts bytes in at one end and steps
 * the client until a condition holds. GameSocket reads outcomes from the diary, where pushes,
 * replies and lost connections stand as text in order of arrival. HttpSocket plays one request and
 * its canned response per fetch. Complaints that a test provokes are taken from the log lines and
 * compared.
 */
#include "Host/Loopback.h"
#include "Host/Net/CurlTransport.h"
#include "Host/Net/TcpTransport.h"
#include "Host/Net/WebAccess.h"
#include "Host/NetFixture.h"
#include "Protocol/Frame.h"

namespace annals {
namespace {

using namespace testing;

constexpr int service = 30062;

struct GameSocket : NetFixture {
    GameSocket()
    {
        define.ServerIp = "localhost";
        define.ServerPort = server.port();
        watch(net);
    }

    bool stepUntil(const std::function<bool()>& done)
    {
        return repeatUntil([this] { net.Step(); }, done);
    }

    bool connect()
    {
        // Listening comes first, or the attempt would be refused. The server's accept is tried
        // only once the client reports itself connected.
        server.listen();
        net.connect();
        return stepUntil([this] { return net.connected() && server.accept(); });
    }

    bool hear(std::size_t entries)
    {
        // Entries count from the last emptying of the diary, so a test that does not clear it
        // passes running totals, such as 2 before a reconnection and 3 after it.
        return stepUntil([&] { return diary.size() >= entries; });
    }

    Loopback server;
    TcpTransport tcp;
    NetManager net{log, clock, define, tcp};
};

TEST_F(GameSocket, FramesArriveWholeHoweverTheyAreSplit)
{
    ASSERT_TRUE(connect());
    net.SendData(service, "ask", noteReply("reply"));
    // The first request carries number 1, which the server's reply repeats; number 0 marks a push.
    ASSERT_TRUE(stepUntil([this] { return server.received() == encode(Frame{service, 1, "ask"}); }));

    for (const char byte : encode(Frame{service, 0, "one"})) {
        // Checked before each byte goes out, so the last check runs with one byte still to come: a
        // partial frame must deliver nothing.
        EXPECT_THAT(diary, IsEmpty());
        server.write({&byte, 1});
        net.Step();
    }
    // Two frames in one write must come out as two entries, and an empty body still counts as a
    // push.
    server.write(encode(Frame{service, 0, ""}) + encode(Frame{service, 1, "two"}));
    ASSERT_TRUE(hear(3));
    EXPECT_THAT(diary, ElementsAre("push one", "push ", "reply two"));
}

TEST_F(GameSocket, TheLargestFramesPassBothWaysWithoutBlocking)
{
    ASSERT_TRUE(connect());
    const std::string body(Frame::maxBodySize, 'x');
    constexpr std::uint32_t count = 8; // more than the socket's buffers hold
    std::string frames;
    for (std::uint32_t request = 1; request <= count; ++request) {
        net.SendData(service, body, noteReply("reply"));
        frames += encode(Frame{service, request, body});
    }
    // The server answers nothing until all eight requests have arrived whole and in order.
    ASSERT_TRUE(stepUntil([&] { return server.received() == frames; }));

    std::string_view unsent = frames;
    // The write returns the part that did not fit. Stepping the client between tries drains its
    // side and makes room for the rest.
    ASSERT_TRUE(stepUntil([&] { return (unsent = server.write(unsent)).empty(); }));
    ASSERT_TRUE(hear(count));
    EXPECT_EQ(std::ranges::count(diary, "reply " + body), count);
}

TEST_F(GameSocket, ATruncatedFrameIsReportedAndDoesNotSpoilTheNextConnection)
{
    ASSERT_TRUE(connect());
    server.write(encode(Frame{service, 0, "whole"}) + encode(Frame{service, 0, "cut short"}).substr(0, 15));
    server.hangUp();
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("middle of a frame")));

    // The same client connects again. Bytes kept from the cut frame would be taken for the start
    // of the fresh one.
    ASSERT_TRUE(connect());
    server.write(encode(Frame{service, 0, "fresh"}));
    ASSERT_TRUE(hear(3));
    EXPECT_THAT(diary, ElementsAre("push whole", "lost", "push fresh"));
}

TEST_F(GameSocket, AnOversizedFrameEndsTheConnectionAtItsHeader)
{
    ASSERT_TRUE(connect());
    // No body follows these twelve bytes, so a client that waited for one would never report the
    // loss.
    server.write(encode(Frame{service, 0, "whole"}) + std::string(12, '\xff'));
    ASSERT_TRUE(hear(2));
    EXPECT_THAT(diary, ElementsAre("push whole", "lost"));
    EXPECT_THAT(lines.takeComplaints(), ElementsAre(HasSubstr("more than 1048576 bytes")));
}

TEST_F(GameSocket, AFailedAttemptCallsBackOnceAndIsALostConnection)
{
    // Nothing listens on the first port, since listen was not called, and 70000 lies beyond the
    // highest port, 65535.
    for (const int port : {server.port(), 0, 70000}) {
        define.ServerPort = port;
        // The next connect replaces this attempt, whose callback must then stay silent.
        net.connect(owner.owned([this](bool) { diary.push_back("abandoned"); }));
        net.connect(owner.owned([this](bool connected) {
            diary.push_back(connected ? "connected" : "failed");
            net.SendData(service, "login", noteReply("never"));
        }));
        clock.advance(2);
        // A pending attempt counts as something awaited. Once it has failed nothing does, not even
        // the login sent from inside the callback.
        EXPECT_TRUE(net.replyIsLate());
        ASSERT_TRUE(hear(2));
        EXPECT_THAT(takeDiary(), ElementsAre("failed", "lost"));
        clock.advance(2);
        EXPECT_FALSE(net.replyIsLate());
    }
}

struct HttpSocket : NetFixture {
    std::string url(std::string_view target) const
    {
        return fmt::format("http://127.0.0.1:{}{}", server.port(), target);
    }

    /// What the callback gets when the server, if it is reached, sends these bytes and hangs up.
    std::string fetch(const std::string& url, std::string_view response = {})
    {
        std::optional<std::string> text;
        web.RequestURL(url, owner.owned([&](const std::string& reply) { text = reply; }));
        const auto step = [&] {
            web.Step();
            // A blank line ends the request's headers; answering earlier would cut the request
            // short.
            if (!server.received().ends_with("\r\n\r\n"))
                return;
            request = server.received();
            response = server.write(response);
            if (response.empty())
                server.hangUp();
        };
        EXPECT_TRUE(repeatUntil(step, [&] { return text.has_value(); }));
        server.hangUp();
        // The fallback text keeps a callback that never ran apart from a failure, which gives the
        // empty text.
        return text.value_or("no answer");
    }

    Loopback server;
    CurlTransport curl;
    WebAccess web{log, curl};
    std::string request;
};

TEST_F(HttpSocket, FetchesTheBodyOfASuccessfulReply)
{
    server.listen();
    EXPECT_EQ(fetch(url("/list?name=a+b%26"), "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n[]"), "[]");
    EXPECT_THAT(request, StartsWith("GET /list?name=a+b%26 HTTP/1.1"));
}

TEST_F(HttpSocket, EveryFailureGivesTheEmptyTextAndOneWarningWithoutTheQuery)
{
    const auto expectFailure = [this](const std::string& address, std::string_view response, const char* problem) {
        EXPECT_EQ(fetch(address + "?password=hunter2", response), "") << problem;
        EXPECT_THAT(lines.takeComplaints(), ElementsAre(AllOf(HasSubstr(problem), Not(HasSubstr("hunter2")))));
    };
    expectFailure(url("/refused"), "", "connect");
    expectFailure("file:///proc/self/status", "", "protocol");

    server.listen();
    expectFailure(url("/"), "HTTP/1.1 500 Oops\r\n\r\ntext", "status 500");
    // The redirect is reported as a failure and not followed.
    expectFailure(url("/"), "HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\n\r\n", "status 302");
    // The header promises 9 bytes, but the connection closes after 3.
    expectFailure(url("/"), "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "partial");
    // Without a Content-Length the client can notice the 2 MiB body only while reading it.
    expectFailure(url("/"), "HTTP/1.1 200 OK\r\n\r\n" + std::string(2 << 20, 'x'), "too long");
}

} // namespace
} // namespace annals

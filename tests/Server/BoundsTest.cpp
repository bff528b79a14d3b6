/*
 * Checks that the server lets go of connections that stall, send too much or don't read their
 * replies. The first test uses TestServer, whose time moves when the test calls wait, so seconds
 * can be stepped through exactly. The other two go through OnSockets, which puts a server behind
 * real loopback sockets and runs on the wall clock, with limits small enough to be reached
 * quickly.
 */
#include "Server/Wire.h"
#include "StandIn/SocketFront.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

namespace annals::standin {
namespace {

using asio::ip::tcp;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Bounds, AFrameThatStopsArrivingIsCutOffAfterFiveSecondsAndOneThatKeepsComingIsNot)
{
    const std::string request = requestBytes(ServerID::SysDateSyn, 100, "");
    // A body of 600,000 bytes, of which the stalled client sends about half, so the server has the
    // header and still waits for the rest.
    const std::string largeFrame = encode({static_cast<int>(ServerID::SysDateSyn), 101, std::string(600'000, 'x')});
    const struct {
        const char* what;
        std::string bytes;
    } stalls[] = {
        {"half a header", request.substr(0, 7)},
        {"a header and some of the body", largeFrame.substr(0, 300'000)},
    };
    for (const auto& stall : stalls) {
        SCOPED_TRACE(stall.what);
        TestServer server;
        WireClient stalled(server);
        WireClient steady(server, "甲");
        stalled.write(stall.bytes);

        // The steady one sends each request in two halves, three seconds apart.
        const auto steadyRound = [&](std::uint32_t number) {
            // Each frame is left incomplete for three seconds, which is within the limit of five.
            const std::string next = requestBytes(ServerID::SysDateSyn, number, "");
            steady.write(next.substr(0, 5));
            server.wait(3);
            steady.write(next.substr(5));
            server.wait(0);
        };
        steadyRound(200);
        // The stalled bytes arrived at 0 s, so the connection is still open at 3 s and gone at 6
        // s.
        EXPECT_FALSE(stalled.wasClosed()) << "after 3 s";
        steadyRound(201);
        EXPECT_TRUE(stalled.wasClosed()) << "after 6 s";
        steadyRound(202);
        // By now this connection is 9 s old and has been kept waiting in every round, so the limit
        // counts for a single frame and not for the connection as a whole.
        EXPECT_FALSE(steady.wasClosed());
        EXPECT_EQ(std::ranges::count(steady.received(), ServerID::SysDateSyn), 3);
    }
}

/// The stand-in behind sockets on free ports, on the wall clock.
class OnSockets {
public:
    // Port 0 lets the system pick a free port, which gamePort and httpPort then report. The front
    // is built on the server and so has to be declared after it.
    explicit OnSockets(SocketLimits limits)
        : server_(liveOptions())
        , front_(server_, 0, 0, limits)
    {
    }

    /// Sends the bytes and gives all that comes back until the server hangs up, or what came in ten seconds.
    std::string exchange(int port, const std::string& bytes, int receiveBuffer = 0, std::error_code* ended = nullptr)
    {
        tcp::socket socket(io_);
        socket.open(tcp::v4());
        // Set before connecting, because the receive window is agreed on as the connection is
        // made.
        if (receiveBuffer > 0)
            socket.set_option(tcp::socket::receive_buffer_size(receiveBuffer));
        // The time-out holds for each recv, so it runs out after ten seconds of silence.
        const timeval patience{10, 0};
        setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        socket.connect({asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
        std::error_code ignored;
        // The server may hang up while the bytes are still going out. That error is ignored so
        // that what it answered can still be read.
        asio::write(socket, asio::buffer(bytes), ignored);
        // Read without the library, which would wait on past the socket's time-out.
        std::string reply;
        for (std::array<char, 4096> chunk{};;) {
            const ssize_t got = ::recv(socket.native_handle(), chunk.data(), chunk.size(), 0);
            if (got <= 0) {
                // Zero from recv is an orderly close and becomes eof. A negative result takes its
                // code from errno, so a time-out can be told apart from a hang-up.
                if (ended)
                    *ended = got == 0 ? asio::error::eof : std::error_code(errno, asio::error::get_system_category());
                return reply;
            }
            reply.append(chunk.data(), static_cast<std::size_t>(got));
        }
    }

    int gamePort() const { return front_.gamePort(); }
    int httpPort() const { return front_.httpPort(); }

private:
    // Static because it is called in the initialiser list, before any member exists.
    static Options liveOptions()
    {
        Options options = TestServer::optionsFor(Preset::Veteran);
        // Replaces the preset's start time with the present, in milliseconds since the epoch.
        options.startTime =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        return options;
    }

    asio::io_context io_;
    Server server_;
    SocketFront front_;
};

TEST(Bounds, AWebRequestMustComeWholeWithinItsSizeAndTime)
{
    // The second case breaks the size limit with over 3000 bytes against 2048. The third lacks the
    // closing blank line, so it runs into the 300 ms limit.
    OnSockets sockets({.webRequestTime = std::chrono::milliseconds(300), .webRequestSize = 2048});
    const std::string line = "GET /zumet/server/select?type=0 HTTP/1.1\r\n";
    const struct {
        const char* what;
        std::string request;
        std::string reply;
    } cases[] = {
        {"a request within bounds", line + "\r\n", "HTTP/1.1 200"},
        {"a head past the size", line + "X-Padding: " + std::string(3000, 'x') + "\r\n\r\n", "HTTP/1.1 400"},
        {"a request that never ends", line + "X-Padding: ", "HTTP/1.1 400"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto began = std::chrono::steady_clock::now();
        const std::string reply = sockets.exchange(sockets.httpPort(), each.request);
        // Five seconds is less than the client's own ten-second time-out, so passing means that
        // the server ended the exchange.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        EXPECT_THAT(reply, StartsWith(each.reply));
    }
}

TEST(Bounds, AGameClientThatLetsItsRepliesPileUpIsHungUpOn)
{
    constexpr std::size_t queued = 32 << 10;
    constexpr std::uint32_t records = 4000;
    TestServer reference;
    // Measured on a separate server, so the size follows the real reply instead of a fixed guess.
    const std::size_t recordSize = WireClient(reference, "乙").exchangeBody(ServerID::PlayerFB, "").size();
    // The sum is 4,194,304 + 32,768 = 4,227,072 bytes, so with 4000 requests each reply body must
    // be at least 1057 bytes long.
    ASSERT_GT(recordSize * records, (4 << 20) + queued)
        << "too few requests to fill the kernel's buffers and the queue";

    OnSockets sockets({.queuedBytes = queued});
    // The login goes first as number 1, and the 4000 record requests follow as 2 to 4001.
    std::string requests = requestBytes(ServerID::Login, 1, "1Ωtoken of 乙Ω乙Ω");
    for (std::uint32_t number = 2; number < 2 + records; ++number)
        requests += requestBytes(ServerID::PlayerFB, number, "");

    // Nothing is read until all is sent, and the socket takes little: the replies pile up in the server. Kept, they
    // would all come, and then nothing for ten seconds.
    std::error_code ended;
    sockets.exchange(sockets.gamePort(), requests, 4096, &ended);
    // Hanging up on a client with data still under way can show as a plain end or as a reset, so
    // both count. A time-out gives a different code and fails.
    EXPECT_THAT(ended, testing::AnyOf(testing::Eq(asio::error::eof), testing::Eq(asio::error::connection_reset)))
        << ended.message();
}

} // namespace
} // namespace annals::standin

#pragma once

#include "Protocol/Frame.h"
#include "Records/GameLoad.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/Server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace annals {
void PrintTo(ServerID service, std::ostream* out);
}

namespace annals::standin {

/// The folder of the test program, where the assets and the other programs lie.
std::filesystem::path programDir();

/// A stand-in on a manual clock, kept in memory unless the options name a folder. A fault of its own fails the test.
class TestServer {
public:
    static constexpr std::int64_t start = 1'709'035'200'000; // Tuesday 27 February 2024, noon

    static Options optionsFor(Preset preset);

    explicit TestServer(Preset preset = Preset::Veteran);
    explicit TestServer(Options options);

    Server& operator*() { return server_; }
    Server* operator->() { return &server_; }
    /// Moves the clock on, second by second for the first ten minutes.
    void wait(double seconds);

private:
    Server server_;
    std::int64_t now_;
};

/// A client that speaks the protocol and nothing more.
class WireClient {
public:
    /// Only connects.
    explicit WireClient(TestServer& server);
    /// Enters the game as the device `name`, creating a role of that name if there is none.
    WireClient(TestServer& server, const std::string& name);
    ~WireClient();

    /// Sends a request and gives its reply.
    template <class Reply = DefaultData, class... Values>
    Reply ask(ServerID service, const Values&... values)
    {
        const std::vector<std::string> fields{fmt::to_string(values)...};
        return decoded<Reply>(exchange(service, fmt::format("{}", fmt::join(fields, "Ω"))));
    }

    /// Sends a request and gives what it was refused with, if anything.
    template <class... Values>
    Code refusal(ServerID service, const Values&... values)
    {
        return Code(ask(service, values...).code());
    }

    /// Sends a request with any body, well formed or not, and gives the body of its reply.
    std::string exchangeBody(ServerID service, std::string body);

    /// The services of all that arrived since the last request, its reply included, in order.
    std::vector<ServerID> received();
    /// The latest push of a service among those.
    template <class Record = DefaultData>
    Record pushed(ServerID service)
    {
        return decoded<Record>(latestPush(service));
    }

    TeamLoadData record() { return ask<TeamLoadData>(ServerID::PlayerFB); }
    std::int64_t teamId() const { return teamId_; }
    /// Reads or changes this client's player on the server.
    void arrange(const std::function<void(Player)>& work);

    void write(std::string_view bytes) { toServer_->write(bytes); }
    bool wasClosed() const;

private:
    struct Inbox;

    template <class Record>
    static Record decoded(const std::string& body)
    {
        Record record;
        EXPECT_TRUE(record.ParseFromString(body));
        return record;
    }

    std::string exchange(ServerID service, const std::string& text);
    std::string latestPush(ServerID service);

    TestServer& server_;
    std::shared_ptr<Inbox> inbox_;
    std::shared_ptr<ByteSink> toServer_;
    std::uint32_t requests_ = 0;
    std::int64_t teamId_ = 0;
};

std::string requestBytes(ServerID service, std::uint32_t number, const std::string& text);

} // namespace annals::standin

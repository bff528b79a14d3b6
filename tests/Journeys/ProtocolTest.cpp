/*
 * Holds the client's handling of server messages against docs/PROTOCOL.md, and against numbers it
 * has no handler for. The first test gathers its mismatches in a list, so one run reports them
 * together; the second listens to the log while it pushes.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Network/Network.h"
#include "Host/Host.h"
#include "Records/Default.pb.h"
#include "Server/ServiceTable.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

using Protocol = Journey;

TEST_F(Protocol, TheDocumentCallsPushesWhatTheClientHandlesWithTheRecordItReads)
{
    play();
    const auto documented = documentedServices(programDir() / "docs/PROTOCOL.md");
    const auto handled = client().network.handledPushes();

    std::vector<std::string> wrong;
    for (const auto& [name, row] : documented) {
        const auto service = serviceNamed(name);
        // A documented name that is no service gets end(), just like a service without a push
        // handler, so a push row with a misspelt name is reported by the first branch.
        const auto handler = service ? handled.find(*service) : handled.end();
        if (row.direction == "push" && handler == handled.end())
            wrong.push_back(fmt::format("{} is called a push, and the client does not handle it", name));
        else if (row.direction != "push" && handler != handled.end())
            wrong.push_back(fmt::format("{} is handled as a push, and called {}", name, row.direction));
        else if (handler != handled.end() && handler->second != row.record)
            wrong.push_back(fmt::format("{} is read as {}, not {}", name, handler->second, row.record));
    }
    // The loop above starts from the document. This one starts from the client, so it also finds a
    // reply that the client reads and the document leaves out.
    for (const auto& [service, record] : client().network.handledDefaultReplies()) {
        const auto row = documented.find(std::string(nameOf(service)));
        if (row == documented.end() || row->second.direction != "request" || row->second.record != record)
            wrong.push_back(fmt::format("{} is a request whose reply the client reads as {}", nameOf(service), record));
    }
    EXPECT_THAT(wrong, IsEmpty());
}

TEST_F(Protocol, APushThatNothingHandlesIsLoggedOnceForEachNumberAndShowsNothing)
{
    play();
    Lifetime listener;
    std::vector<std::string> lines;
    client().host.log.listen(listener.owned([&lines](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info && line.find("has no handler") != std::string_view::npos)
            lines.emplace_back(line);
    }));

    DefaultData body;
    body.set_code(7);
    const auto unknown = static_cast<ServerID>(199999);
    // All three go out twice, yet 199999 and Fight may log one line each, on the first round.
    // NewMail has a handler and must log none.
    for (int time = 0; time < 2; ++time) {
        push(unknown, body);
        push(ServerID::Fight, body); // a request's number, which no push handler takes
        push(ServerID::NewMail, body);
    }
    wait(1);

    EXPECT_THAT(lines, ElementsAre(HasSubstr("199999 (a number that is no service)"), HasSubstr("30023 (Fight)")));
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace annals

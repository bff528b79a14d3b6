/*
 * Compares the service table in docs/PROTOCOL.md with the code, so that neither can change without
 * the other. The first test matches names and numbers in both directions; the second matches the
 * direction and the reply record with what the Lobby and the installed features serve.
 */
#include "Server/ServiceTable.h"
#include "Server/Wire.h"
#include "StandIn/Core/Lobby.h"
#include "StandIn/Core/Registry.h"
#include "StandIn/Features.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

using testing::IsEmpty;

const std::map<std::string, DocumentedService>& documented()
{
    // Read once, at the first call, and shared by both tests. The path starts at the program's
    // directory, so it does not depend on where the tests are started.
    static const auto table = documentedServices(programDir() / "docs/PROTOCOL.md");
    return table;
}

TEST(ServiceTable, NamesEveryServiceOfTheClientByItsNumberAndNoOther)
{
    // Mismatches are collected instead of failing at the first, so one run lists them all.
    std::vector<std::string> wrong;
    for (const ServerID service : allServices()) {
        const auto row = documented().find(std::string(nameOf(service)));
        if (row == documented().end())
            wrong.push_back(fmt::format("{} is missing", nameOf(service)));
        else if (row->second.number != int(service))
            wrong.push_back(fmt::format("{} is {}, not {}", nameOf(service), int(service), row->second.number));
    }
    for (const auto& [name, row] : documented()) {
        if (!serviceNamed(name))
            wrong.push_back(fmt::format("{} is no service", name));
    }
    EXPECT_THAT(wrong, IsEmpty());
}

/// The record of the reply, for what the stand-in answers; empty for what it does not.
std::string servedReply(const Registry& registry, ServerID service)
{
    // The Lobby's own services are looked up first; the registry is asked about the rest.
    for (const auto& [own, record] : Lobby::ownServices) {
        if (own == service)
            return std::string(record);
    }
    return std::string(registry.replyRecordOf(service));
}

TEST(ServiceTable, CallsRequestsWhatTheStandInServesWithTheRecordOfItsReply)
{
    Registry registry;
    // The registry learns its services from this call, so it must come before the first lookup.
    installFeatures(registry);

    std::vector<std::string> wrong;
    for (const ServerID service : allServices()) {
        const auto row = documented().find(std::string(nameOf(service)));
        if (row == documented().end())
            continue; // the test above says so
        const std::string reply = servedReply(registry, service);
        const bool request = row->second.direction == "request";
        // An empty reply means not served. A service that is neither served nor called a request
        // passes without a complaint.
        if (reply.empty() && request)
            wrong.push_back(fmt::format("{} is called a request, and the stand-in does not serve it", nameOf(service)));
        else if (!reply.empty() && !request)
            wrong.push_back(fmt::format("{} is served, and called {}", nameOf(service), row->second.direction));
        else if (request && reply != row->second.record)
            wrong.push_back(fmt::format("{} is answered with {}, not {}", nameOf(service), reply, row->second.record));
    }
    EXPECT_THAT(wrong, IsEmpty());
}

} // namespace
} // namespace annals::standin

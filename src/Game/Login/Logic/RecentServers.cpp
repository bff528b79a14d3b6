/*
 * Keeps a history of three servers in the device's cache, each as separate texts for id, name and
 * address. `read` and `write` map a slot to its cache keys, and `at` and `last` turn unwritten
 * fields into nothing. `record` compares servers by address alone and shifts the slots to put one
 * in front.
 */
#include "Game/Login/Logic/RecentServers.h"

#include "Game/Common/Tools/SimpleCache.h"

namespace annals {
namespace {

constexpr std::string_view unset = SimpleCache::unwritten;

struct SlotKeys {
    SimpleCache::TextKey id, name, address;
};

constexpr SlotKeys slotKeys[] = {
    {SimpleCache::serverId1, SimpleCache::serverName1, SimpleCache::serverIp1},
    {SimpleCache::serverId2, SimpleCache::serverName2, SimpleCache::serverIp2},
    {SimpleCache::serverId3, SimpleCache::serverName3, SimpleCache::serverIp3},
};

} // namespace

RecentServers::RecentServers(SimpleCache& cache)
    : cache_(cache)
{
}

std::optional<ServerInfo> RecentServers::last() const
{
    const std::optional<ServerInfo> server = at(1);
    return server && server->sid != unset && server->serverIp != unset ? server : std::nullopt;
}

std::optional<ServerInfo> RecentServers::at(int slot) const
{
    const ServerInfo server = read(slot);
    return server.serverName != unset ? std::optional(server) : std::nullopt;
}

void RecentServers::record(const ServerInfo& server)
{
    const ServerInfo first = read(1);
    const ServerInfo second = read(2);
    // The server in front needs no move; writing on would put it into slot 2 as well.
    if (server.serverIp == first.serverIp)
        return;

    // With A, B, C stored, entering B gives B, A, C, as slot 3 stays untouched. Entering D gives
    // D, A, B and drops C. Entering C gives C, A, B, because B overwrites C's old slot.
    const bool wasSecond = server.serverIp == second.serverIp;
    if (!wasSecond)
        write(3, second);
    write(2, first);
    write(1, wasSecond ? second : server);
}

ServerInfo RecentServers::read(int slot) const
{
    // `slot` must be 1 to 3: the array counts from 0 and nothing checks the range.
    const SlotKeys& keys = slotKeys[slot - 1];
    return {
        .sid = cache_.getCacheValWithoutID(keys.id),
        .serverName = cache_.getCacheValWithoutID(keys.name),
        .serverIp = cache_.getCacheValWithoutID(keys.address),
    };
}

void RecentServers::write(int slot, const ServerInfo& server)
{
    const SlotKeys& keys = slotKeys[slot - 1];
    cache_.setCacheWithoutID(keys.id, server.sid);
    cache_.setCacheWithoutID(keys.name, server.serverName);
    cache_.setCacheWithoutID(keys.address, server.serverIp);
}

} // namespace annals

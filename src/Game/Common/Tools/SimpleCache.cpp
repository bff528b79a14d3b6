/*
 * Reads and writes the host's preferences, with the key's type choosing the overload and thus the
 * stored format. Entries of a role take the same path, after their key has been given the role's
 * prefix.
 */
#include "Game/Common/Tools/SimpleCache.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Host/Host.h"

namespace annals {

SimpleCache::SimpleCache(Client& client)
    : client_(client)
{
}

std::string SimpleCache::getCacheValWithoutID(TextKey key) const
{
    // Only texts pass a default of their own, "1", which makes an unwritten switch differ from a
    // stored empty text.
    return client_.host.preferences.getString(key.name, unwritten);
}

double SimpleCache::getCacheValWithoutID(CacheKey<double> key) const
{
    return client_.host.preferences.getFloat(key.name);
}

int SimpleCache::getCacheValWithoutID(CacheKey<int> key) const
{
    return client_.host.preferences.getInt(key.name);
}

void SimpleCache::setCacheWithoutID(TextKey key, std::string_view value)
{
    client_.host.preferences.setString(key.name, value);
}

void SimpleCache::setCacheWithoutID(CacheKey<double> key, double value)
{
    client_.host.preferences.setFloat(key.name, value);
}

void SimpleCache::setCacheWithoutID(CacheKey<int> key, int value)
{
    client_.host.preferences.setInt(key.name, value);
}

// For role 12, "soundBG" becomes "12_soundBG". Changing this format would cut roles off from the
// entries they have already stored.
std::string SimpleCache::ofRole(std::string_view key) const
{
    return fmt::format("{}_{}", client_.playerData.GetRoleTeamId(), key);
}

} // namespace annals

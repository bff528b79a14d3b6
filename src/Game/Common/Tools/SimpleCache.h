#pragma once

#include <string>
#include <string_view>

namespace annals {

class Client;

/// The key of a preference, and the type of its value: `std::string`, `double` or `int`.
template <class T>
struct CacheKey {
    std::string_view name;
};

/// The preferences that the game keeps. An entry that was never written reads as "1" or as 0.
class SimpleCache {
public:
    using TextKey = CacheKey<std::string>;

    static constexpr std::string_view unwritten = "1";

    // For each role.
    static constexpr TextKey soundBtn{"soundBtn"};
    static constexpr TextKey soundBG{"soundBG"};
    static constexpr CacheKey<int> simpleCacheFBPkFail{"fbPkFail"};
    static constexpr CacheKey<int> simpleCacheFBMidCard{"fbMidCard"};
    static constexpr CacheKey<int> simpleCacheFBHardCard{"fbHardCard"};
    static constexpr CacheKey<int> simpleCacheExplore{"explore"};

    // For the device: the servers last entered, the latest first.
    static constexpr TextKey serverName1{"serverName1"}, serverId1{"serverId1"}, serverIp1{"serverIp1"};
    static constexpr TextKey serverName2{"serverName2"}, serverId2{"serverId2"}, serverIp2{"serverIp2"};
    static constexpr TextKey serverName3{"serverName3"}, serverId3{"serverId3"}, serverIp3{"serverIp3"};

    explicit SimpleCache(Client& client);

    /// The entry of the role that last logged in; before any login, that of role 0.
    template <class T>
    T getCacheVal(CacheKey<T> key) const
    {
        return getCacheValWithoutID(CacheKey<T>{ofRole(key.name)});
    }

    template <class T>
    void setCache(CacheKey<T> key, const std::type_identity_t<T>& value)
    {
        setCacheWithoutID(CacheKey<T>{ofRole(key.name)}, value);
    }

    std::string getCacheValWithoutID(TextKey key) const;
    double getCacheValWithoutID(CacheKey<double> key) const;
    int getCacheValWithoutID(CacheKey<int> key) const;
    void setCacheWithoutID(TextKey key, std::string_view value);
    void setCacheWithoutID(CacheKey<double> key, double value);
    void setCacheWithoutID(CacheKey<int> key, int value);

private:
    std::string ofRole(std::string_view key) const;

    Client& client_;
};

} // namespace annals

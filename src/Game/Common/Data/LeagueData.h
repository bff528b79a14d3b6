#pragma once

#include "Protocol/Records.h"
#include "Records/League.pb.h"

namespace annals {

class Client;

/// The client tells only the leader apart.
enum class MemberClass { Normal = 1, Normal2, Normal3, Normal4, Captain };

constexpr bool isCaptainClass(int level)
{
    return level == static_cast<int>(MemberClass::Captain);
}

/// What the guild screen last heard of the player's guild: `client.get<LeagueData>()`. Neither leaving the guild nor
/// a new login clears it.
class LeagueData {
public:
    explicit LeagueData(Client&) {}

    /// An empty record changes nothing.
    void Init(const LeagueMainData& data)
    {
        if (data.has_league() || data.has_team())
            data_ = data;
    }

    int GetLeagueBadgeId() const { return data_.league().logoid(); }
    int GetLeagueBadgeLevel() const { return data_.league().logolevel(); }
    std::int64_t GetLeagueFunds() const { return data_.league().gold(); }

    MemberClass GetMyClass() const { return myClass_; }
    bool IsCaptain() const { return myClass_ == MemberClass::Captain; }

    /// A number that is no member class changes nothing.
    void SetMyClass(int level)
    {
        if (const MemberClass given{level}; given >= MemberClass::Normal && given <= MemberClass::Captain)
            myClass_ = given;
    }

private:
    LeagueMainData data_;
    MemberClass myClass_ = MemberClass::Normal;
};

} // namespace annals

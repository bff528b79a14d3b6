#include "StandIn/Feature.h"
#include "StandIn/FriendsState.pb.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

TeamInfoData describeTeam(Player player, std::int64_t teamId)
{
    const Player other = player.world().player(teamId);
    std::vector<int> heroIds;
    std::ranges::transform(other.lineup(), std::back_inserter(heroIds), &HeroData::heroid);

    TeamInfoData team;
    team.set_name(other.name());
    team.set_heroids(fmt::to_string(fmt::join(heroIds, ",")));
    *team.mutable_ability() = abilityOf(other);
    return team;
}

void askForFriendship(Player player, std::int64_t teamId)
{
    const Player other = player.world().player(teamId);
    require(other != player, Code::BadRequest);
    require(!other.settings().friend_(), Code::NoRight);

    auto& friends = other.state<FriendsState>();
    if (std::ranges::count(friends.requests(), player.id()) > 0)
        return;
    friends.add_requests(player.id());
    other.status().set_friend_(true);
    other.push(ServerID::NewAchievement, other.status());
}

} // namespace

void installFriends(Registry& registry)
{
    registry.serve(ServerID::FriendInfo, describeTeam);
    registry.serve(ServerID::FriendAdd, askForFriendship);
}

} // namespace annals::standin

#include "StandIn/Feature.h"

namespace annals::standin {
namespace {

DefaultData serverTime(Player player)
{
    DefaultData reply = success();
    reply.set_bignum(player.world().now());
    return reply;
}

HeroBooksData heroesEverOwned(Player player)
{
    HeroBooksData reply;
    for (const int heroId : player.heroesEverOwned())
        reply.add_heros(heroId);
    return reply;
}

TeamPagMainData wholeBag(Player player)
{
    return player.bag();
}

void saveTutorialStep(Player player, int step)
{
    require(step >= 0, Code::BadRequest);
    player.team().set_helpindex(step);
}

void acceptFriendRequests(Player player, bool accept)
{
    player.settings().set_friend_(!accept);
}

} // namespace

void installBasics(Registry& registry)
{
    registry.serve(ServerID::SysDateSyn, serverTime);
    registry.serve(ServerID::Hero_AlreadyGot, heroesEverOwned);
    registry.serve(ServerID::PropGetAllItem, wholeBag);
    registry.serve(ServerID::Guide_Save, saveTutorialStep);
    registry.serve(ServerID::FriendReject, acceptFriendRequests);
    registry.serve(ServerID::ClearCache, [](Player) {});
}

} // namespace annals::standin

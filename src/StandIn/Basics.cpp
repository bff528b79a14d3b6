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

/// The tutorial's big step that leads to the diamond draw: reaching it brings a newcomer the price of one.
constexpr int diamondDrawStep = 141;

void saveTutorialStep(Player player, int step)
{
    require(step >= 0, Code::BadRequest);
    if (player.team().helpindex() < diamondDrawStep && step >= diamondDrawStep)
        player.grant(item::diamonds, player.world().constant("Team_Hero_Call_Diamonds"));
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
    registry.serve(ServerID::Guide_Save, saveTutorialStep);
    registry.serve(ServerID::FriendReject, acceptFriendRequests);
    registry.serve(ServerID::ClearCache, [](Player) {});
}

} // namespace annals::standin

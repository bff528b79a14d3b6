// Friends, their requests, greetings and friendly fights.

#include "Records/Friend.pb.h"
#include "StandIn/Feature.h"
#include "StandIn/FriendsState.pb.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

enum class FriendCode {
    AlreadyFriends = 80060,
    OwnListFull = 80061,
    OtherListFull = 80062,
};

constexpr int mostFriends = 20;
constexpr int greetingPoints = 10;
constexpr int offerCount = 6;
constexpr double secondsForBotsToAgree = 3;
constexpr int veteransBotFriends = 6;
constexpr int veteransBotRequests = 3;

bool contains(const auto& ids, std::int64_t id)
{
    return std::ranges::count(ids, id) > 0;
}

void removeId(google::protobuf::RepeatedField<std::int64_t>& ids, std::int64_t id)
{
    // The remaining ids are moved to the front and the leftover tail is returned, so the distance
    // to its start is the new size. Removing 4 from 4, 7, 4, 9 leaves 7, 9 and truncates to 2.
    // Duplicates go too, and an absent id changes nothing.
    const auto kept = std::ranges::remove(ids, id);
    ids.Truncate(static_cast<int>(std::distance(ids.begin(), kept.begin())));
}

// Reads one side only, which suffices as long as befriend and unfriend keep both lists in step.
bool areFriends(Player one, Player other)
{
    return contains(one.state<FriendsState>().friends(), other.id());
}

/// Clears yesterday's greetings.
FriendsState& friendsOf(Player player)
{
    auto& friends = player.state<FriendsState>();
    // The reset happens on first use in a new day. Code that reads or adds greetings must come
    // through here, or it works on an earlier day's list.
    if (friends.greetday() != player.world().today()) {
        friends.set_greetday(player.world().today());
        friends.clear_greeted();
    }
    return friends;
}

// Expects two players who are not yet friends, as ids are added without looking for a duplicate.
// Both limits are tested before either list changes, so a full list leaves no one-sided
// friendship.
void befriend(Player one, Player other)
{
    require(std::ssize(one.state<FriendsState>().friends()) < mostFriends, FriendCode::OwnListFull);
    require(std::ssize(other.state<FriendsState>().friends()) < mostFriends, FriendCode::OtherListFull);
    // Requests are dropped in both directions, so two players who asked each other have nothing
    // left to answer.
    for (const auto& [self, peer] : {std::pair(one, other), std::pair(other, one)}) {
        auto& friends = self.state<FriendsState>();
        removeId(*friends.mutable_requests(), peer.id());
        friends.add_friends(peer.id());
    }
    one.report(Deed::FriendMade);
    other.report(Deed::FriendMade);
}

Player friendOf(Player player, std::int64_t teamId)
{
    const Player other = player.world().player(teamId);
    require(areFriends(player, other), Code::NotFound);
    return other;
}

FriendMainData listFriends(Player player)
{
    const FriendsState& state = friendsOf(player);
    FriendMainData reply;
    // Three friends greeted today give 30.
    reply.set_dayamount(greetingPoints * state.greeted_size());
    for (const std::int64_t id : state.friends()) {
        const Player other = player.world().player(id);
        FriendData& row = *reply.add_friends();
        row.set_friendteamid(id);
        row.set_friendname(other.name());
        row.set_logo(other.logo());
        row.set_isoline(other.isBot() ? other.id() % 3 == 0 : other.isOnline()); // some bots keep the game open
        row.set_giftstatus(contains(state.greeted(), id) ? 1 : 0);
    }
    return reply;
}

/// The greeter earns friendship points, and so does the friend greeted.
void greet(Player player, std::int64_t teamId)
{
    const Player other = friendOf(player, teamId);
    auto& state = friendsOf(player);
    // Unfriending leaves the id among the greeted, so befriending the same player again does not
    // allow a second greeting that day.
    require(!contains(state.greeted(), teamId), Code::AlreadyClaimed);
    state.add_greeted(teamId);
    player.grant(item::friendship, greetingPoints);
    if (!other.isBot())
        other.grant(item::friendship, greetingPoints);
    player.report(Deed::GiftSent);
}

DefaultData unfriend(Player player, std::int64_t teamId)
{
    const std::optional<Player> other = player.world().findPlayer(teamId);
    // An unknown id and a player who is no friend get the same answer, carried as a code in the
    // reply instead of through require.
    if (!other || !areFriends(player, *other)) {
        DefaultData reply;
        reply.set_code(static_cast<int>(Code::NotFound));
        return reply;
    }
    removeId(*player.state<FriendsState>().mutable_friends(), teamId);
    removeId(*other->state<FriendsState>().mutable_friends(), player.id());
    return success();
}

void friendlyFight(Player player, std::int64_t teamId)
{
    fight(player, armyOf(friendOf(player, teamId)));
}

// The status is seen from the asking player: Apply means that his own request waits in the other's
// list. A request in the opposite direction still shows as Default.
SeachFriendData offerOf(Player player, Player other)
{
    SeachFriendData offer;
    offer.set_friendteamid(other.id());
    offer.set_friendname(other.name());
    offer.set_friendlogo(other.logo());
    offer.set_power(other.power());
    if (areFriends(player, other))
        offer.set_status(SeachFriendData::Friend);
    else if (contains(other.state<FriendsState>().requests(), player.id()))
        offer.set_status(SeachFriendData::Apply);
    else
        offer.set_status(SeachFriendData::Default);
    return offer;
}

// Statuses are worked out at each call, so a stored offer turns to Apply once the player has
// asked. Ids that no longer resolve are skipped, which can make the reply shorter than the stored
// list.
SeachFriendMainData describeOffers(Player player)
{
    SeachFriendMainData reply;
    for (const std::int64_t id : player.state<FriendsState>().offered())
        if (const auto other = player.world().findPlayer(id))
            *reply.add_friends() = offerOf(player, *other);
    return reply;
}

/// A fresh pick of players who are neither the player nor his friends; people first, for they answer in person.
SeachFriendMainData recommendAnew(Player player)
{
    World& world = player.world();
    std::vector<Player> people;
    std::vector<Player> bots;
    for (const Player other : world.players())
        if (other != player && !areFriends(player, other))
            (other.isBot() ? bots : people).push_back(other);

    auto& offered = *player.state<FriendsState>().mutable_offered();
    offered.Clear();
    // With two people eligible, both are taken and four places are left for bots.
    for (const Player other : people)
        if (offered.size() < offerCount)
            offered.Add(other.id());
    // A picked bot leaves the pool so that it cannot be offered twice. If the pool runs dry, the
    // list stays short.
    while (offered.size() < offerCount && !bots.empty()) {
        const Player pick = world.dice().pick(bots);
        std::erase(bots, pick);
        offered.Add(pick.id());
    }
    return describeOffers(player);
}

// Stored picks stay until recommendAnew replaces them, so asking again shows the same players.
SeachFriendMainData recommend(Player player)
{
    if (player.state<FriendsState>().offered().empty())
        return recommendAnew(player);
    return describeOffers(player);
}

SeachFriendData searchByName(Player player, const std::string& name)
{
    const std::optional<Player> found = player.world().playerNamed(name);
    // An unknown name and the player's own both give an empty record.
    if (!found || *found == player)
        return {};
    return offerOf(player, *found);
}

/// A bot agrees after a moment, when both lists still have room.
void agreeAsBot(World& world, std::int64_t botId, std::int64_t askerId)
{
    // Ids are captured and looked up again when the delay ends. The world is captured by
    // reference, so it must outlive the pending call.
    world.after(secondsForBotsToAgree, [&world, botId, askerId] {
        const Player bot = world.player(botId);
        const Player asker = world.player(askerId);
        // By now the request may be gone or the friendship already made, and befriending again
        // would list an id twice.
        if (contains(bot.state<FriendsState>().requests(), askerId) && !areFriends(bot, asker))
            befriend(bot, asker);
    });
}

void askForFriendship(Player player, std::int64_t teamId)
{
    const Player other = player.world().player(teamId);
    require(other != player, Code::BadRequest);
    require(!areFriends(player, other), FriendCode::AlreadyFriends);
    // A set flag here means that the player takes no requests.
    require(!other.settings().friend_(), Code::NoRight);

    auto& friends = other.state<FriendsState>();
    // Asking again while a request waits ends quietly, without a second entry or a second bot
    // timer.
    if (contains(friends.requests(), player.id()))
        return;
    friends.add_requests(player.id());
    if (other.isBot())
        return agreeAsBot(player.world(), other.id(), player.id());
    // Bots have returned above. The flag is raised before the push so that the status sent carries
    // it.
    other.status().set_friend_(true);
    other.push(ServerID::NewAchievement, other.status());
}

FriendNotifyMainData listRequests(Player player)
{
    FriendNotifyMainData reply;
    for (const std::int64_t id : player.state<FriendsState>().requests()) {
        const Player asker = player.world().player(id);
        FriendNotifyData& row = *reply.add_notifylist();
        row.set_friendteamid(id);
        row.set_friendname(asker.name());
        row.set_friendlogo(asker.logo());
    }
    return reply;
}

/// 1 agrees, 2 denies.
void answerRequest(Player player, std::int64_t teamId, int answer)
{
    require(answer == 1 || answer == 2, Code::BadRequest);
    auto& requests = *player.state<FriendsState>().mutable_requests();
    require(contains(requests, teamId), Code::NotFound);
    const Player asker = player.world().player(teamId);
    // Agreeing to someone who is already a friend only drops the request. Otherwise befriend
    // removes it while filling both lists.
    if (answer == 2 || areFriends(player, asker))
        return removeId(requests, teamId);
    befriend(player, asker);
}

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

/// Some bot friends, a few bots asking, and a greeting already made today.
void makeFriends(Player veteran)
{
    // Friends come from positions 10, 17, 24, 31, 38 and 45, requests from 60, 65 and 70, so the
    // two sets do not overlap. The checked access throws if there are fewer than 71 bots.
    const std::vector<Player> bots = veteran.world().bots();
    // Later veterans find some of these bots' lists full.
    for (int i = 0; i < veteransBotFriends; ++i)
        if (const Player bot = bots.at(10 + 7 * i); std::ssize(bot.state<FriendsState>().friends()) < mostFriends)
            befriend(veteran, bot);
    // Going through friendsOf stamps today's date first. Without that stamp, its next call would
    // clear the greeting as an old one.
    if (const auto& friends = veteran.state<FriendsState>().friends(); !friends.empty())
        friendsOf(veteran).add_greeted(friends.at(0));
    // These requests bypass askForFriendship, so no bot timer starts and they wait for the
    // veteran's answer.
    for (int i = 0; i < veteransBotRequests; ++i)
        veteran.state<FriendsState>().add_requests(bots.at(60 + 5 * i).id());
    veteran.status().set_friend_(true);
}

} // namespace

void installFriends(Registry& registry)
{
    registry.serve(ServerID::FriendMain, listFriends);
    registry.serve(ServerID::FriendGiveGift, greet);
    registry.serve(ServerID::FriendDelete, unfriend);
    registry.serve(ServerID::FriendFight, friendlyFight);
    registry.serve(ServerID::FriendSearchList, recommend);
    registry.serve(ServerID::FriendChange, recommendAnew);
    registry.serve(ServerID::FriendExactSearch, searchByName);
    registry.serve(ServerID::FriendAdd, askForFriendship);
    registry.serve(ServerID::FriendNotice, listRequests);
    registry.serve(ServerID::FriendComfirm, answerRequest);
    registry.serve(ServerID::FriendInfo, describeTeam);
    registry.onVeteran(makeFriends);
}

} // namespace annals::standin

/*
 * Gives access to one player's stored state through the world, and to the realm's outbox and
 * registry. The handle holds no state of its own, so its methods are const even where they change
 * the player. Reading goes through peek and writing through edit.
 */
#include "StandIn/Core/Player.h"

#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Realm.h"

namespace annals::standin {

bool Player::isBot() const
{
    return peek().bot();
}

bool Player::isOnline() const
{
    return world_->realm_.outbox.reaches(id_);
}

std::int64_t Player::lastSeen() const
{
    // Bots seem to have played within the last two days.
    constexpr std::int64_t hour = World::day / 24;
    // Derived from the id, so each bot keeps its own distance from now: id 10 gives 70 % 48, which
    // is 22 hours ago. The range is 0 to 47 hours.
    if (isBot())
        return world_->now() - id_ * 7 % 48 * hour;
    return isOnline() ? world_->now() : peek().lastseen();
}

TeamBaseData& Player::team() const
{
    return *edit().mutable_team();
}

const TeamBaseData& Player::peekTeam() const
{
    return peek().team();
}

TeamStatusData& Player::status() const
{
    return *edit().mutable_status();
}

TeamConfigData& Player::settings() const
{
    return *edit().mutable_settings();
}

const TeamPagMainData& Player::bag() const
{
    return peek().bag();
}

// The tally is raised before the handlers are called, so a handler that reads it finds this deed
// counted.
void Player::report(Deed deed, std::int64_t amount) const
{
    (*edit().mutable_tallies())[static_cast<int>(deed)] += amount;
    world_->realm_.registry.onDeed.fire(*this, deed, amount);
}

std::int64_t Player::tally(Deed deed) const
{
    const auto& tallies = peek().tallies();
    // Looked up with find because the peeked map is const; a deed never reported counts as 0.
    const auto found = tallies.find(static_cast<int>(deed));
    return found == tallies.end() ? 0 : found->second;
}

void Player::push(ServerID service, const google::protobuf::Message& record) const
{
    world_->realm_.outbox.add(id_, service, record, Outbox::Turn::BeforeReply);
}

// For what the client should get only once it has the answer to its request.
void Player::pushAfterReply(ServerID service, const google::protobuf::Message& record) const
{
    world_->realm_.outbox.add(id_, service, record, Outbox::Turn::AfterReply);
}

PlayerState& Player::edit() const
{
    return state<PlayerState>();
}

const PlayerState& Player::peek() const
{
    return world_->peek<PlayerState>(id_);
}

} // namespace annals::standin

/*
 * Compares a player's state before and after a piece of work and queues a push for each part that
 * the client must be told of. pushChanges parses the saved bytes as the old state, peeks at the
 * present one and hands both to the helpers, which match heroes, stacks and equipment by id.
 * Nothing is written to the client here; the pushes wait in the outbox for their turn.
 */
#include "StandIn/Core/Changes.h"

#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Outbox.h"

namespace annals::standin {
namespace {

// Compares serialised bytes, so it serves any record without naming its fields.
bool differ(const google::protobuf::Message& a, const google::protobuf::Message& b)
{
    return a.SerializeAsString() != b.SerializeAsString();
}

template <class Record, class Key>
const Record* counterpart(
    const google::protobuf::RepeatedPtrField<Record>& list, const Record& record, Key (Record::*key)() const)
{
    // A linear search by the given getter; null means that the other list has no such id, which
    // the callers read as gone or new.
    for (const Record& other : list) {
        if ((other.*key)() == (record.*key)())
            return &other;
    }
    return nullptr;
}

/// The client takes a dismissed hero off its list itself as well; one that is gone already is ignored there.
void pushGoneHeroes(Player player, const TeamBaseData& before, const TeamBaseData& after)
{
    PushHeroData gone;
    gone.set_status("DEL");
    for (const HeroData& hero : before.heros()) {
        if (!counterpart(after.heros(), hero, &HeroData::id))
            *gone.add_herolist() = hero;
    }
    if (!gone.herolist().empty())
        player.push(ServerID::NewHero, gone);
}

void pushNewHeroes(Player player, const TeamBaseData& before, const TeamBaseData& after, Outbox& outbox)
{
    PushHeroData added;
    added.set_status("ADD");
    for (const HeroData& hero : after.heros()) {
        if (!counterpart(before.heros(), hero, &HeroData::id))
            *added.add_herolist() = hero;
    }
    if (added.herolist().empty())
        return;

    // The client shows a new hero at once unless it knows of a battle, so the spoils must not overtake theirs.
    using enum Outbox::Turn;
    // This sees only a battle that was queued before pushChanges runs. The outbox is used directly
    // because Player::push would put the heroes before the reply in either case.
    const bool battleFollows = outbox.holds(player.id(), ServerID::PKFight, AfterReply);
    outbox.add(player.id(), ServerID::NewHero, added, battleFollows ? AfterReply : BeforeReply);
}

void pushStacks(Player player, const TeamPagMainData& before, const TeamPagMainData& after)
{
    // Both pushes carry the count a stack now has, not the difference: a stack going from 5 to 3
    // is sent under DEL with 3, and one going from 5 to 8 under ADD with 8.
    PushPropData fewer;
    fewer.set_status("DEL");
    PushPropData more;
    more.set_status("ADD");

    for (const PropData& old : before.proplist()) {
        // A stack that left the bag has no present record, so its old one is sent with a count of
        // 0.
        if (!counterpart(after.proplist(), old, &PropData::id))
            (*fewer.add_proplist() = old).set_num(0);
    }
    for (const PropData& stack : after.proplist()) {
        const PropData* old = counterpart(before.proplist(), stack, &PropData::id);
        if (!old || stack.num() > old->num())
            *more.add_proplist() = stack;
        else if (stack.num() < old->num())
            *fewer.add_proplist() = stack;
    }
    for (const PushPropData* push : {&fewer, &more}) {
        if (!push->proplist().empty())
            player.push(ServerID::PropChge, *push);
    }
}

} // namespace

void pushChanges(Player player, const std::string& savedState, Outbox& outbox)
{
    PlayerState before;
    before.ParseFromString(savedState);
    const auto& after = player.world().peek<PlayerState>(player.id());

    pushGoneHeroes(player, before.team(), after.team());
    pushNewHeroes(player, before.team(), after.team(), outbox);
    pushStacks(player, before.bag(), after.bag());
    // Only pieces with a new id are pushed; a piece that changed or left causes no push here.
    for (const EquiInfoData& piece : after.team().equi().equilist()) {
        if (!counterpart(before.team().equi().equilist(), piece, &EquiInfoData::equid))
            player.push(ServerID::EquipChange, piece);
    }

    const bool newBonus = differ(before.team().teamability(), after.team().teamability());
    if (newBonus)
        player.push(ServerID::Team_BodyAbility, after.team().teamability());

    // Last, and for a new bonus too, because only this push makes the client redraw power.
    if (newBonus || differ(before.team().teammoney(), after.team().teammoney())) {
        // The test above is already decided, so income credited here is no cause for a push by
        // itself.
        Campaign(player).collectIncome();
        player.push(ServerID::MnyChge, after.team().teammoney());
    }
}

} // namespace annals::standin

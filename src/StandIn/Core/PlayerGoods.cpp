/*
 * Pays and grants currencies, item stacks and equipment by editing the player's records in place.
 * Paying checks the amount with count before it takes anything, while granting sorts an id into
 * currency, equipment, item or hero and passes it to the helper for that kind. Items lie in the
 * bag as stacks that may have an end time, and counting and taking use the same test for expiry,
 * so they agree within a request. A shortage ends in a Refusal, and whatever was taken before it
 * comes back only through the rollback of the transaction.
 */
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Player.h"

#include <fmt/format.h>

namespace annals::standin {
namespace {

constexpr std::int64_t maxAmount = 1'000'000'000'000'000; // far enough below the limit that two can be added

bool isCurrency(int id)
{
    return id >= item::exp && id <= item::contribution;
}

// An end time of 0 means that the stack never expires. One that ends exactly now is already
// unusable.
bool isUsable(const PropData& stack, const World& world)
{
    return stack.endtime() == 0 || stack.endtime() > world.now();
}

Code shortageOf(int itemId)
{
    switch (itemId) {
    case item::exp: return Code::NotEnoughExp;
    case item::gold: return Code::NotEnoughGold;
    case item::diamonds: return Code::NotEnoughDiamonds;
    case item::friendship: return Code::NotEnoughFriendship;
    default: return Code::NotEnoughItems;
    }
}

// The default answers for every currency without a case of its own, so a new id in the currency
// range would read contribution until it gets one.
std::int64_t balance(const PlayerState& state, int currency)
{
    const TeamMoneyData& money = state.team().teammoney();
    switch (currency) {
    case item::exp: return money.exp();
    case item::gold: return money.gold();
    case item::diamonds: return money.diamonds();
    case item::friendship: return money.friend_();
    case item::power: return state.team().teamability().power();
    default: return state.contribution();
    }
}

/// Takes `count` from the usable stacks that `matches` accepts, oldest first.
void drain(TeamPagMainData& bag, const World& world, std::int64_t count, auto matches)
{
    auto& stacks = *bag.mutable_proplist();
    for (auto stack = stacks.begin(); stack != stacks.end() && count > 0;) {
        const std::int64_t taken = matches(*stack) && isUsable(*stack, world) ? std::min(count, stack->num()) : 0;
        count -= taken;
        stack->set_num(stack->num() - taken);
        // An emptied stack leaves the bag, and erase gives the next one. Taking 4 from stacks of 3
        // and 5 erases the first and leaves 4 in the second.
        stack = stack->num() == 0 ? stacks.erase(stack) : stack + 1;
    }
    // By now the stacks have been reduced, so a shortage found here needs the rollback to restore
    // them.
    require(count == 0, Code::NotEnoughItems);
}

} // namespace

std::int64_t Player::count(int itemId) const
{
    // Campaign income that is not yet collected counts as owned, which is why pay collects it
    // before it debits.
    if (isCurrency(itemId))
        return balance(peek(), itemId) + Campaign(*this).uncollected(itemId);

    std::int64_t total = 0;
    for (const PropData& stack : bag().proplist())
        total += stack.propid() == itemId && isUsable(stack, *world_) ? stack.num() : 0;
    return total;
}

void Player::pay(int itemId, std::int64_t amount) const
{
    require(amount >= 0, Code::BadRequest);
    // The parameter is named `amount` here because one named `count` would hide the method that
    // this line calls.
    require(count(itemId) >= amount, shortageOf(itemId));
    if (!isCurrency(itemId))
        return drain(
            *edit().mutable_bag(), *world_, amount, [&](const PropData& stack) { return stack.propid() == itemId; });

    // The check above included this income. Without collecting it, the stored balance could be
    // smaller than the amount and go below zero.
    Campaign(*this).collectIncome();
    addToCurrency(itemId, -amount);
    if (itemId == item::diamonds && amount > 0)
        report(Deed::DiamondsSpent, amount);
}

// Pieces are checked and taken one after the other, so an id listed twice is measured the second
// time against what is left. A Refusal must not be caught halfway, or the earlier pieces stay
// paid.
void Player::pay(const GoodsList& price) const
{
    for (const auto& [id, count] : price)
        pay(id, count);
}

int Player::takeFromStack(std::int64_t stackId, std::int64_t count) const
{
    require(count > 0, Code::BadRequest);
    const auto matches = [&](const PropData& stack) { return stack.id() == stackId; };
    const auto found = std::find_if(bag().proplist().begin(), bag().proplist().end(), matches);
    require(found != bag().proplist().end(), Code::NotEnoughItems);

    // Read before drain, which may erase the stack that `found` points to. An expired stack is
    // found above too, but drain skips it and refuses.
    const int itemId = found->propid();
    drain(*edit().mutable_bag(), *world_, count, matches);
    return itemId;
}

void Player::grant(int id, std::int64_t count) const
{
    require(count >= 0 && count <= maxAmount, Code::BadRequest);
    if (count == 0)
        return;
    if (isCurrency(id))
        return addToCurrency(id, count);
    // Equipment ignores the count, since a piece is owned once at most. An id that is in neither
    // table ends in the exception of grantItem.
    if (id < firstHeroId)
        return world_->table("equips").row(id) ? grantEquipment(id) : grantItem(id, count);
    // Each hero is a separate entry with its own unique id. Room in the roster is not checked
    // here, so callers that care must do it first.
    while (count-- > 0)
        grantHero(id);
}

void Player::grant(const GoodsList& reward) const
{
    for (const auto& [id, count] : reward)
        grant(id, count);
}

void Player::addToCurrency(int itemId, std::int64_t amount) const
{
    // Only the upper end is capped, and what exceeds it is lost. A negative amount relies on the
    // check in pay to keep the total from falling below zero.
    const std::int64_t total = std::min(balance(peek(), itemId) + amount, maxAmount);
    TeamMoneyData& money = *team().mutable_teammoney();
    switch (itemId) {
    case item::exp: return money.set_exp(total);
    case item::gold: return money.set_gold(total);
    case item::diamonds: return money.set_diamonds(total);
    case item::friendship: return money.set_friend_(total);
    case item::power: return team().mutable_teamability()->set_power(total);
    default: return edit().set_contribution(total);
    }
}

void Player::grantItem(int itemId, std::int64_t count) const
{
    const Row row = world_->table("props").row(itemId);
    // An unknown id is a fault in the data and not a refusal, so Realm::attempt reports it and
    // answers with ServerFault.
    if (!row)
        throw std::runtime_error(fmt::format("there is no item {}", itemId));

    const std::int64_t lifetime = row.integer("valid_seconds") * World::second;
    const std::int64_t endTime = lifetime > 0 ? world_->now() + lifetime : 0;
    auto& stacks = *edit().mutable_bag()->mutable_proplist();
    // Stacks merge only when the end times are equal too. Permanent items therefore share one
    // stack, while timed ones granted at different moments stay apart and expire separately.
    for (PropData& stack : stacks) {
        if (stack.propid() == itemId && stack.endtime() == endTime)
            return stack.set_num(std::min(stack.num() + count, maxAmount));
    }
    PropData& stack = *stacks.Add();
    stack.set_id(world_->newId());
    stack.set_propid(itemId);
    stack.set_num(count);
    stack.set_endtime(endTime);
}

void Player::grantEquipment(int equipmentId) const
{
    const auto slot = static_cast<int>(world_->table("equips").row(equipmentId).integer("type"));
    auto& pieces = *team().mutable_equi()->mutable_equilist();
    bool armed = false;
    for (const EquiInfoData& piece : pieces) {
        if (piece.equid() == equipmentId)
            return;
        armed |= piece.type() == weaponSlot;
    }
    EquiInfoData& piece = *pieces.Add();
    piece.set_equid(equipmentId);
    piece.set_type(slot);
    // Status 1 marks a piece as in use. The first weapon gets it, later weapons start with 0, and
    // pieces for other slots get 1 at once.
    piece.set_status(slot == weaponSlot && armed ? 0 : 1);
}

} // namespace annals::standin

#include "StandIn/Feature.h"

#include "StandIn/Core/Goods.h"

#include <algorithm>
#include <array>

namespace annals::standin {
namespace {

constexpr int lastStrengthening = 30;
constexpr int lastAwakening = 5;
/// Inheritance's price in diamonds by the higher quality of the two heroes, from quality 1.
constexpr std::array<std::int64_t, 6> inheritancePrice{0, 5, 10, 30, 100, 200};

/// The awakening that a level needs; -1 past the top level.
int stageOf(World& world, int level)
{
    const Row row = growthRow(world, Growth::Level, level);
    return row ? static_cast<int>(row.integer("#wise_show")) : -1;
}

void recompute(World& world, HeroData& hero)
{
    hero.set_power(powerOf(world, hero));
}

/// Raises a hero to the target level, paying the experience of every level on the way. A target already reached
/// is granted without cost: two quick taps may both ask for the next level.
void levelUp(Player player, std::int64_t uniqueId, int target)
{
    World& world = player.world();
    HeroData& hero = player.hero(uniqueId);
    if (target <= hero.level())
        return;
    require(stageOf(world, target) >= 0, Code::AtMaximum);
    require(stageOf(world, target) <= hero.wiseup(), Code::ConditionNotMet);
    std::int64_t cost = 0;
    for (int level = hero.level() + 1; level <= target; ++level)
        cost += growthRow(world, Growth::Level, level).integer("exp");
    player.pay(item::exp, cost);
    hero.set_level(target);
    recompute(world, hero);
}

/// Wakes a hero that stands at the end of its stage. The level sent is the one that the client shows.
void wakeUp(Player player, std::int64_t uniqueId, int level)
{
    World& world = player.world();
    HeroData& hero = player.hero(uniqueId);
    require(level == hero.level(), Code::ConditionNotMet);
    require(hero.wiseup() < lastAwakening, Code::AtMaximum);
    const int next = stageOf(world, hero.level() + 1);
    require(next > hero.wiseup(), Code::ConditionNotMet);
    player.pay(item::gold, growthRow(world, Growth::Awakening, next).integer("gold"));
    player.pay(parseGoods(growthRow(world, Growth::Awakening, hero.wiseup() + 1).text("props")));
    hero.set_wiseup(hero.wiseup() + 1);
    recompute(world, hero);
}

/// One attempt at the next strengthening level. The table's rate is in hundredths of a percent; each diamond adds
/// a point, up to certainty. Code 0 is a success and -1 a failure, with the level afterwards in `msg`.
DefaultData strengthen(Player player, std::int64_t uniqueId, int percent)
{
    World& world = player.world();
    HeroData& hero = player.hero(uniqueId);
    require(hero.strengthen() < lastStrengthening, Code::AtMaximum);
    const std::int64_t rate = growthRow(world, Growth::Strengthening, hero.strengthen()).integer("probility");
    require(
        percent >= 0 && rate + 100 * std::int64_t{percent} <= std::max<std::int64_t>(rate, 10'000), Code::BadRequest);
    player.pay(item::diamonds, percent);
    player.pay(parseGoods(growthRow(world, Growth::Strengthening, hero.strengthen() + 1).text("props")));

    const bool success = world.dice().chance(static_cast<double>(rate + 100 * std::int64_t{percent}) / 10'000);
    if (success) {
        hero.set_strengthen(hero.strengthen() + 1);
        recompute(world, hero);
    }
    DefaultData reply = ::annals::standin::success(std::to_string(hero.strengthen()));
    reply.set_code(success ? 0 : -1);
    return reply;
}

std::int64_t qualityOf(World& world, const HeroData& hero)
{
    return world.table("heros").row(hero.heroid()).integer("quality", 1);
}

/// Two heroes exchange their level, awakening, strengthening and soldiers, for diamonds by the higher quality.
void inherit(Player player, std::int64_t first, std::int64_t second)
{
    World& world = player.world();
    require(first != second, Code::BadRequest);
    HeroData& one = player.hero(first);
    HeroData& other = player.hero(second);
    require(!isRole(one) && !isRole(other), Code::NoRight);
    const std::int64_t quality = std::max(qualityOf(world, one), qualityOf(world, other));
    player.pay(item::diamonds,
        quality >= 1 && quality <= std::ssize(inheritancePrice)
            ? inheritancePrice[static_cast<std::size_t>(quality - 1)]
            : 0);

    const HeroData before = one;
    one.set_level(other.level());
    one.set_wiseup(other.wiseup());
    one.set_strengthen(other.strengthen());
    one.set_soldiers(other.soldiers());
    other.set_level(before.level());
    other.set_wiseup(before.wiseup());
    other.set_strengthen(before.strengthen());
    other.set_soldiers(before.soldiers());
    recompute(world, one);
    recompute(world, other);
}

} // namespace

void installGrowth(Registry& registry)
{
    registry.serve(ServerID::HU_LvlUp, levelUp);
    registry.serve(ServerID::HU_WakeUp, wakeUp);
    registry.serve(ServerID::HU_Intensify, strengthen);
    registry.serve(ServerID::HeroChange, inherit);
}

} // namespace annals::standin

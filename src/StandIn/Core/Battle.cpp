/*
 * Decides a battle by dice and records it for the client. `decideBattle` wraps both armies in a
 * `Side`, lets them take turns for a limited number of rounds and compares what life is left; each
 * turn rolls a skill, falls back on a plain attack and turns the move into a report. The armies
 * stay unchanged, since life, damage and spent skills are kept in the sides. `fight` joins this to
 * `showBattle`, which pushes the record and grants the awards.
 */
#include "StandIn/Core/Battle.h"

#include "StandIn/Core/Arguments.h"

#include <fmt/format.h>

#include <set>

namespace annals::standin {
namespace {

enum Effect { Damage = 1, Healing = 2, DamageAndHealing = 3 };

constexpr int mostRounds = 8;
// Probabilities are in ten-thousandths. One of 2500 comes off with a chance of 2 * 2500 / 10000 =
// 0.5 a turn; one of 10000 or more marks a plain attack.
constexpr int certain = 10000;
/// A battle has few turns, so a skill has this many times its chance in each.
constexpr double fervour = 2;
/// Of the attacker's strength.
constexpr double plainBlow = 0.15;
constexpr double luck = 0.08;
/// Of the target's life, so that even a rout is worth watching.
constexpr double heaviestBlow = 0.45;
/// Of the blow, for a skill that also heals.
constexpr double sideHealing = 0.35;
/// The most that a lead in a property changes a blow, or the chance to dodge one.
constexpr double widestEdge = 0.1;
constexpr std::size_t mostAttackers = 5;

// An army's state during one battle. It refers to the army, which must outlive it. `life` is
// initialised from `fullLife`, so their order matters, and a full life of at least 1 keeps
// `lifeShare` from dividing by zero.
struct Side {
    const Army& army;
    std::int64_t teamId;
    std::int64_t fullLife = std::max<std::int64_t>(army.ability.power(), 1);
    std::int64_t life = fullLife;
    std::int64_t damageDealt = 0;
    std::set<std::int64_t> spentSkills = {};

    double lifeShare() const { return static_cast<double>(life) / static_cast<double>(fullLife); }
};

struct Move {
    std::int64_t skillId = 0;
    Row skill;
    std::vector<std::int64_t> performers;
};

bool isPlain(Row skill)
{
    return skill.integer("probability") >= certain;
}

/// Between `-widestEdge` and `widestEdge`.
double edge(int mine, int theirs)
{
    // With 30 against 10 this is 0.1 * 20 / 50 = 0.04. The 10 keeps the divisor above zero when
    // both are 0 and softens leads between small figures.
    return widestEdge * (mine - theirs) / (std::abs(mine) + std::abs(theirs) + 10);
}

/// Nobody when a partner of a combined skill is missing.
std::vector<std::int64_t> performersOf(Row skill, const Army::Fighter& owner, const Army& army)
{
    const auto partners = integers(skill.text("hero_id"), ":");
    if (partners.size() < 2)
        return {owner.id};
    std::vector<std::int64_t> performers;
    for (const std::int64_t partner : partners) {
        const auto found = std::ranges::find(army.fighters, partner, &Army::Fighter::heroId);
        if (found == army.fighters.end())
            return {};
        performers.push_back(found->id);
    }
    return performers;
}

bool suits(Row skill, const Side& side)
{
    const auto effect = skill.integer("effect_id");
    const auto limit = skill.real("limit_value");
    // The limit is a percentage of life that the side must have fallen below: at 30, a side with
    // exactly 30% left may not use the skill yet. A limit of 0 or less does not restrict it.
    if (effect < Damage || effect > DamageAndHealing || (limit > 0 && side.lifeShare() * 100 >= limit))
        return false;
    // A skill that heals, even one that also does damage, waits until some life is lost.
    return effect == Damage || side.life < side.fullLife;
}

/// One of the skills that come off this turn, a combined one if there is any. Each is used once a battle.
std::optional<Move> rollSkill(World& world, Side& side)
{
    std::vector<Move> moves;
    for (const Army::Fighter& fighter : side.army.fighters) {
        for (const std::int64_t id : fighter.skills) {
            const Row skill = world.table("skills").row(id);
            // The dice come last, so a skill that is ruled out uses no roll. A skill that two
            // fighters share is rolled for each of them, until it is spent.
            if (isPlain(skill) || side.spentSkills.contains(id) || !suits(skill, side)
                || !world.dice().chance(fervour * skill.real("probability") / certain))
                continue;
            if (auto performers = performersOf(skill, fighter, side.army); !performers.empty())
                moves.push_back({id, skill, std::move(performers)});
        }
    }
    if (moves.empty())
        return std::nullopt;
    world.dice().shuffle(moves);
    // The first of the largest moves is taken, so the shuffle before it decides between equals.
    const Move chosen = std::ranges::max(moves, {}, [](const Move& move) { return move.performers.size(); });
    // Only the chosen skill is spent; the others that came off may do so again in a later turn.
    side.spentSkills.insert(chosen.skillId);
    return chosen;
}

/// Somebody's plain attack, together with those who fight in the same way.
std::optional<Move> rollPlainAttack(World& world, const Side& side)
{
    // A copy is shuffled, as the army's own order must stay.
    auto fighters = side.army.fighters;
    world.dice().shuffle(fighters);
    std::optional<Move> move;
    for (const Army::Fighter& fighter : fighters) {
        for (const std::int64_t id : fighter.skills) {
            // The first plain skill found fixes the move, and later fighters join only with the
            // same skill id. How many join shows in the report but does not change the blow.
            if (const Row skill = world.table("skills").row(id); !move && isPlain(skill))
                move = Move{id, skill, {}};
            if (move && move->skillId == id && move->performers.size() < mostAttackers)
                move->performers.push_back(fighter.id);
        }
    }
    return move;
}

std::int64_t blowOf(World& world, const Move& move, const Side& attacker, const Side& target)
{
    const double chance = 1 + luck * (2 * world.dice().fraction() - 1);
    const double lead = 1 + edge(attacker.army.ability.wz(), target.army.ability.fy());
    const double share = plainBlow * move.skill.real("effect_value") / 100;
    // A strength of 1000 and an effect value of 100 give 150 before luck and lead. Against a full
    // life of 200 the cap below makes that 90.
    const double blow = static_cast<double>(attacker.army.strength) * share * chance * lead;
    const double heaviest = static_cast<double>(target.fullLife) * heaviestBlow * chance;
    return std::max<std::int64_t>(1, std::llround(std::min(blow, heaviest)));
}

BattleReportData strike(World& world, const Move& move, Side& attacker, Side& target)
{
    const auto effect = move.skill.integer("effect_id");
    const std::int64_t blow = blowOf(world, move, attacker, target);
    // Equal sides dodge one blow in ten; the edge moves that chance between 0 and 0.2.
    const double dodgeChance = widestEdge + edge(target.army.ability.sb(), attacker.army.ability.sb());
    const bool dodged = isPlain(move.skill) && world.dice().chance(dodgeChance);
    // A dodge cancels the damage only. Healing is worked out from the blow itself, so it still
    // takes place.
    const std::int64_t damage = dodged || effect == Healing ? 0 : blow;
    const double healedShare = effect == Healing ? 1 : effect == DamageAndHealing ? sideHealing : 0;
    // Healing stops at full life. It is rounded up, so a blow of 150 that also heals restores 53
    // of its 52.5.
    const std::int64_t restoration = std::min<std::int64_t>(
        attacker.fullLife - attacker.life, std::llround(std::ceil(static_cast<double>(blow) * healedShare)));

    // This must come before the target's life is lowered. Damage beyond the life that is left is
    // not counted here, though the report shows it in full.
    attacker.damageDealt += std::min(damage, target.life);
    attacker.life += restoration;
    target.life = std::max<std::int64_t>(0, target.life - damage);

    BattleReportData report;
    report.set_teamid(attacker.teamId);
    report.set_skillid(static_cast<int>(move.skillId));
    report.set_heroreqid(fmt::format("{}", fmt::join(move.performers, ",")));
    report.set_damage(damage);
    report.set_restoration(restoration);
    report.set_dodge(dodged);
    return report;
}

void takeTurn(World& world, int round, Side& attacker, Side& target, BattleData& record)
{
    // Once a side has fallen, the remaining turns pass without a report.
    if (attacker.life == 0 || target.life == 0)
        return;
    auto move = rollSkill(world, attacker);
    if (!move)
        move = rollPlainAttack(world, attacker);
    if (!move)
        return;
    BattleReportData& report = *record.add_reports();
    report = strike(world, *move, attacker, target);
    // Set after the assignment, which replaces the whole report.
    report.set_round(round);
}

void describe(const Side& side, BattleTeamData& team)
{
    // The side's id, not the army's, so that it agrees with the reports when the away side was
    // given another.
    team.set_teamid(side.teamId);
    team.set_teamname(side.army.name);
    *team.mutable_teamability() = side.army.ability;
    for (const Army::Fighter& fighter : side.army.fighters) {
        BattleHeroData& hero = *team.add_heros();
        hero.set_id(fighter.id);
        hero.set_heroid(fighter.heroId);
    }
}

} // namespace

Battle decideBattle(World& world, const Army& home, const Army& away)
{
    // The client tells the sides of a report apart by their ids alone.
    Side left{home, home.teamId};
    Side right{away, away.teamId == home.teamId ? -1 : away.teamId};
    BattleData record;
    describe(left, *record.mutable_hometeam());
    describe(right, *record.mutable_awayteam());

    // Initiative goes to the army with more of it, unless that is outmatched.
    const auto pace = [](const Army& army, const Army& other) {
        return static_cast<double>(army.strength) * (1 + edge(army.ability.xg(), other.ability.xg()));
    };
    // Strengths of 1000 and 1020 with 30 and 10 in `xg` give 1040 against about 979, so the weaker
    // army begins. A tie goes to home, and the order holds for all rounds.
    const bool homeFirst = pace(home, away) >= pace(away, home);
    Side& first = homeFirst ? left : right;
    Side& second = homeFirst ? right : left;
    for (int round = 1; round <= mostRounds; ++round) {
        takeTurn(world, round, first, second, record);
        takeTurn(world, round, second, first, record);
    }
    // There may be no reports when neither army has a skill to use, and then there is no last one
    // to mark.
    if (!record.reports().empty())
        record.mutable_reports()->rbegin()->set_isover(true);

    // Shares count, not amounts: 500 of 1000 beats 600 of 2000. Equal shares are a defeat for
    // home.
    const bool won = left.lifeShare() > right.lifeShare();
    record.mutable_endreport()->set_iswin(won);
    return {won, left.damageDealt, right.damageDealt, std::move(record)};
}

void showBattle(Player player, const Battle& battle, const GoodsList& awards, BattleTiming timing)
{
    BattleData record = battle.record;
    for (const Goods& goods : awards) {
        BattleAwardData& award = *record.mutable_endreport()->add_awards();
        award.set_propid(goods.id);
        award.set_num(goods.count);
    }
    if (timing == BattleTiming::AfterReply)
        player.pushAfterReply(ServerID::PKFight, record);
    else
        player.push(ServerID::PKFight, record);
    // The timing moves only the push; the awards are granted within this call either way.
    player.grant(awards);
}

Battle fight(Player player, const Army& rival, const GoodsList& prize)
{
    Battle battle = decideBattle(player.world(), armyOf(player), rival);
    showBattle(player, battle, battle.won ? prize : GoodsList());
    return battle;
}

} // namespace annals::standin

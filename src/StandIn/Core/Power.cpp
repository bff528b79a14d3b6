/*
 * Works out hero power and the totals of the formation screen from the game tables. setGrowth is
 * the way to change a hero's growth, as it keeps level, awakening, strengthening and the stored
 * power in step. abilityOf starts from team power and adds the properties of heroes, equipment and
 * badge, and the bonds that it finds through skillsOf.
 */
#include "StandIn/Core/Power.h"

#include "StandIn/Core/Arguments.h"

namespace annals::standin {
namespace {

constexpr int bondEffect = 100;

struct Properties {
    std::int64_t xg, fy, sb, wz;
};

constexpr Properties badgeBonuses[] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}, {2, 1, 1, 1},
    {2, 2, 1, 1}, {2, 2, 2, 1}, {2, 2, 2, 2}, {3, 2, 2, 2}, {3, 2, 2, 3}};

Properties propertiesOf(Row row)
{
    return {row.integer("xg"), row.integer("fy"), row.integer("sb"), row.integer("wz")};
}

void add(TeamAbilityData& total, const Properties& more)
{
    total.set_xg(static_cast<int>(total.xg() + more.xg));
    total.set_fy(static_cast<int>(total.fy() + more.fy));
    total.set_sb(static_cast<int>(total.sb() + more.sb));
    total.set_wz(static_cast<int>(total.wz() + more.wz));
}

// Gives a bonus only for a skill with the bond effect that names at least two heroes, all of them
// in the lineup. Heroes are compared by their table id, not by their unique id.
Properties bondBonus(Row skill, const std::vector<HeroData>& lineup)
{
    if (skill.integer("effect_id") != bondEffect)
        return {};
    const auto partners = integers(skill.text("hero_id"), ":");
    const auto fights = [&](std::int64_t heroId) { return std::ranges::count(lineup, heroId, &HeroData::heroid) > 0; };
    if (partners.size() < 2 || !std::ranges::all_of(partners, fights))
        return {};

    auto values = integers(skill.text("effect_value"), ":");
    // Pads a short list with zeros, so the four reads below stay in range.
    values.resize(4);
    // The text lists the values in another order than the struct: "1:2:3:4" means xg 1, wz 2, sb 3
    // and fy 4.
    return {.xg = values[0], .fy = values[3], .sb = values[2], .wz = values[1]};
}

} // namespace

Row growthRow(World& world, Growth kind, int step)
{
    // Rows of different kinds can share a step number, so the type picks the right one.
    for (const Row row : world.table("hero_level").rows(step)) {
        if (row.integer("type") == static_cast<int>(kind))
            return row;
    }
    return {};
}

std::int64_t powerOf(World& world, const HeroData& hero)
{
    const Row row = world.table("heros").row(hero.heroid());
    const double level = growthRow(world, Growth::Level, hero.level()).real("base_power");
    const double awakening = growthRow(world, Growth::Awakening, hero.wiseup()).real("base_power");
    const double percent = growthRow(world, Growth::Strengthening, hero.strengthen()).real("base_power");
    // With power 100, grown 50, level and awakening values of 200 and 40 and a strengthening of 50
    // percent, this is 1.5 * (100 + 240 * 50 / 100) = 330. A fraction is cut off.
    return static_cast<std::int64_t>(
        (1 + percent / 100) * (row.real("power") + ((level + awakening) * row.real("grown")) / 100));
}

void setGrowth(World& world, HeroData& hero, int level, int strengthen)
{
    hero.set_level(level);
    hero.set_wiseup(static_cast<int>(growthRow(world, Growth::Level, level).integer("#wise_show")));
    hero.set_strengthen(strengthen);
    // Must come last, since powerOf reads the three fields set above.
    hero.set_power(powerOf(world, hero));
}

std::vector<std::int64_t> skillsOf(Player owner, const HeroData& hero)
{
    World& world = owner.world();
    if (!isRole(hero))
        return integers(world.table("heros").row(hero.heroid()).text("skill_id"), ":");

    std::vector<std::int64_t> skills;
    for (const EquiInfoData& piece : owner.peekTeam().equi().equilist()) {
        const std::int64_t skill = world.table("equips").row(piece.equid()).integer("skill_id");
        // Pieces other than weapons add their skill in the order owned. A weapon with status 0
        // matches neither branch and adds none.
        if (piece.type() != weaponSlot)
            skills.push_back(skill);
        else if (piece.status() == 1)
            skills.insert(skills.begin(), skill);
    }
    return skills;
}

TeamAbilityData abilityOf(Player player)
{
    World& world = player.world();
    TeamAbilityData total;
    total.set_power(player.power());

    const auto lineup = player.lineup();
    for (const HeroData& hero : lineup) {
        // The role's own table row adds nothing here; its part comes from the equipment below.
        if (!isRole(hero))
            add(total, propertiesOf(world.table("heros").row(hero.heroid())));
        // A bond is added once for each hero in the lineup whose skills list it, so two partners
        // who both carry it add it twice.
        for (const std::int64_t skill : skillsOf(player, hero))
            add(total, bondBonus(world.table("skills").row(skill), lineup));
    }
    for (const EquiInfoData& piece : player.peekTeam().equi().equilist())
        add(total, propertiesOf(world.table("equips").row(piece.equid())));
    // Level 5 reads entry 4, which is {2, 1, 1, 1}. Level 0 and levels above 10 add nothing.
    if (const int badge = player.peekTeam().leaguelogolevel(); badge >= 1 && badge <= std::ssize(badgeBonuses))
        add(total, badgeBonuses[badge - 1]);
    return total;
}

} // namespace annals::standin

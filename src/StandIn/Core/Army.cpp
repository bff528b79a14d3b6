/*
 * Builds the armies that battles are fought with, from a player's lineup or from the figures of
 * the game's tables. A gate's army is looked up in the tables and then put together by `npcArmy`,
 * while `armyOf` reads the player.
 */
#include "StandIn/Core/Army.h"

#include "StandIn/Core/Arguments.h"
#include "StandIn/Core/Power.h"

namespace annals::standin {
namespace {

std::vector<std::int64_t> ownSkills(Row hero)
{
    return integers(hero.text("skill_id"), ":");
}

} // namespace

Army armyOf(Player player)
{
    Army army{player.id(), player.name(), abilityOf(player), player.power(), {}};
    for (const HeroData& hero : player.lineup()) {
        auto skills = skillsOf(player, hero);
        if (isRole(hero))
            std::ranges::copy(ownSkills(player.world().table("heros").row(hero.heroid())), std::back_inserter(skills));
        army.fighters.push_back({hero.id(), hero.heroid(), std::move(skills)});
    }
    return army;
}

Army npcArmy(World& world, std::string name, const std::vector<std::int64_t>& heroIds, int count, std::int64_t power)
{
    // The first id is read as the leader below, so an empty list cannot be filled up.
    if (heroIds.empty())
        throw std::logic_error("an army needs a leader");

    Army army{0, std::move(name), {}, power, {}};
    TeamAbilityData& ability = army.ability;
    ability.set_power(power);
    const int followers = static_cast<int>(heroIds.size()) - 1;
    // The leader stands even for a count of 0.
    for (int index = 0; index < std::clamp(count, 1, Army::mostFighters); ++index) {
        // With three ids and a count of 5 the positions taken are 0, 1, 2, 1, 2; a lone leader is
        // repeated.
        const std::int64_t heroId = heroIds[index == 0 || followers == 0 ? 0 : 1 + (index - 1) % followers];
        const Row hero = world.table("heros").row(heroId);
        // Ids are positions from 1, so repeated figures stay distinct.
        army.fighters.push_back({index + 1, static_cast<int>(heroId), ownSkills(hero)});
        // Each repeated figure adds its properties again.
        ability.set_xg(ability.xg() + static_cast<int>(hero.integer("xg")));
        ability.set_fy(ability.fy() + static_cast<int>(hero.integer("fy")));
        ability.set_sb(ability.sb() + static_cast<int>(hero.integer("sb")));
        ability.set_wz(ability.wz() + static_cast<int>(hero.integer("wz")));
    }
    return army;
}

Army gateArmy(World& world, Stage stage)
{
    const Row gate = rowOf(world, stage);
    const auto heroIds = integers(world.table("npc_boss").row(gate.integer("npc_id")).text("heros"));
    return npcArmy(
        world, gate.text("gate_name"), heroIds, static_cast<int>(gate.integer("npc_count")), gate.integer("npc_power"));
}

} // namespace annals::standin

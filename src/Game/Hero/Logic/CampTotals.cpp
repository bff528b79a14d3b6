/*
 * Adds up a formation page in one pass over its heroes: their own properties, the chance from
 * their skills and the bonuses of combination skills whose partners all stand on the page. The
 * badge's properties come on top after the loop, and the chance is clamped last.
 */
#include "Game/Hero/Logic/CampTotals.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Const/BadgeInfo.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Host/Services/Log.h"
#include "Tables/Table.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace annals {
namespace {

// Probabilities count in ten-thousandths: 3500 adds 0.35 to the chance.
constexpr double certain = 10000;
constexpr int propertyBonus = 100;

bool comesByChance(int probability)
{
    // Both ends are left out, so a skill with probability 0 or 10000 adds nothing to the chance.
    return probability > 0 && probability < certain;
}

} // namespace

CampTotals campTotals(const std::vector<CampHero>& page, const Table& skills, int badgeLevel, Log& log)
{
    CampTotals totals;
    std::map<std::int64_t, std::vector<std::int64_t>> counted; // per combination skill, the partners it counted for

    const auto partnerOnPage = [&](std::int64_t heroId) -> std::optional<std::int64_t> {
        const auto found = std::ranges::find(page, heroId, &CampHero::heroId);
        return found == page.end() ? std::nullopt : std::optional(found->onlyId);
    };

    for (const CampHero& hero : page) {
        totals.xg += hero.xg;
        totals.fy += hero.fy;
        totals.sb += hero.sb;
        totals.wz += hero.wz;
        for (const std::int64_t skillId : hero.skills) {
            const SkillConfig skill(skills.row(skillId));
            if (!skill)
                log.error("配置表里无此技能: {}", skillId);
            const auto partners = skill.heroIds();
            const bool combination = partners.size() > 1;
            std::vector<std::int64_t> present;
            for (const std::int64_t partner : partners)
                if (const auto onlyId = partnerOnPage(partner))
                    present.push_back(*onlyId);
            const bool allPresent = present.size() == partners.size();
            const int probability = skill.probability();

            // A skill that names at most one hero counts for each hero that carries it; a
            // combination needs all its partners on the page.
            if (skill.getHeroLimitVal() == "0") {
                if (!combination) {
                    if (comesByChance(probability))
                        totals.chance += probability / certain;
                } else if (allPresent) {
                    const auto entry = counted.find(skillId);
                    // Partners usually carry the same skill, so it must not count again for each.
                    // If A and B share one, A's turn notes both ids and B's turn finds nobody new.
                    const bool fresh = entry == counted.end() || std::ranges::any_of(present, [&](std::int64_t id) {
                        return std::ranges::count(entry->second, id) == 0;
                    });
                    if (fresh) {
                        auto& noted = counted[skillId];
                        noted.insert(noted.end(), present.begin(), present.end());
                        if (comesByChance(probability))
                            totals.chance += probability / certain;
                    }
                }
            }
            // The once-only check above does not cover this bonus: it is added for each hero that
            // carries the skill.
            if (skill.effectId() == propertyBonus && combination && allPresent) {
                // Each place keeps its property: one that is blank or no number adds nothing.
                const auto bonus = split(skill.effectValue(), ":");
                // The places run xg, wz, sb, fy, unlike the order of the struct's fields. "10:0:5"
                // gives xg 10 and sb 5, and the absent fourth place gives fy 0.
                const auto at = [&](std::size_t i) {
                    return i < bonus.size() ? static_cast<int>(toInteger(bonus[i], 0)) : 0;
                };
                totals.xg += at(0);
                totals.wz += at(1);
                totals.sb += at(2);
                totals.fy += at(3);
            }
        }
    }

    const BadgeLevel badge = badgeAt(badgeLevel);
    totals.xg += badge.xg;
    totals.fy += badge.fy;
    totals.sb += badge.sb;
    totals.wz += badge.wz;
    // Chances are summed, so 0.6 and 0.7 make 1.3, which is cut to 1.
    totals.chance = std::clamp(totals.chance, 0.0, 1.0);
    return totals;
}

std::string chanceText(double chance)
{
    // Fourteen digits round off the noise of binary fractions: 0.07 * 100 is slightly above 7 but
    // prints as "7%".
    return fmt::format("{:.14g}%", chance * 100);
}

} // namespace annals

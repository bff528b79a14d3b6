/*
 * Founds teams and fills them, as ranked bots or as a veteran. createBots founds one team for each
 * name, raises it by its place in the list and stores the ids by resulting power, while
 * makeVeteran expects a team that foundTeam has already set up. The role hero and the pages made
 * there come first, since everything later builds on them. The bots' random draws come from one
 * Dice with a fixed seed, so an added or removed draw changes the bots that follow.
 */
#include "StandIn/Core/Population.h"

#include "StandIn/Core/Arguments.h"
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Power.h"

namespace annals::standin {
namespace {

// These two serve both as the team's logo and as the id of its role hero.
constexpr int maleRole = 1;
constexpr int femaleRole = 2;
constexpr int firstWeapon = 5001;
constexpr int bestQuality = 6;
constexpr std::int64_t firstBotId = 1001;

// From the weakest to the strongest.
constexpr std::string_view botNames =
    "初出茅庐,小小书童,桃花酥,路过的樵夫,一只纸鸢,不想练级,豆蔻,青梅煮酒,放牛郎,半卷残书,糖葫芦,南山采菊,"
    "阿蛮,江上渔者,三更灯火,竹马,今天也挂机,小满,陌上花开,卖炭翁,云深不知处,白露为霜,打更人,杏花微雨,"
    "北冥有鱼,闲敲棋子,红豆,牧笛,灞桥柳,且听风吟,秋水长天,老秀才,烟雨江南,一蓑烟雨,蒹葭,枫桥夜泊,"
    "踏雪寻梅,少年游,洛阳纸贵,画眉深浅,铁算盘,西窗烛,醉里挑灯,月满西楼,关山月,青衫客,寒江独钓,浣溪沙,"
    "十里长亭,燕归来,大漠孤烟,满庭芳,听雨楼主,白马啸风,沧海一笑,胭脂虎,塞上牛羊,点绛唇,夜雨十年,独上高楼,"
    "破阵子,千里单骑,玉门春风,铁马冰河,惊鸿照影,长安某,定风波,雪满弓刀,一剑霜寒,水龙吟,楼兰旧梦,黄沙百战,"
    "横槊赋诗,凤求凰,八百里加急,气吞万里,燕然勒石,满江红,北望神州,龙城飞将,中流击楫,射天狼,谈笑破虏,虎啸山林,"
    "力拔山兮,九万里风,问鼎中原,紫气东来,封狼居胥,天下归心,扫六合,大风歌,千古一人,山河为卷,万世太平,独孤求和";

/// A group of the veteran's heroes: each is a level below the one before.
struct Cohort {
    int quality;
    int count;
    int level;
    int strengthen;
};

// In the order of the first page. The fifth cohort begins with a hero who is ready to awaken.
constexpr Cohort veteranCohorts[] = {{6, 2, 42, 6}, {5, 4, 40, 5}, {4, 5, 38, 3}, {5, 1, 20, 0}, {4, 4, 30, 2},
    {3, 9, 15, 1}, {2, 8, 8, 0}, {1, 7, 7, 0}};
constexpr int veteranChapters = 11;

// Follows the order of the roster, so the role comes first. A count above the roster's size gives
// the whole roster.
std::vector<std::int64_t> firstHeroes(Player player, int count)
{
    std::vector<std::int64_t> ids;
    for (int i = 0; i < std::min(count, player.peekTeam().heros_size()); ++i)
        ids.push_back(player.peekTeam().heros(i).id());
    return ids;
}

/// `standing` runs from 0 for the weakest bot to 1 for the strongest.
void raiseBot(Player bot, double standing, Dice& dice)
{
    World& world = bot.world();
    const auto scaled = [&](double top) { return static_cast<int>(top * standing); };
    // Standing enters twice, so levels rise slowly at first and steeply near the top: 0 gives
    // level 1, 0.5 gives 17 and 1 gives 65. Strengthening follows the same curve, with 0, 2 and
    // 10.
    const int level = 1 + scaled(64 * standing);
    const int strengthen = scaled(10 * standing);
    setGrowth(world, bot.roleHero(), level, strengthen);

    // This counts draws and not heroes, as a repeated draw is skipped. A standing of 0.5 gets 7
    // draws, the strongest bot 14.
    for (int recruits = 1 + scaled(13); recruits > 0; --recruits) {
        // At a standing of 0.5 the middle is 3, so the qualities run from 2 to 4. The strongest
        // bot draws from 4 to 6, and the weakest, after the clamp, 1 or 2.
        const int quality = std::clamp(1 + scaled(4.5) + dice.between(-1, 1), 1, bestQuality);
        const int heroId = dice.pick(heroesOfQuality(world, quality));
        if (bot.everOwned(heroId))
            continue;
        // Not through grantHero: nobody should hear of this as a deed.
        HeroData& hero = *bot.team().add_heros();
        hero.set_id(world.newId());
        hero.set_heroid(heroId);
        // Recruits stay at or a little below the role: at level 17 they get 14 to 17.
        setGrowth(world, hero, dice.between(level - level / 5, level), dice.between(strengthen / 2, strengthen));
        // grantHero would have noted this. Without it the everOwned test above would let the same
        // hero in twice.
        bot.state<PlayerState>().add_heroeseverowned(heroId);
    }
    // Every hero goes on the current page, so all of them count in the power by which createBots
    // ranks the bot.
    bot.setPage(1, firstHeroes(bot, bot.peekTeam().heros_size()));
    bot.team().set_logo(dice.pick(bot.peekTeam().heros()).heroid());
    bot.team().set_helpindex(tutorialOver);
}

void recruitVeteransHeroes(Player player)
{
    World& world = player.world();
    setGrowth(world, player.roleHero(), 50, 8);
    // How many heroes of each quality are used up, so that a later cohort goes on where an earlier
    // one stopped. The first cohort of quality 5 takes indexes 0 to 3, and the next one index 4.
    // `at` throws if the table has too few.
    std::map<int, std::size_t> taken;
    for (const Cohort& cohort : veteranCohorts) {
        for (int i = 0; i < cohort.count; ++i) {
            HeroData& hero = player.grantHero(heroesOfQuality(world, cohort.quality).at(taken[cohort.quality]++));
            // The first cohort gets levels 42 and 41, the last one 7 down to 1. A cohort's count
            // must not exceed its level, or the level drops below 1.
            setGrowth(world, hero, cohort.level - i, cohort.strengthen);
        }
    }
}

void fillVeteransBag(Player player)
{
    constexpr int material = 1;
    constexpr int token = 3;
    for (const Table::Entry& entry : player.world().table("props").entries()) {
        const std::int64_t type = entry.row().integer("prop_type");
        if (type != 0)
            player.grant(static_cast<int>(entry.id), type == material ? 500 : type == token ? 3000 : 5);
    }
    player.grant(
        {{item::gold, 50'000'000}, {item::exp, 5'000'000}, {item::diamonds, 50'000}, {item::friendship, 5000}});
    player.grant(parseGoods("5002,5003,5007,5008,5009"));
}

} // namespace

Player foundTeam(World& world, std::int64_t teamId, const std::string& name, bool male)
{
    const Player player(world, teamId);
    TeamBaseData& team = player.team();
    team.set_teamname(name);
    team.set_logo(male ? maleRole : femaleRole);
    team.set_curinedx(1);
    team.mutable_teammoney();
    team.mutable_teamability();

    // Has to be the first hero granted, because roleHero takes whatever is at index 0.
    const std::int64_t role = player.grantHero(team.logo()).id();
    for (int page = 1; page <= Player::pageCount; ++page) {
        // setPage changes an existing entry, so the entry is added first. Adding in ascending
        // order puts page n at index n - 1, where setPage and lineup look for it.
        team.add_heroindexs()->set_index(page);
        player.setPage(page, {role});
    }
    player.grant(firstWeapon);
    return player;
}

void createBots(World& world)
{
    Dice dice(1);
    const auto names = split(botNames, ",");
    // Sorted from the highest power down. A multimap keeps bots of equal power side by side, where
    // a map would drop one.
    std::multimap<std::int64_t, std::int64_t, std::greater<>> byPower;
    for (int i = 0; i < std::ssize(names); ++i) {
        const Player bot = foundTeam(world, firstBotId + i, names[i], dice.chance(0.5));
        bot.state<PlayerState>().set_bot(true);
        // The first name gets 0 and the last 1. The division needs at least two names.
        raiseBot(bot, i / (static_cast<double>(names.size()) - 1), dice);
        byPower.emplace(bot.power(), bot.id());
    }
    for (const auto& [power, teamId] : byPower)
        world.state<WorldState>().add_bots(teamId);
}

void makeVeteran(Player player)
{
    player.team().set_helpindex(tutorialOver);
    recruitVeteransHeroes(player);
    fillVeteransBag(player);

    const Campaign campaign(player);
    campaign.skipThrough(veteranChapters);
    player.setPage(1, firstHeroes(player, campaign.formationSlots()));
    // On a newly founded team these are the role, the two heroes of quality 6 and the first two of
    // quality 5.
    player.setPage(2, firstHeroes(player, 5));
    campaign.idleAt(Stage::at(veteranChapters + 1, 1));
}

} // namespace annals::standin

/*
 * Checks the JSON tables under assets/Configs against one another, against the shipped pictures
 * and figure skins, and against the constants and config classes that the game code reads them
 * with. Each test loads the tables it needs through shipped(), so no state passes between tests
 * and they may run in any order. Most checks are expectations labelled with the offending key, so
 * one run reports many bad rows; an assertion stands where going on would make little sense.
 */
#include "Define/Text.h"
#include "Game/Common/Const/DaojianConst.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/FBData.h"
#include "Host/Assets/Pictures.h"
#include "Host/Services/Files.h"
#include "Host/Services/Log.h"
#include "Tables/Table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace annals {
namespace {

// Takes the bare table name: "heros" becomes assets/Configs/heros.json below programDir().
Table shipped(std::string_view name)
{
    return Table::load(programDir() / "assets" / "Configs" / fmt::format("{}.json", name));
}

/// The first value of each piece of a cell, which is the key that it refers to; "0" refers to nothing.
std::vector<std::string> keysIn(const std::string& cell, std::string_view separator)
{
    std::vector<std::string> keys;
    // With ",", the cell "101:5,0,102" gives "101" and "102". A piece without a colon is taken
    // whole, because find() then returns npos. Only the exact piece "0" is skipped; "0:5" would
    // still give the key "0".
    for (const std::string& piece : split(cell, separator))
        if (piece != "0")
            keys.push_back(piece.substr(0, piece.find(':')));
    return keys;
}

// Follows each listed column from every row of its table into the target table, and reports each
// key that has no entry there.
TEST(ShippedTables, ReferOnlyToRowsThatExist)
{
    // The separator decides what a colon means. Split at ":", the cell "1:2:3" holds three keys;
    // split at ",", the cell "1:2,3:4" holds the keys 1 and 3, and what follows each colon is
    // dropped. A new reference column needs its own line here, with the separator that its cells
    // really use.
    const struct {
        const char *table, *column, *separator, *target;
    } references[] = {
        {"heros", "skill_id", ":", "skills"},
        {"skills", "hero_id", ":", "heros"},
        {"skills", "#actionId", ",", "actions"},
        {"equips", "skill_id", ",", "skills"},
        {"hero_level", "props", ",", "props"},
        {"fb", "heros", ",", "heros"},
        {"gates", "npc_id", ",", "npc_boss"},
        {"gates", "win_props", ",", "props"},
        {"gates", "box_props", ",", "props"},
        {"npc_boss", "heros", ",", "heros"},
        {"props", "use_props", ",", "props"},
        {"gameDrop", "prop_id", ",", "props"},
        {"heroStory", "#preview", ",", "props"},
        {"Achievement", "prop_ids", ",", "props"},
        {"Achievement", "equi_id", ",", "equips"},
        {"explore_prop", "prop_id", ",", "props"},
    };
    for (const auto& [name, column, separator, targetName] : references) {
        const Table table = shipped(name);
        const Table target = shipped(targetName);
        int checked = 0;
        for (const Table::Entry& entry : table.entries())
            for (const Row& row : entry.rows)
                for (const std::string& key : keysIn(row.text(column), separator)) {
                    EXPECT_TRUE(target.find(key)) << name << ' ' << entry.key << ": " << column << ' ' << key;
                    ++checked;
                }
        // A column that yields no keys would otherwise pass without a single lookup, for instance
        // after it was renamed in the table.
        EXPECT_GT(checked, 0) << name << " has no " << column;
    }
}

// Walks the chapters and gates by the same id functions and limits that FBData gives the game, so
// raising a limit there without adding rows to the tables fails here.
TEST(ShippedTables, HoldEveryGateWithItsPeriodsAndEveryChaptersSlots)
{
    const Table chapters = shipped("fb");
    const Table gates = shipped("gates");
    const Table constants = shipped("gameConfig");
    for (int chapter = 1; chapter <= FBData::maxChapterNum; ++chapter) {
        // Chapter rows and the Hero_Count_ constants are looked up by this id, not by the running
        // chapter number; an id of 7 would need the constant "Hero_Count_7". Gate ids, by
        // contrast, are made from the running number.
        const int serverId = FBData::GetChapterIdRPC2(chapter);
        EXPECT_TRUE(chapters.row(serverId) && constants.row(fill("Hero_Count_{1}", serverId))) << chapter;

        // A gate has one row for each difficulty. The first gate sets the number for its chapter,
        // and every other gate of the chapter must match it.
        const std::size_t difficulties = gates.rows(FBData::GetGateId(chapter, 1)).size();
        EXPECT_TRUE(difficulties >= 1 && difficulties <= FBData::maxHardLevel) << chapter;
        for (int number = 1; number <= FBData::gatesPerChapter; ++number) {
            const auto rows = gates.rows(FBData::GetGateId(chapter, number));
            EXPECT_EQ(rows.size(), difficulties) << chapter << '-' << number;
            int level = 0;
            for (const Row& row : rows) {
                const GateConfig gate(row);
                // The rows must stand in the order of their levels, 1, 2, 3 and so on. The
                // increment comes first in the condition, so the count moves on with each row even
                // when a later part fails.
                EXPECT_TRUE(gate.level() == ++level && gate.lockSeconds() > 0 && gate.firstChestSeconds() > 0
                    && gate.laterChestSeconds() > 0)
                    << chapter << '-' << number;
            }
        }
    }
}

/// The rows of a level-table type, by key.
std::map<std::int64_t, Row> levelRows(const Table& levels, int type)
{
    // One entry can hold rows of several types, so the filter works on rows and not on entries. A
    // second row of the same type under one id replaces the first, which means that the size
    // counts distinct ids. The map is sorted, so callers read the highest level from rbegin().
    std::map<std::int64_t, Row> rows;
    for (const Table::Entry& entry : levels.entries())
        for (const Row& row : entry.rows)
            if (row.integer("type") == type)
                rows[entry.id] = row;
    return rows;
}

TEST(ShippedTables, HoldWhatTheCodeTakesForGranted)
{
    const Table heroes = shipped("heros");
    std::set<std::string> skins;
    std::set<std::int64_t> qualities;
    int collectable = 0;
    for (const Table::Entry& hero : heroes.entries()) {
        // Hero ids fall into three ranges: the roles 1 and 2, the collectable heroes 10001 to
        // 19999, and everything from 20000 up. An id such as 500 belongs to none and fails.
        const bool isRole = hero.id == 1 || hero.id == 2;
        const bool isCollectable = hero.id >= 10001 && hero.id <= 19999;
        EXPECT_TRUE(isRole || isCollectable || hero.id >= 20000) << hero.key;
        // Only digits and colons may occur, since the cell is split at ":" into skill keys; a
        // comma or a space would end up inside a key. An empty cell passes.
        EXPECT_EQ(hero.row().text("skill_id").find_first_not_of("0123456789:"), std::string::npos) << hero.key;
        if (isCollectable) {
            ++collectable;
            qualities.insert(hero.row().integer("quality"));
        }
        if (isRole || isCollectable)
            skins.insert(hero.row().text("#prefab_name"));
    }
    EXPECT_EQ(collectable, 80);
    // Each quality from 1 to 6 must occur at least once among the collectable heroes, and no other
    // may.
    EXPECT_EQ(qualities, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6}));
    // The comparison works both ways: a skin in the table but not in DaojianConst fails, and so
    // does the reverse. Heroes from 20000 up are left out, and heroes that share a skin count
    // once.
    EXPECT_EQ(skins, std::set<std::string>(DaojianConst.begin(), DaojianConst.end()));
    for (const int id : {1, 2, 11001, 14042, 14043, 14045, 14046})
        EXPECT_TRUE(heroes.find(id)) << id;

    const Table gates = shipped("gates");
    // Chapter 5 needs at least two difficulties and chapter 10 at least three. Looking at the
    // first gate is enough, because another test holds all gates of a chapter to the same number.
    for (const auto& [chapter, fewest] : {std::pair(5, 2), std::pair(10, 3)})
        EXPECT_GE(gates.rows(FBData::GetGateId(chapter, 1)).size(), std::size_t(fewest)) << chapter;
    constexpr std::int64_t aMinute = 60;
    // Gates with ids below the first gate of chapter 4 must keep all three periods under 60
    // seconds; later gates are free of this limit.
    for (const Table::Entry& gate : gates.entries())
        for (const Row& row : gate.rows)
            for (const char* period : {"gate_lock_time", "box_first_time", "box_other_time"})
                EXPECT_TRUE(gate.id >= FBData::GetGateId(4, 1) || row.integer(period) < aMinute) << gate.key;

    const Table levels = shipped("hero_level");
    const auto growth = levelRows(levels, 1);
    ASSERT_EQ(growth.size(), 180U);
    // The 180 levels form six runs of 30. Level 30 shows as (0, 30), level 31 as (1, 1) and level
    // 180 as (5, 30).
    for (const auto& [level, row] : growth)
        EXPECT_EQ(std::pair(row.integer("#wise_show"), row.integer("#lv_show")),
            std::pair((level - 1) / 30, (level - 1) % 30 + 1))
            << level;
    const auto strengthening = levelRows(levels, 2);
    // With 31 distinct keys and 30 as the highest, the levels run from 0 to 30 without a gap, as
    // long as none is negative. The awakening rows below are held to 0 to 5 in the same way.
    EXPECT_TRUE(strengthening.size() == 31 && strengthening.rbegin()->first == 30);
    for (const auto& [level, row] : strengthening) {
        const std::int64_t chance = row.integer("probility");
        // Chances count in ten-thousandths and must be whole percents: 2500 is 25%, while 2550
        // fails. Zero fails as well.
        EXPECT_TRUE(chance > 0 && chance <= 10000 && chance % 100 == 0) << level;
    }
    const auto awakening = levelRows(levels, 3);
    EXPECT_TRUE(awakening.size() == 6 && awakening.rbegin()->first == 5);

    const Table items = shipped("props");
    for (const Table::Entry& item : items.entries())
        EXPECT_TRUE(item.id > 0 && item.id < 10000) << item.key;

    const Table constants = shipped("gameConfig");
    // Indexes the constants by their "key" column. Looking up a missing name with operator[] adds
    // a default-made Row instead of throwing, so the check that follows has to notice it.
    std::map<std::string, Row> named;
    for (const Table::Entry& entry : constants.entries())
        named[entry.row().text("key")] = entry.row();
    for (const char* key : {"Team_Hero_Call_Gold", "Team_Hero_Call_Diamonds", "Max_Hero_Count", "Team_Hero_Call_Time",
             "Team_Hero_fire_White_Piece", "Team_Hero_fire_Green_Piece", "Team_Hero_fire_Blue_Piece",
             "Team_Hero_fire_Violet_Piece", "Team_Hero_fire_Golden_Piece", "Team_Hero_fire_GoldenFlash_Piece",
             "Explore_BuJiAddTime", "Sign_Total_Gift_1_Drop", "Sign_Total_Gift_2_Drop", "Sign_Total_Gift_3_Drop",
             "Sign_Total_Gift_4_Drop", "Sign_Total_Gift_5_Drop"})
        EXPECT_TRUE(named[key].number("value")) << key;
    std::int64_t slots = 0;
    for (int chapter = 1; chapter <= FBData::maxChapterNum; ++chapter) {
        const std::int64_t next = named[fill("Hero_Count_{1}", FBData::GetChapterIdRPC2(chapter))].integer("value");
        // The number of slots may stay the same from one chapter to the next but never shrink, and
        // ends at 25 at most, the largest army for which the positions table is checked.
        EXPECT_TRUE(next >= slots && next <= 25) << chapter;
        slots = next;
    }
}

TEST(ShippedTables, ReferOnlyToSpritesAndSkinsThatExist)
{
    Log log;
    const Pictures pictures(log, programDir() / "assets" / "Sprites");
    // value() throws when there is no text to give, which fails the test before any skin is looked
    // up.
    const std::string skins = readWholeFile(programDir() / "assets" / "Figures" / "Skins.xml").value();
    const auto isSkin = [&](std::string_view name) {
        // A plain text search, not an XML parse: it finds a skin only if name is the first
        // attribute after a single space. The closing quote keeps "red" from matching a longer
        // name that starts with it.
        return skins.find(fill("<skin name=\"{1}\"", name)) != skins.npos;
    };

    const Table heroes = shipped("heros");
    for (const Table::Entry& hero : heroes.entries()) {
        // One name serves twice, as a picture and as a skin, so both must exist. It is read
        // through HeroConfig rather than straight from a column, so the test follows whatever that
        // class does to it.
        const std::string skin = HeroConfig(hero.row()).getHeroAtlasName();
        EXPECT_TRUE(pictures.has(skin) && isSkin(skin)) << skin;
    }
    for (const std::string_view skin : DaojianConst)
        EXPECT_TRUE(isSkin(skin)) << skin;

    const Table skills = shipped("skills");
    for (const Table::Entry& skill : skills.entries())
        EXPECT_TRUE(pictures.has(SkillConfig(skill.row()).getSkillIcon())) << skill.key;
    // Props and equips have no picture column checked here: the key of the item is itself the name
    // of its picture.
    for (const Table& items : {shipped("props"), shipped("equips")})
        for (const Table::Entry& item : items.entries())
            EXPECT_TRUE(pictures.has(item.key)) << item.key;
}

// Follows each skill to its action lists and each list to its rows, then checks that every army
// size has exactly as many positions as it has members.
TEST(ShippedTables, SkillsPlayEveryKindOfActionAndEveryArmyHasItsStand)
{
    const Table skills = shipped("skills");
    const Table actions = shipped("actions");
    std::set<std::int64_t> kinds;
    for (const Table::Entry& skill : skills.entries()) {
        const auto lists = SkillConfig(skill.row()).actionIds();
        ASSERT_FALSE(lists.empty()) << skill.key;
        // The first list of a skill must bear the key of the skill; further lists may have other
        // names.
        EXPECT_EQ(lists.front(), skill.key) << "a list of its own";
        for (const std::string& list : lists) {
            const auto rows = actions.rows(list);
            ASSERT_FALSE(rows.empty()) << list;
            int hits = 0;
            int hidden = 0;
            for (const Row row : rows) {
                const auto kind = row.integer("actionType");
                const std::string& extra = row.text("actionExtra");
                kinds.insert(kind);
                hits += kind == 2 && extra == "hit";
                // These rows must hold one value in overTime, where a comma would make it a list.
                if ((kind == 2 && extra == "hit") || extra == "tongyong_huixue") {
                    EXPECT_EQ(split(row.text("overTime"), ",").size(), 1) << list << ": a plain duration";
                }
                // Kind 4 with "1" hides and adds one; with anything else but "3" it shows again
                // and takes one away. In table order, "1" then "2" goes 1, 0 and passes, while "2"
                // then "1" drops to -1 and fails at once. The balance must be back at 0 when the
                // list ends.
                if (kind == 4 && extra != "3")
                    hidden += extra == "1" ? 1 : -1;
                EXPECT_GE(hidden, 0) << list << ": a show without a hide";
            }
            EXPECT_LE(hits, 1) << list;
            EXPECT_EQ(hidden, 0) << list << ": a hide without its show";
        }
    }
    // Gathered over all skills, so a kind that no skill plays fails here, and so does an eighth
    // kind.
    EXPECT_EQ(kinds, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));

    const Table positions = shipped("positions");
    for (const int group : {1, 2}) {
        std::map<std::int64_t, int> slots;
        for (const Row row : positions.rows(group))
            ++slots[row.integer("number")];
        // An army of n needs exactly n rows whose number is n, so sizes 1 to 25 take 325 rows in
        // each group. A size without rows reads as 0 and fails.
        for (int count = 1; count <= 25; ++count)
            EXPECT_EQ(slots[count], count) << "group " << group << ", " << count;
    }
}

} // namespace
} // namespace annals

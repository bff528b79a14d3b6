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

Table shipped(std::string_view name)
{
    return Table::load(programDir() / "assets" / "Configs" / fmt::format("{}.json", name));
}

/// The first value of each piece of a cell, which is the key that it refers to; "0" refers to nothing.
std::vector<std::string> keysIn(const std::string& cell, std::string_view separator)
{
    std::vector<std::string> keys;
    for (const std::string& piece : split(cell, separator))
        if (piece != "0")
            keys.push_back(piece.substr(0, piece.find(':')));
    return keys;
}

TEST(ShippedTables, ReferOnlyToRowsThatExist)
{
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
        EXPECT_GT(checked, 0) << name << " has no " << column;
    }
}

TEST(ShippedTables, HoldEveryGateWithItsPeriodsAndEveryChaptersSlots)
{
    const Table chapters = shipped("fb");
    const Table gates = shipped("gates");
    const Table constants = shipped("gameConfig");
    for (int chapter = 1; chapter <= FBData::maxChapterNum; ++chapter) {
        const int serverId = FBData::GetChapterIdRPC2(chapter);
        EXPECT_TRUE(chapters.row(serverId) && constants.row(fill("Hero_Count_{1}", serverId))) << chapter;

        const std::size_t difficulties = gates.rows(FBData::GetGateId(chapter, 1)).size();
        EXPECT_TRUE(difficulties >= 1 && difficulties <= FBData::maxHardLevel) << chapter;
        for (int number = 1; number <= FBData::gatesPerChapter; ++number) {
            const auto rows = gates.rows(FBData::GetGateId(chapter, number));
            EXPECT_EQ(rows.size(), difficulties) << chapter << '-' << number;
            int level = 0;
            for (const Row& row : rows) {
                const GateConfig gate(row);
                EXPECT_TRUE(gate.level() == ++level && gate.lockSeconds() > 0 && gate.firstChestSeconds() > 0
                    && gate.laterChestSeconds() > 0)
                    << chapter << '-' << number;
            }
        }
    }
}

TEST(ShippedTables, ReferOnlyToSpritesAndSkinsThatExist)
{
    Log log;
    const Pictures pictures(log, programDir() / "assets" / "Sprites");
    const std::string skins = readWholeFile(programDir() / "assets" / "Figures" / "Skins.xml").value();
    const auto isSkin = [&](std::string_view name) {
        return skins.find(fill("<skin name=\"{1}\"", name)) != skins.npos;
    };

    const Table heroes = shipped("heros");
    for (const Table::Entry& hero : heroes.entries()) {
        const std::string skin = HeroConfig(hero.row()).getHeroAtlasName();
        EXPECT_TRUE(pictures.has(skin) && isSkin(skin)) << skin;
    }
    for (const std::string_view skin : DaojianConst)
        EXPECT_TRUE(isSkin(skin)) << skin;

    const Table skills = shipped("skills");
    for (const Table::Entry& skill : skills.entries())
        EXPECT_TRUE(pictures.has(SkillConfig(skill.row()).getSkillIcon())) << skill.key;
    for (const Table& items : {shipped("props"), shipped("equips")})
        for (const Table::Entry& item : items.entries())
            EXPECT_TRUE(pictures.has(item.key)) << item.key;
}

TEST(ShippedTables, SkillsPlayEveryKindOfActionAndEveryArmyHasItsStand)
{
    const Table skills = shipped("skills");
    const Table actions = shipped("actions");
    std::set<std::int64_t> kinds;
    for (const Table::Entry& skill : skills.entries()) {
        const auto lists = SkillConfig(skill.row()).actionIds();
        ASSERT_FALSE(lists.empty()) << skill.key;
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
                if ((kind == 2 && extra == "hit") || extra == "tongyong_huixue") {
                    EXPECT_EQ(split(row.text("overTime"), ",").size(), 1) << list << ": a plain duration";
                }
                if (kind == 4 && extra != "3")
                    hidden += extra == "1" ? 1 : -1;
                EXPECT_GE(hidden, 0) << list << ": a show without a hide";
            }
            EXPECT_LE(hits, 1) << list;
            EXPECT_EQ(hidden, 0) << list << ": a hide without its show";
        }
    }
    EXPECT_EQ(kinds, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));

    const Table positions = shipped("positions");
    for (const int group : {1, 2}) {
        std::map<std::int64_t, int> slots;
        for (const Row row : positions.rows(group))
            ++slots[row.integer("number")];
        for (int count = 1; count <= 25; ++count)
            EXPECT_EQ(slots[count], count) << "group " << group << ", " << count;
    }
}

} // namespace
} // namespace annals

#pragma once

#include "Define/ValueText.h"
#include "Tables/Table.h"

#include <map>

namespace annals {

class Client;

/// The rows of one type in the hero-level table, by level.
class HeroLevelTable {
public:
    HeroLevelTable(const Table& table, int type);

    Row row(std::int64_t level) const;

private:
    std::map<std::int64_t, Row> rows_;
};

/// The configuration tables, all read at start-up. One that is missing or damaged throws a `TableError`.
class Config {
public:
    explicit Config(Client& client);

    const Table& getSkillsData() const { return skills_; }
    const Table& getActionsData() const { return actions_; }
    const Table& getPositionsData() const { return positions_; }
    const Table& getFBData() const { return fb_; }
    const Table& getHerosData() const { return heros_; }
    const Table& getHeroLvlupData() const { return heroLevel_; }
    const Table& getGatesData() const { return gates_; }
    const Table& getConditionsData() const { return openConditions_; }
    const Table& getPropsData() const { return props_; }
    const Table& getHeroStoryData() const { return heroStory_; }
    const Table& getLangData() const { return languages_; }
    const Table& getNameData() const { return randomNames_; }
    const Table& getGameCfgData() const { return gameConfig_; }
    const Table& getGameDropData() const { return gameDrop_; }
    const Table& getAchievementData() const { return achievement_; }
    const Table& getBossData() const { return npcBoss_; }
    const Table& getExploreProduceData() const { return exploreProduce_; }
    const Table& getExplorePropData() const { return exploreProp_; }
    const Table& getExploreMapData() const { return exploreMap_; }
    const Table& getEquipsData() const { return equips_; }
    const Table& getPaymentData() const { return payment_; }

    const HeroLevelTable& getHeroLvlupSubLvlup() const { return levels_; }
    const HeroLevelTable& getHeroLvlupSubStrong() const { return strengthening_; }
    const HeroLevelTable& getHeroLvlupSubWake() const { return awakening_; }

    /// The text of a server's result code, or of a named key, in the game's language; one blank when there is none.
    std::string GetWord(const ValueText& code) const;

private:
    /// Reads the tables side by side.
    std::map<std::string, Table, std::less<>> loadAll() const;
    /// The table as read, or read now.
    Table load(std::string_view name);

    Client& client_;
    std::map<std::string, Table, std::less<>> read_ = loadAll();
    Table skills_ = load("skills");
    Table actions_ = load("actions");
    Table positions_ = load("positions");
    Table fb_ = load("fb");
    Table heros_ = load("heros");
    Table heroLevel_ = load("hero_level");
    Table gates_ = load("gates");
    Table openConditions_ = load("open_conditions");
    Table props_ = load("props");
    Table heroStory_ = load("heroStory");
    Table languages_ = load("languages");
    Table randomNames_ = load("random_names");
    Table gameConfig_ = load("gameConfig");
    Table gameDrop_ = load("gameDrop");
    Table achievement_ = load("Achievement");
    Table npcBoss_ = load("npc_boss");
    Table exploreProduce_ = load("explore_produce");
    Table exploreProp_ = load("explore_prop");
    Table exploreMap_ = load("explore_map");
    Table equips_ = load("equips");
    Table payment_ = load("payment");
    HeroLevelTable levels_{heroLevel_, 1};
    HeroLevelTable strengthening_{heroLevel_, 2};
    HeroLevelTable awakening_{heroLevel_, 3};
};

} // namespace annals

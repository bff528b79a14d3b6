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

/// The configuration tables. Making it starts reading them all side by side in the background, so that the first
/// screen need not wait for them; each is waited for when it is first asked for. One that is missing or damaged
/// throws its `TableError` there, and from `awaitAll`.
class Config {
public:
    explicit Config(Client& client);
    Config(const Config&) = delete;
    ~Config();

    const Table& getSkillsData() const { return table(Name::skills); }
    const Table& getActionsData() const { return table(Name::actions); }
    const Table& getPositionsData() const { return table(Name::positions); }
    const Table& getFBData() const { return table(Name::fb); }
    const Table& getHerosData() const { return table(Name::heros); }
    const Table& getHeroLvlupData() const { return table(Name::heroLevel); }
    const Table& getGatesData() const { return table(Name::gates); }
    const Table& getConditionsData() const { return table(Name::openConditions); }
    const Table& getPropsData() const { return table(Name::props); }
    const Table& getHeroStoryData() const { return table(Name::heroStory); }
    const Table& getLangData() const { return table(Name::languages); }
    const Table& getNameData() const { return table(Name::randomNames); }
    const Table& getGameCfgData() const { return table(Name::gameConfig); }
    const Table& getGameDropData() const { return table(Name::gameDrop); }
    const Table& getAchievementData() const { return table(Name::achievement); }
    const Table& getBossData() const { return table(Name::npcBoss); }
    const Table& getExploreProduceData() const { return table(Name::exploreProduce); }
    const Table& getExplorePropData() const { return table(Name::exploreProp); }
    const Table& getExploreMapData() const { return table(Name::exploreMap); }
    const Table& getEquipsData() const { return table(Name::equips); }
    const Table& getPaymentData() const { return table(Name::payment); }

    const HeroLevelTable& getHeroLvlupSubLvlup() const;
    const HeroLevelTable& getHeroLvlupSubStrong() const;
    const HeroLevelTable& getHeroLvlupSubWake() const;

    /// The text of a server's result code, or of a named key, in the game's language; one blank when there is none.
    std::string GetWord(const ValueText& code) const;

    /// Waits until every table has been read. Throws the `TableError` of the first that could not be.
    void awaitAll() const;

private:
    /// In the order of reading: the one that making the client needs, then the largest, so that they do not end last.
    enum class Name {
        fb,
        actions,
        gates,
        skills,
        positions,
        heros,
        heroLevel,
        openConditions,
        props,
        heroStory,
        languages,
        randomNames,
        gameConfig,
        gameDrop,
        achievement,
        npcBoss,
        exploreProduce,
        exploreProp,
        exploreMap,
        equips,
        payment,
    };
    struct Reading;

    const Table& table(Name name) const;

    Client& client_;
    std::unique_ptr<Reading> reading_;
};

} // namespace annals

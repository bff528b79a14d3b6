#pragma once

#include "Define/List.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Tools/ItemCount.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

#include <array>

namespace annals {

class Client;

/// The rules of heroes, and the pushes that change the owned ones. A level or stage that the tables lack gives 0.
class HeroDataProxy {
public:
    static constexpr int maxStrongLvl = 30;
    static constexpr int maxWakeLvl = 5;
    /// The levels of one awakening stage.
    static constexpr int levelsPerStage = 30;
    /// Enemies begin here.
    static constexpr int const_MaxHeroId = 20000;
    /// The names of the qualities 1 to 6.
    static constexpr std::array<std::string_view, 6> heroQua{"白色", "绿色", "蓝色", "紫色", "金色", "闪金"};

    explicit HeroDataProxy(Client& client);

    /// Heroes gained for the first time and not yet shown, the latest last.
    List<HeroData> newHeroList;

    HeroConfig getHeroCfgById(std::int64_t heroId) const;
    /// How many heroes can be collected.
    int allHeroNum() const;
    /// Empty for a number that is no quality.
    static std::string_view qualityName(int quality);

    // Power.

    std::int64_t getHeroAbility(std::int64_t heroId, int level, int wiseup, int strengthen) const;
    std::int64_t getHeroAbility(const HeroData& hero) const;
    double getHeroLvlPower(int level) const;
    double getHeroWakePower(int wiseup) const;
    /// In percent.
    double getHeroStrongPower(int strengthen) const;

    // Growth.

    /// The experience that leads to a level from the one below.
    std::int64_t getHeroLvlDeltaExp(std::int64_t level) const;
    /// The awakening stage that a level belongs to; -1 above the top level.
    int getHeroWiseByLvl(std::int64_t level) const;
    /// The level within its stage, as it is shown.
    std::string getHeroShowLvl(int level, int wiseup) const;
    /// The gold that leads to a stage.
    std::int64_t getHeroWakeupGold(std::int64_t stage) const;
    /// The items that lead from a stage to the next.
    std::vector<ItemCount> getHeroWiseupProps(int stage) const;
    /// The items that lead to a strengthening level.
    std::vector<ItemCount> getHeroStrongProps(std::int64_t level) const;
    /// The chance of reaching a strengthening level, as the table has it.
    double getHeroStrongPer(std::int64_t level) const;

    // Owned heroes.

    bool isEverGet(std::int64_t heroId) const;
    /// Applies a push and shows the heroes that it adds. Ignored before the first login.
    void csistHeros(const PushHeroData& push);
    /// Appends the hero, in place of any with its unique id.
    void addMyHero(HeroData hero);
    void removeMyHero(std::int64_t id);

private:
    void gain(const PushHeroData& push);
    void welcome(const std::vector<HeroData>& added);

    Client& client_;
};

} // namespace annals

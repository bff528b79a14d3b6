#pragma once

#include "Tables/Row.h"

#include <cstdint>
#include <string>
#include <vector>

namespace annals {

class Client;

/// The hero roads of the static table: their order, names, open days and reset prices.
class HeroStoryProxy {
public:
    static constexpr int dailyChgeCnt = 2;
    static constexpr int level_perCard = 5;
    /// A road's id on the server is its key plus this.
    static constexpr int roadIdOffset = 1000;

    explicit HeroStoryProxy(Client& client);

    void initHeroStoryCfgKeys();
    int getHeroStoryCnt() const { return static_cast<int>(keys_.size()); }
    /// The road at a place of the list, from 1; road 1 when there is none.
    int getHeroStroyIdByIdx(int index) const;
    Row getHeroStoryCfgById(int id) const;
    static int getRoadIdById(int id) { return id + roadIdOffset; }

    static std::string getOpenTimeWord(const Row& row);
    static std::string getStoryTitle(const Row& row) { return row.text("#card_name"); }
    static std::string getStoryDesc(const Row& row) { return row.text("#desc"); }
    static std::string getShowRwd(const Row& row) { return row.text("#preview"); }
    std::int64_t getResetCostMny(int id) const;
    /// Whether today's word ("一" to "六", "日" for Sunday) occurs in the road's open days.
    bool isOpenToday(const Row& row) const;

private:
    Client& client_;
    /// As text, sorted as text: "10" before "2".
    std::vector<std::string> keys_;
    bool isInitKeys_ = false;
};

} // namespace annals

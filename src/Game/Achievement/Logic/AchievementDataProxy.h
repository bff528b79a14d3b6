#pragma once

#include "Tables/Table.h"

#include <cstdint>
#include <string>
#include <utility>

namespace annals {

/// Whether a tier's target is met and its reward claimed.
enum class AchivState { NOTCOMPLETE = 0, NOTGET = 1, GOT = 2 };

/// The family whose progress is a gate id.
inline constexpr int gatesFamily = 7;
/// The tutorial's achievement, whose row comes first.
inline constexpr std::int64_t guideAchievement = 22;

/// Reads the achievements table. Every accessor takes a row that may be empty.
class AchievementDataProxy {
public:
    explicit AchievementDataProxy(const Table& table)
        : table_(table)
    {
    }

    Row getAchivCfgById(std::int64_t id) const { return table_.row(id); }
    static int getAchivShowTp(const Row& row) { return static_cast<int>(row.integer("#show_type")); }
    static std::int64_t getAchivTarget(const Row& row) { return row.integer("target"); }
    static const std::string& getAchivDesc(const Row& row) { return row.text("#desc_honor"); }
    static const std::string& getAchivReward(const Row& row) { return row.text("#desc_reward"); }
    static std::string getAchivProps(const Row& row) { return row ? row.text("prop_ids") : "0"; }
    static std::string getAchivEqus(const Row& row) { return row ? row.text("equi_id") : "0"; }
    /// The next tier of the same family: the smallest target above this one's. The tier itself when there is none.
    std::pair<std::int64_t, Row> getShowAchivCfg(std::int64_t id) const;

    const Table& table() const { return table_; }

private:
    const Table& table_;
};

} // namespace annals

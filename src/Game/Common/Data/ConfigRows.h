#pragma once

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Const/GlobalDefine.h"
#include "Tables/Row.h"

namespace annals {

/// The base of the typed views of a table's row. They are small values that stay valid for the whole run. The view of
/// a missing row is false, and gives every column's default.
class ConfigRow {
public:
    ConfigRow() = default;
    explicit ConfigRow(Row row)
        : row_(row)
    {
    }

    explicit operator bool() const { return static_cast<bool>(row_); }
    Row row() const { return row_; }

protected:
    const std::string& text(std::string_view column) const { return row_.text(column); }
    int integer(std::string_view column, int fallback = 0) const { return clampToInt(row_.integer(column, fallback)); }
    std::int64_t amount(std::string_view column) const { return row_.integer(column); }
    double real(std::string_view column) const { return row_.real(column); }

private:
    Row row_;
};

class HeroConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    const std::string& getHeroName() const { return text("hero_name"); }
    int getHeroQuality() const { return integer("quality", 1); }
    /// The name of the hero's portrait and of its figure's skin.
    const std::string& getHeroAtlasName() const { return text("#prefab_name"); }
    const std::string& getHeroDesc() const { return text("#desc"); }
    const std::string& getHeroContent() const { return text("#content"); }
    double getHeroBasePower() const { return real("power"); }
    double getHeroGrown() const { return real("grown"); }
    int getHeroXG() const { return integer("xg"); } ///< initiative
    int getHeroFY() const { return integer("fy"); } ///< defence
    int getHeroSB() const { return integer("sb"); } ///< dodge
    int getHeroWZ() const { return integer("wz"); } ///< king
    std::vector<std::int64_t> getHeroSkills() const { return splitIntegers(text("skill_id"), ":"); }
};

class SkillConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    const std::string& getSkillName() const { return text(g_skills_file_title); }
    const std::string& getSkillDesc() const { return text("description"); }
    const std::string& getSkillIcon() const { return text(g_skills_file_skill_icon); }
    /// "0" for a skill without a trigger condition.
    std::string getHeroLimitVal() const { return row().has("limit_value") ? text("limit_value") : "0"; }
    /// The heroes that a combined skill needs; a single 0 for the skill of one hero.
    std::vector<std::int64_t> heroIds() const { return splitIntegers(text(g_skills_hero_id), ":"); }
    /// In ten-thousandths.
    int probability() const { return integer("probability"); }
    int effectId() const { return integer("effect_id"); }
    /// For effect 100, what it adds to "xg", "wz", "sb" and "fy", joined by ":".
    const std::string& effectValue() const { return text("effect_value"); }
    /// Keys of the actions table: that of a hit, and perhaps that of a dodged one.
    std::vector<std::string> actionIds() const { return split(text("#actionId"), ","); }
    /// What fills the placeholders of its actions.
    std::vector<std::string> params() const { return split(text("#params"), ";"); }
};

class PropConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    const std::string& getPropName() const { return text("prop_name"); }
    const std::string& getPropDesc() const { return text("description"); }
    int getPropType() const { return integer("prop_type"); }
};

/// A piece of the role's equipment.
class EquipConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    const std::string& name() const { return text("equi_name"); }
    const std::string& desc() const { return text("desc"); }
    std::int64_t skillId() const { return amount("skill_id"); }
    int xg() const { return integer("xg"); }
    int fy() const { return integer("fy"); }
    int sb() const { return integer("sb"); }
    int wz() const { return integer("wz"); }
};

class ChapterConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    const std::string& name() const { return text("dungeons_name"); }
    std::int64_t powerCondition() const { return amount("power_condition"); }
    /// The heroes that it drops, each entry in its own place: empty where an entry names none.
    std::vector<std::string> heroIds() const;
};

/// A gate at one difficulty.
class GateConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    int level() const { return integer("gate_level"); }
    const std::string& name() const { return text("gate_name"); }
    const std::string& story() const { return text("#gate_story"); }
    std::int64_t goldPerSecond() const { return amount("second_gold"); }
    std::int64_t expPerSecond() const { return amount("second_exp"); }
    double lockSeconds() const { return real("gate_lock_time"); }
    double firstChestSeconds() const { return real("box_first_time"); }
    double laterChestSeconds() const { return real("box_other_time"); }
    /// A key of the boss table.
    std::int64_t npcId() const { return amount("npc_id"); }
};

/// One item of a drop list.
class DropConfig : public ConfigRow {
public:
    using ConfigRow::ConfigRow;

    std::int64_t getPropId() const { return amount("prop_id"); }
    std::int64_t getMinNum() const { return amount("min_num"); }
};

} // namespace annals

#pragma once

#include "Game/Common/UI/Script.h"

#include <array>

namespace annals {

class HeroClass;
class SkillConfig;

/// The lower board of the owned heroes and formation screens: the selected hero's name, growth and power, its skill
/// icons with their tips, the chosen skill's title, kind and text, and the hero's four properties.
class HeroDetail final : public Script {
public:
    static constexpr int skillSlots = 5;

    struct Options {
        /// The owned heroes screen says so on the screen; the formation screen only logs it.
        bool showMissingSkill = true;
        /// The skill title of a cleared board.
        std::string resetTitle = "无";
    };

    HeroDetail(Client& client, Ref<Node> panel, Options options);

    void show(const HeroClass& hero);
    void reset();
    int skillAmount() const { return skillAmount_; }

private:
    void wireSkill(int slot);
    void selectSkill(int slot);
    void showSkill(const SkillConfig& skill);
    void showNoSkills();
    void clearSkills(std::string_view title);
    void setIcon(int slot, std::string_view icon);

    Options options_;
    Ref<Label> name_ = label("HeroInfo/HeroName");
    Ref<Label> level_ = label("HeroInfo/HeroLvl");
    Ref<Label> wiseup_ = label("HeroInfo/HeroWiseup");
    Ref<Label> strengthen_ = label("HeroInfo/HeroIntensify");
    Ref<Label> power_ = label("HeroInfo/HeroFightValue");
    Ref<Label> skillTitle_ = label("HeroInfo/HeroSkill");
    Ref<Label> skillKind_ = label("HeroInfo/HeroSkill/Title");
    Ref<Label> description_ = label("Description/Content");
    std::array<Ref<Label>, 4> props_{
        label("Description/Prop1"), label("Description/Prop2"), label("Description/Prop3"), label("Description/Prop4")};
    std::array<Ref<Node>, skillSlots> skills_;
    std::array<std::int64_t, skillSlots> curSkillIds_{};
    int skillAmount_ = 0;
    std::array<int, 4> heroProps_{};
    Ref<Node> skillBoard_;
};

/// The name that a hero shows: the role's own for the configuration ids 1 and 2.
std::string shownName(Client& client, const HeroClass& hero);

} // namespace annals

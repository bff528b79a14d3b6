#include "Game/Hero/View/HeroDetail.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/HeroClass.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr std::string_view noIcon;
constexpr std::string_view noSkill = "无";

std::string_view kindOf(const SkillConfig& skill)
{
    return skill.heroIds().size() > 1 ? "合体技" : "个人技";
}

} // namespace

std::string shownName(Client& client, const HeroClass& hero)
{
    constexpr std::int64_t maleRole = 1;
    constexpr std::int64_t femaleRole = 2;
    if (hero.heroId == maleRole || hero.heroId == femaleRole)
        return client.teamData.GetRoleName();
    return hero.heroName;
}

HeroDetail::HeroDetail(Client& client, Ref<Node> panel, Options options)
    : Script(client, std::move(panel))
    , options_(std::move(options))
{
    for (int slot = 0; slot < skillSlots; ++slot)
        wireSkill(slot);
}

void HeroDetail::wireSkill(int slot)
{
    skills_[slot] = child(fmt::format("SkillBoardBG/Skill{}", slot + 1));
    onPress(skills_[slot], [this, slot](bool pressed) {
        if (slot >= skillAmount_ || curSkillIds_[slot] == 0)
            return;
        selectSkill(slot);
        client.viewUtil.showSkillTipsEvent(skills_[slot], pressed, curSkillIds_[slot]);
        client.viewUtil.showHerosTips(skills_[slot], curSkillIds_[slot], pressed);
    });
}

void HeroDetail::show(const HeroClass& hero)
{
    name_->setText(shownName(client, hero));
    level_->setText(client.heroDataProxy.getHeroShowLvl(hero.level, hero.wiseup));
    wiseup_->setText(hero.wiseup);
    strengthen_->setText(hero.strengthen);
    power_->setText(client.heroDataProxy.getHeroAbility(hero.heroId, hero.level, hero.wiseup, hero.strengthen));
    heroProps_ = {hero.propAtk, hero.propDef, hero.propDodge, hero.propKing};

    const auto ids = hero.skills();
    skillAmount_ = static_cast<int>(ids.size());
    curSkillIds_ = {};
    if (ids.empty())
        return showNoSkills();

    for (int slot = 0; slot < skillSlots; ++slot) {
        if (slot >= skillAmount_) {
            setIcon(slot, noIcon);
            continue;
        }
        const SkillConfig skill = client.skillDataProxy.getSkillCfgById(ids[slot]);
        if (!skill) {
            const std::string message = fmt::format("技能配置出错: {}", ids[slot]);
            options_.showMissingSkill ? client.viewUtil.showMsg(message) : client.host.log.error("{}", message);
            continue;
        }
        curSkillIds_[slot] = ids[slot];
        setIcon(slot, skill.getSkillIcon());
        if (slot == 0)
            selectSkill(0);
    }
}

void HeroDetail::selectSkill(int slot)
{
    if (!skillBoard_) {
        skillBoard_ = instantiate("UI/SelectedSkillBoard", skills_[slot]);
        client.viewUtil.sortLayerOrder(skillBoard_, LayerName::UI);
    }
    skillBoard_->hangUnder(skills_[slot]);
    skillBoard_->setActive(true);
    showSkill(client.skillDataProxy.getSkillCfgById(curSkillIds_[slot]));
}

void HeroDetail::showSkill(const SkillConfig& skill)
{
    skillTitle_->setText(skill.getSkillName().empty() ? noSkill : std::string_view(skill.getSkillName()));
    description_->setText(skill.getSkillDesc());
    skillKind_->setText(kindOf(skill));
    for (std::size_t i = 0; i < props_.size(); ++i)
        props_[i]->setText(heroProps_[i]);
}

void HeroDetail::showNoSkills()
{
    clearSkills(noSkill);
    if (skillBoard_)
        skillBoard_->setActive(false);
}

void HeroDetail::clearSkills(std::string_view title)
{
    skillTitle_->setText(title);
    skillKind_->setText("");
    description_->setText(" ");
    for (const Ref<Label>& prop : props_)
        prop->setText("0");
    for (int slot = 0; slot < skillSlots; ++slot)
        setIcon(slot, noIcon);
}

void HeroDetail::reset()
{
    skillBoard_->destroy();
    skillBoard_ = {};
    skillAmount_ = 0;
    curSkillIds_ = {};
    name_->setText("选择英雄");
    level_->setText("0");
    for (const Ref<Label>& number : {wiseup_, strengthen_, power_})
        number->setText("0");
    clearSkills(options_.resetTitle);
}

void HeroDetail::setIcon(int slot, std::string_view icon)
{
    skills_[slot]->require<Button>()->setNormalSprite(icon);
}

} // namespace annals

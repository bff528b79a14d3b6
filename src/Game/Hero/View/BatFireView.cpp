/*
 * Lists dismissible heroes, keeps the player's marks and the details of the hero clicked last, and
 * hands a confirmed dismissal to the controller. initPanel copies the heroes into myHeros_, and
 * the grid, the details and the piece counts look them up there. clickHandle changes the marks,
 * fireHeros asks for confirmation, and fireSuc takes the dismissed heroes out again. Marks and
 * selection are kept as unique ids, because positions in myHeros_ shift when entries are erased.
 */
#include "Game/Hero/View/BatFireView.h"

#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Hero/Logic/BatFireControler.h"
#include "Game/Hero/Logic/FireRules.h"
#include "Game/Hero/View/Margins.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr std::int64_t timeShards = 1061;

} // namespace

BatFireView::BatFireView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , scrollView_(component<ScrollView>("Mode/Top/Panel/HeroListBG/ScrollView"))
    , grid_(component<RecyclingList>("Mode/Top/Panel/HeroListBG/ScrollView/WrapContent"), "Hero_", 0)
{
    // Node names count from 1 and the array from 0: slot 0 takes Skill1, slot 4 takes Skill5.
    for (std::size_t slot = 0; slot < skills_.size(); ++slot)
        skills_[slot] = child(fmt::format("Mode/Bottom/Panel/SkillBoardBG/Skill{}", slot + 1));
}

void BatFireView::initPanel()
{
    client.viewUtil.adaptUISize(top_->child("HeroListBG"), true, margins(24, 320, 20, 20));
    client.viewUtil.adaptUISize(top_->child("HeroListBG/ScrollView"), false, margins(96, 332, 20, 20));
    label("Mode/Top/Panel/Head/Title")->setText("英雄解雇");
    label("Mode/Bottom/Panel/BtnFire/Label")->setText("解 雇");
    label("Mode/Bottom/Panel/myPieceInfo/Label")->setText("我的时空碎片:");
    child("Mode/Bottom/Panel/BtnAllUP")->setActive(false);
    markTemplate_->setActive(false);
    onClick(bottom_->child("BtnBack"), [this] { closeView(true); });
    onClick(
        bottom_->child("BtnFire"), [this] { fireHeros(); }, ClickSound::Silent);
    for (int slot = 0; slot < static_cast<int>(skills_.size()); ++slot)
        onClick(
            skills_[static_cast<std::size_t>(slot)], [this, slot] { showSkill(slot); }, ClickSound::Silent);

    // Must come before the calls below: the grid takes its size from this vector and showCurInfo
    // selects its first hero.
    myHeros_ = dismissible(client);
    addHerosToSclView();
    showCurInfo();
    showHeroNum();
    refreshMyPieceNum();
}

void BatFireView::addHerosToSclView()
{
    // fillCell indexes myHeros_ without a check, so the count must match the vector; fireSuc
    // therefore shows the grid again after erasing.
    grid_.show(
        static_cast<int>(myHeros_.size()), whileOpen([this](Ref<Node> cell, int entry) { fillCell(cell, entry); }));
    scrollView_->resetPosition();
}

void BatFireView::fillCell(const Ref<Node>& cell, int entry)
{
    const HeroData& hero = myHeros_[static_cast<std::size_t>(entry)];
    showHeroButton(client, cell, hero.heroid());
    cell->child("FightNum")
        ->require<Label>()
        ->setText(LogicUtil::getShowNum(client.heroDataProxy.getHeroAbility(hero)));

    // Each cell gets its mark once and finds it again by name when it is refilled, so the name set
    // below must equal the one searched for.
    Ref<Node> mark = cell->find("HeroFireSlt");
    if (!mark) {
        mark = cloneBeside(markTemplate_);
        mark->hangUnder(cell);
        mark->setName("HeroFireSlt");
    }
    // Set both ways, since a refilled cell can still carry the mark state of the hero it showed
    // before.
    mark->setActive(std::ranges::count(fireHeroIdsList_, hero.id()) > 0);
    // Captures the id and not the entry, which would mean another hero once an earlier one is
    // erased.
    onClick(
        cell, [this, id = hero.id()] { clickHandle(id); }, ClickSound::Silent);
}

int BatFireView::heroFireState(std::int64_t onlyId) const
{
    return standsOnPage(client.teamData.team(), onlyId) ? 1 : 0;
}

void BatFireView::fireListCtl(std::int64_t onlyId, int flag)
{
    // Marking twice or unmarking an unmarked hero changes nothing, so an id is listed at most once
    // and its pieces are not counted twice.
    const auto found = std::ranges::find(fireHeroIdsList_, onlyId);
    if (flag == 1 && found == fireHeroIdsList_.end())
        fireHeroIdsList_.push_back(onlyId);
    else if (flag != 1 && found != fireHeroIdsList_.end())
        fireHeroIdsList_.erase(found);
}

void BatFireView::clickHandle(std::int64_t onlyId)
{
    // The formation check guards new marks only; a mark can be taken off in any case.
    const bool marked = std::ranges::count(fireHeroIdsList_, onlyId) > 0;
    if (!marked && heroFireState(onlyId) == 1)
        return client.viewUtil.showMsg("阵容中的英雄不能解雇");
    fireListCtl(onlyId, marked ? 0 : 1);
    grid_.refresh();
    curSltHeroId_ = onlyId;
    showHeroDetail();
    showPerHeroPieces(onlyId);
}

std::int64_t BatFireView::getFirePropsNum() const
{
    // Ids that are not in myHeros_ add nothing. Two marked heroes worth 10 and 15 pieces give 25.
    std::int64_t total = 0;
    for (const std::int64_t id : fireHeroIdsList_)
        if (const HeroData* hero = heroById(id))
            total += client.gameCfgDataProxy.getPieceNumByFireHero(hero->heroid());
    return total;
}

// Null when the id is not listed. The pointer aims into myHeros_, so it must not be kept across a
// change of that vector.
const HeroData* BatFireView::heroById(std::int64_t onlyId) const
{
    const auto found = std::ranges::find(myHeros_, onlyId, &HeroData::id);
    return found == myHeros_.end() ? nullptr : &*found;
}

void BatFireView::showCurInfo()
{
    // With an empty list heroById finds nothing, and showHeroDetail blanks the panel.
    curSltHeroId_ = myHeros_.empty() ? 0 : myHeros_.front().id();
    showHeroDetail();
}

void BatFireView::showHeroDetail()
{
    const HeroData* hero = heroById(curSltHeroId_);
    const HeroConfig config = hero ? client.heroDataProxy.getHeroCfgById(hero->heroid()) : HeroConfig();
    skillIds_ = hero ? config.getHeroSkills() : std::vector<std::int64_t>{};
    skillFrame_->setActive(!skillIds_.empty());
    // Runs over all slots, not just the hero's skills: with three skills, slots 3 and 4 have the
    // icons of the earlier hero replaced.
    for (std::size_t slot = 0; slot < skills_.size(); ++slot) {
        const std::string icon =
            slot < skillIds_.size() ? client.skillDataProxy.getSkillCfgById(skillIds_[slot]).getSkillIcon() : "";
        skills_[slot]->child("Sprite")->require<Sprite>()->setSprite(icon);
        skills_[slot]->require<Button>()->setNormalSprite(icon);
    }
    // Text of an earlier hero's skill must not stay beside one that has none.
    skillName_->setText("");
    skillText_->setText("");
    if (!hero) {
        for (const Ref<Label>& text : {name_, level_, strengthen_, wiseup_, power_})
            text->setText("");
        for (const Ref<Label>& prop : props_)
            prop->setText("");
        return;
    }
    name_->setText(config.getHeroName());
    // A record without a level counts as level 1, here and in the power below.
    level_->setText(client.heroDataProxy.getHeroShowLvl(hero->has_level() ? hero->level() : 1, hero->wiseup()));
    strengthen_->setText(hero->strengthen());
    wiseup_->setText(hero->wiseup());
    power_->setText(client.heroDataProxy.getHeroAbility(
        hero->heroid(), hero->has_level() ? hero->level() : 1, hero->wiseup(), hero->strengthen()));
    // The order has to match props_, whose labels run from Prop1 to Prop4.
    const std::array values{config.getHeroXG(), config.getHeroFY(), config.getHeroSB(), config.getHeroWZ()};
    for (std::size_t i = 0; i < props_.size(); ++i)
        props_[i]->setText(values[i]);
    if (!skillIds_.empty())
        showSkill(0);
}

void BatFireView::showSkill(int slot)
{
    // Buttons exist for all five slots, so a click on one without a skill ends here.
    if (slot >= static_cast<int>(skillIds_.size()))
        return;
    const SkillConfig skill = client.skillDataProxy.getSkillCfgById(skillIds_[static_cast<std::size_t>(slot)]);
    skillFrame_->setPosition(skills_[static_cast<std::size_t>(slot)]->position());
    skillName_->setText(skill.getSkillName());
    skillText_->setText(skill.getSkillDesc());
}

// Shows the pieces for the hero clicked last, even if that click took its mark off; the total of
// all marks appears in the confirmation.
void BatFireView::showPerHeroPieces(std::int64_t onlyId)
{
    const HeroData* hero = heroById(onlyId);
    const std::int64_t pieces = hero ? client.gameCfgDataProxy.getPieceNumByFireHero(hero->heroid()) : 0;
    perHeroPiece_->setText(fill("时空碎片：{1}", pieces));
}

void BatFireView::refreshMyPieceNum()
{
    myPieces_->setText(client.propDataProxy.getPropNumByPropId(timeShards));
}

void BatFireView::showHeroNum()
{
    amount_->setText(
        fmt::format("{}/{}", client.playerData.getHeroList().size(), client.gameCfgDataProxy.getMaxHeroNumPerTeam()));
}

void BatFireView::fireHeros()
{
    if (fireHeroIdsList_.empty())
        return client.viewUtil.showMsg("未选中英雄");
    // The total is worked out when the panel opens, while the ids are read from the marks when the
    // player confirms.
    client.viewUtil.comCfmPanel(fill("解雇将获得 {1} 时空碎片", getFirePropsNum()),
        whileOpen([this] { client.GetCtrl<BatFireControler>().fire(fireHeroIdsList_); }));
}

void BatFireView::fireSuc(const std::vector<std::int64_t>& dismissed)
{
    // selectionAfter gets the ids in their order before the removal, so they are collected before
    // erase_if runs.
    std::vector<std::int64_t> listed;
    listed.reserve(myHeros_.size());
    for (const HeroData& hero : myHeros_)
        listed.push_back(hero.id());
    const std::set<std::int64_t> gone(dismissed.begin(), dismissed.end());
    curSltHeroId_ = selectionAfter(listed, curSltHeroId_, gone);
    std::erase_if(myHeros_, [&](const HeroData& hero) { return gone.contains(hero.id()); });

    showHeroDetail();
    // Marks have to be cleared before addHerosToSclView, because fillCell reads them to show each
    // cell's mark.
    fireHeroIdsList_.clear();
    showHeroNum();
    refreshMyPieceNum();
    addHerosToSclView();
}

} // namespace annals

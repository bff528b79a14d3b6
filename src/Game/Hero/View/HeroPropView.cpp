/*
 * Fills a card for one hero from the static tables and shows tips while a skill slot is pressed.
 * The constructor finds the slot nodes, initPanel wires them once, and initData can then refill
 * the card for hero after hero. Presses depend on skillIds_, which initData replaces together with
 * the icons, so slot and skill indices match. The back button closes the card only when no newly
 * gained heroes are waiting.
 */
#include "Game/Hero/View/HeroPropView.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Hero/Logic/HeroPropControler.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

#include <fmt/format.h>

namespace annals {

HeroPropView::HeroPropView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
{
    // Node names count from 1 and slots_ from 0, so slots_[0] is Skill1 and slots_[4] is Skill5.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        slots_[slot] = child(fmt::format("Mode/Top/Panel2/SkillBoardBG/Skill{}", slot + 1));
}

void HeroPropView::initPanel()
{
    child("Mode/Top/Panel1/heroBG/BG/Fragment")->setActive(false);
    child("Mode/Bottom/Panel/BtnChange")->setActive(false);
    onClick("Mode/Bottom/Panel/BtnBack", [this] { back(); });
    // All five slots are wired here, whatever hero comes later; pressSkill ignores those without a
    // skill.
    for (int slot = 0; slot < skillSlots; ++slot)
        onPress(slots_[static_cast<std::size_t>(slot)], [this, slot](bool pressed) { pressSkill(slot, pressed); });
}

void HeroPropView::initData(std::int64_t heroId)
{
    const HeroConfig hero = client.heroDataProxy.getHeroCfgById(heroId);
    skillIds_ = hero.getHeroSkills();
    std::array<std::string, skillSlots> icons;
    // Every slot is written, not just those with a skill: for a hero with three, indices 3 and 4
    // get a default icon name instead of keeping the previous hero's icon.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        if (slot < skillIds_.size())
            icons[slot] = client.skillDataProxy.getSkillCfgById(skillIds_[slot]).getSkillIcon();
        slots_[slot]->require<Button>()->setNormalSprite("");
        slots_[slot]->child("Sprite")->require<Sprite>()->setSprite(icons[slot]);
    }
    if (!hero)
        return;

    name_->setText(hero.getHeroName());
    const std::array values{hero.getHeroXG(), hero.getHeroFY(), hero.getHeroSB(), hero.getHeroWZ()};
    for (std::size_t i = 0; i < props_.size(); ++i)
        props_[i]->setText(values[i]);
    quality_->setText(HeroDataProxy::qualityName(hero.getHeroQuality()));
    desc_->setText(hero.getHeroDesc());
    content_->setText(hero.getHeroContent());
    picture_->setSprite(hero.getHeroAtlasName());
    // The slot itself takes the icon too, so that it has a pressed look.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        slots_[slot]->require<Button>()->setNormalSprite(icons[slot]);
    // The board starts on the first skill. It is created on first use, so a hero without skills
    // has a board to hide only if an earlier one had skills.
    if (!skillIds_.empty())
        moveBoard(0);
    else if (board_)
        board_->setActive(false);
}

void HeroPropView::pressSkill(int slot, bool pressed)
{
    // Guards the indexing of skillIds_ below: with three skills, slots 3 and 4 return here.
    if (slot >= static_cast<int>(skillIds_.size()))
        return;
    // Only the press moves the board, but the release must still reach both tip calls, which
    // receive pressed as false.
    if (pressed)
        moveBoard(slot);
    const Ref<Node>& button = slots_[static_cast<std::size_t>(slot)];
    client.viewUtil.showSkillTipsEvent(button, pressed, skillIds_[static_cast<std::size_t>(slot)]);
    client.viewUtil.showHerosTips(button, skillIds_[static_cast<std::size_t>(slot)], pressed);
}

void HeroPropView::moveBoard(int slot)
{
    // The board is instantiated and sorted into the UI layer once; later calls only hang it under
    // another slot.
    if (!board_) {
        board_ = instantiate("UI/SelectedSkillBoard", slots_[static_cast<std::size_t>(slot)]);
        client.viewUtil.sortLayerOrder(board_, LayerName::UI);
    }
    board_->hangUnder(slots_[static_cast<std::size_t>(slot)]);
    board_->setActive(true);
}

void HeroPropView::back()
{
    HeroPropControler& controller = client.GetCtrl<HeroPropControler>();
    if (client.heroDataProxy.newHeroList.empty()) {
        closeView(controller.openBefore);
        // A false set by the opener holds for one closing only, since the flag returns to true
        // here.
        controller.openBefore = true;
        if (controller.openProp) {
            // Cleared before the deferred opening, so one request opens PROP once.
            controller.openProp = false;
            // The screen reopened under the card may still be loading, and a load drops other opens.
            client.viewManager.whenFree(
                client.owned([&client = client] { client.viewUtil.openView(ModuleName::PROP, true); }));
        }
    } else {
        client.viewUtil.showNewHeros();
    }
    advanceGuide(client);
}

} // namespace annals

/*
 * Shows the role hero's figures, its four equipment slots with their skill icons, and the details
 * of a selected piece. initPanel sorts the role's equipment into defEquipId and pieces_ and blanks
 * the slots; Start then fetches the hero's record and has initData fill in slots, sums and texts,
 * so initData relies on initPanel having run. A filled slot's sprite is named by the id of its
 * piece, and slotTapped reads that name back to learn which piece to show.
 */
#include "Game/Role/View/RoleView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Role/Logic/RoleEquipProxy.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr int weaponType = 1;
// Skill ids from the first to the last, both included, are weapon skills and belong to slot 1.
constexpr std::int64_t firstWeaponSkill = 300001;
constexpr std::int64_t lastWeaponSkill = 300006;
constexpr std::int64_t firstPieceSkill = 300007; // slot 2; 300008 slot 3, 300009 slot 4
constexpr int strengtheningTab = 2;
const std::string emptySprite = "alpha";

} // namespace

void RoleView::initPanel()
{
    GetEquipList();
    // Comes after GetEquipList because the weapon's icon is looked up from defEquipId.
    initSkillBoard();
    for (const char* name : {"RoleName", "Level", "Intensify", "Wiseup", "FightValue"})
        rolePanel_->child(name)->require<Label>()->setText("0");
    for (int number = 1; number <= slotCount; ++number) {
        propPanel_->child("Prop" + std::to_string(number))->require<Label>()->setText("0");
        slot(number)->require<Sprite>()->setSprite(emptySprite);
        onClick(slot(number), [this, number] { slotTapped(number); });
    }
    rolePanel_->child("RoleSprite")->require<Sprite>()->setSprite(client.teamData.GetRoleLogo());

    ViewUtil& views = client.viewUtil;
    onClick("Mode/Bottom/Panel/BtnBack", [&views] { views.openView(ModuleName::MAIN); });
    onClick(rolePanel_->child("BtnUpgrade"), [&views] { views.openView(ModuleName::HU); });
    // The callback captures the client and not this view, so it does not depend on the profile
    // still being open.
    onClick(rolePanel_->child("BtnIntensify"), [this, &views] {
        views.openView(
            ModuleName::HU, false, client.owned([&client = client] { client.hooks.slideTab(strengtheningTab); }));
    });
    onClick(changeBtn_, [&views] { views.openView(ModuleName::EQUIP); });
}

void RoleView::Start()
{
    hData = client.teamData.getMyRoleHeroData();
    initData();
}

Ref<Node> RoleView::slot(int number) const
{
    // The number is used twice: 3 gives "Slots/Slot3/Equip3".
    return propPanel_->child(fmt::format("Slots/Slot{0}/Equip{0}", number));
}

// The type of a piece is its slot number. Types 2 to 4 are stored at index type - 1, so type 3
// goes to pieces_[2], and index 0 stays empty because the weapon is kept in defEquipId. Of two
// pieces of one type the later in the list wins.
void RoleView::GetEquipList()
{
    for (const EquiInfoData& piece : client.teamData.GetRoleEquiList()) {
        if (piece.type() == weaponType) {
            // The role can own several weapons; status 1 marks the one in use.
            if (piece.status() == 1)
                defEquipId = std::to_string(piece.equid());
        } else if (piece.type() > weaponType && piece.type() <= slotCount) {
            pieces_[static_cast<std::size_t>(piece.type() - 1)] = std::to_string(piece.equid());
        }
    }
}

// Blanks the four skill icons, then sets them by the skill id of each piece. A piece whose skill
// lies outside both ranges changes nothing.
void RoleView::initSkillBoard()
{
    const auto skillIcon = [this](int number) {
        return slot(number)->child("Skill" + std::to_string(number))->require<Sprite>();
    };
    for (int number = 1; number <= slotCount; ++number)
        skillIcon(number)->setSprite(emptySprite);

    const Config& config = client.config;
    const auto iconOf = [&config](const std::string& equipId) {
        const EquipConfig piece(config.getEquipsData().row(equipId));
        return SkillConfig(config.getSkillsData().row(std::to_string(piece.skillId()))).getSkillIcon();
    };
    for (const EquiInfoData& piece : client.teamData.GetRoleEquiList()) {
        const std::int64_t skill = EquipConfig(config.getEquipsData().row(std::to_string(piece.equid()))).skillId();
        if (skill >= firstWeaponSkill && skill <= lastWeaponSkill) {
            // Whichever weapon the loop is at, the icon comes from the one in use. Without one,
            // slot 1 keeps the empty sprite.
            if (!defEquipId.empty())
                skillIcon(1)->setSprite(iconOf(defEquipId));
        } else if (skill >= firstPieceSkill && skill < firstPieceSkill + slotCount - 1) {
            // 300007 gives 0 + 2, slot 2, and 300009 gives slot 4. The test above ends before
            // 300010, so no higher slot is asked for.
            skillIcon(static_cast<int>(skill - firstPieceSkill) + 2)->setSprite(iconOf(std::to_string(piece.equid())));
        }
    }
}

void RoleView::initData()
{
    std::array<std::int64_t, 4> sums{};
    if (!defEquipId.empty()) {
        slot(1)->require<Sprite>()->setSprite(defEquipId);
        // The weapon chooser reads this to mark the weapon in use and to send it as the previous
        // one.
        client.get<RoleEquipProxy>().SetCurEquip(defEquipId);
        EquipSelected(1, defEquipId);
        changeBtn_->setActive(true);
    }
    // Adds up the stats of slots 2 to 4; an empty slot adds nothing. With xg of 10 and 5 and the
    // third slot empty, Prop1 shows 15.
    for (int number = 2; number <= slotCount; ++number) {
        const std::string& id = pieces_[static_cast<std::size_t>(number - 1)];
        if (id.empty())
            continue;
        slot(number)->require<Sprite>()->setSprite(id);
        const EquipConfig piece(client.config.getEquipsData().row(id));
        sums[0] += piece.xg();
        sums[1] += piece.fy();
        sums[2] += piece.sb();
        sums[3] += piece.wz();
    }
    for (int number = 1; number <= 4; ++number)
        propPanel_->child("Prop" + std::to_string(number))
            ->require<Label>()
            ->setText(std::to_string(sums[static_cast<std::size_t>(number - 1)]));

    // The equipment above does not need the hero's record. Without the record, the labels that
    // initPanel set to "0" keep it.
    if (!hData)
        return;
    const auto write = [this](const char* name, const std::string& text) {
        rolePanel_->child(name)->require<Label>()->setText(text);
    };
    write("RoleName", client.teamData.GetRoleName());
    write("Intensify", std::to_string(hData->strengthen()));
    write("Level", client.heroDataProxy.getHeroShowLvl(hData->level(), hData->wiseup()));
    write("Wiseup", std::to_string(hData->wiseup()));
    write("FightValue", std::to_string(client.teamData.GetCurRolePower()));
    write("RoleContent", client.heroDataProxy.getHeroCfgById(hData->heroid()).getHeroContent());
}

void RoleView::slotTapped(int number)
{
    const std::string shown = slot(number)->require<Sprite>()->spriteName();
    if (shown == emptySprite)
        return client.viewUtil.showMsg("尚未获得");
    EquipSelected(number, shown);
    // Only slot 1 offers a change, since the chooser lists weapons alone.
    changeBtn_->setActive(number == 1);
}

void RoleView::EquipSelected(int number, const std::string& equipId)
{
    // The empty sprite's name is not an equipment id, so it must not reach the table lookup below.
    if (equipId == emptySprite)
        return;
    // One board serves all slots: it is made at the first selection and from then on moved to the
    // slot selected.
    if (!selectBoard) {
        selectBoard = instantiate("UI/SelectedEquipBoard", slot(number));
        client.viewUtil.sortLayerOrder(selectBoard, LayerName::Broadcast);
    }
    selectBoard->hangUnder(slot(number));

    const Config& config = client.config;
    const EquipConfig piece(config.getEquipsData().row(equipId));
    const SkillConfig skill(config.getSkillsData().row(std::to_string(piece.skillId())));
    propPanel_->child("EquipDetail/DescContent")->require<Label>()->setText(piece.name());
    propPanel_->child("EquipDetail/DescDetail")->require<Label>()->setText(piece.desc());
    propPanel_->child("EquipDetail/DescDetail/Icon/Sprite")->require<Sprite>()->setSprite(equipId);
    propPanel_->child("SkillDetail/DescContent")->require<Label>()->setText(skill.getSkillName());
    propPanel_->child("SkillDetail/DescDetail")->require<Label>()->setText(skill.getSkillDesc());
    propPanel_->child("SkillDetail/DescDetail/Icon/Sprite")->require<Sprite>()->setSprite(skill.getSkillIcon());
}

} // namespace annals

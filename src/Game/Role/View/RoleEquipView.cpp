/*
 * Lists the weapons among the role's equipment and shows the stats, name and skill of the tapped
 * one. The list is built a short delay after the panel is set up. A tap stores the id in
 * curEquipId and also makes it the name of the large sprite, which putOn reads back to tell
 * whether a weapon is chosen and whether it is already in use. The request goes through
 * RoleEquipControler, whose reply comes back to ChangeEquipHandle.
 */
#include "Game/Role/View/RoleEquipView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Role/Logic/RoleEquipControler.h"
#include "Game/Role/Logic/RoleEquipProxy.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr int weaponType = 1;
constexpr double listDelay = 0.2;
constexpr float barShare = 0.8f;
const std::string emptySprite = "alpha";

} // namespace

void RoleEquipView::initPanel()
{
    for (int number = 1; number <= 4; ++number)
        info_->child("Prop" + std::to_string(number))->require<Label>()->setText("0");
    // This sprite name stands for "no weapon chosen" and is what putOn tests for.
    info_->child("Equip/Sprite")->require<Sprite>()->setSprite(emptySprite);
    // The scroll bar's groove and thumb run along most of the list's frame.
    const Ref<Node> frame = child("Mode/Top/Panel/ScrollViewBG");
    const Ref<Node> bar = frame->child("ScrollBar");
    for (const char* part : {"FG", "BG"}) {
        const Ref<Node> sprite = bar->child(part);
        // The width stays as it is; a frame 500 high gives parts 400 high.
        sprite->setSize({sprite->size().x, barShare * frame->size().y});
    }
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick(putOnBtn_, [this] { putOn(); });
    listBuild_ = after(listDelay, [this] { buildList(); });
}

void RoleEquipView::buildList()
{
    for (const EquiInfoData& piece : client.teamData.GetRoleEquiList()) {
        if (piece.type() != weaponType)
            continue;
        const std::int64_t equipId = piece.equid();
        const Ref<Node> cell = instantiate("UI/ItemDrop", grid_);
        // Sprites of equipment are named by the equipment's id.
        cell->child("Sprite")->require<Sprite>()->setSprite(std::to_string(equipId));
        cell->child("Num")->require<Label>()->setText("");
        // The drop's icon takes no tap where it only shows a reward; here it chooses the weapon.
        cell->require<Collider>()->setEnabled(true);
        onClick(cell, [this, equipId] { weaponTapped(equipId); });
    }
    // The grid is laid out once all cells are in it, and the scroll position is reset after that.
    grid_->require<Grid>()->reposition();
    child("Mode/Top/Panel/ScrollViewBG/ScrollView")->require<ScrollView>()->resetPosition();
}

void RoleEquipView::weaponTapped(std::int64_t equipId)
{
    const EquipConfig weapon(client.config.getEquipsData().row(equipId));
    // The order matters: the values go to the labels Prop1 to Prop4 in turn.
    const int stats[] = {weapon.xg(), weapon.fy(), weapon.sb(), weapon.wz()};
    for (int number = 1; number <= 4; ++number)
        info_->child("Prop" + std::to_string(number))->require<Label>()->setText(std::to_string(stats[number - 1]));

    // RoleEquipProxy keeps the id as text, so the comparison is made on text. The weapon in use
    // gets a disabled button.
    const bool current = std::to_string(equipId) == client.get<RoleEquipProxy>().GetCurEquip();
    putOnBtn_->child("Animation/TextSprite")->require<Sprite>()->setSprite(current ? "Equipped" : "ClickEquip");
    EnableButton(putOnBtn_, current ? ButtonState::Disabled : ButtonState::Normal, !current);

    // curEquipId and the large sprite must name the same weapon: putOn compares the sprite's name
    // with the current weapon but sends curEquipId.
    curEquipId = equipId;
    info_->child("Equip/Sprite")->require<Sprite>()->setSprite(std::to_string(equipId));
    info_->child("EquipName")->require<Label>()->setText(weapon.name());
    info_->child("SkillDesc")
        ->require<Label>()
        ->setText(SkillConfig(client.config.getSkillsData().row(std::to_string(weapon.skillId()))).getSkillDesc());
}

void RoleEquipView::putOn()
{
    const std::string shown = info_->child("Equip/Sprite")->require<Sprite>()->spriteName();
    if (shown == emptySprite || !curEquipId)
        return client.viewUtil.showMsg("请选择装备！");
    // With no current weapon known this is "", which no shown weapon equals, so the request goes
    // out with an empty previous id.
    const std::string previous = client.get<RoleEquipProxy>().GetCurEquip();
    if (shown == previous)
        return client.viewUtil.showMsg("已装备，请选择其他装备！");
    client.GetCtrl<RoleEquipControler>().changeEquip(*curEquipId, previous);
}

void RoleEquipView::ChangeEquipHandle(const DefaultData& reply)
{
    // After a refusal the button and the chosen weapon stay as they were.
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    putOnBtn_->child("Animation/TextSprite")->require<Sprite>()->setSprite("Equipped");
    client.viewUtil.showMsg("装备成功！");
}

} // namespace annals

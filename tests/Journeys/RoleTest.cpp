/*
 * Checks the role's profile, which is drawn from the equipment records the client holds, and the
 * chooser that changes the weapon in use. The profile tests overwrite those records in the client
 * before opening the screen, while the chooser tests play against the server and use `delay` or
 * `answer` to make its reply late or a refusal. A weapon change counts once the reply is in: it
 * moves the status from the old record to the new one and updates the current weapon in
 * `RoleEquipProxy`.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Role/Logic/RoleEquipProxy.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string profile = "RoleMain(Clone)/Mode/Top/Panel/";
const std::string pieces = profile + "PropPanel/";
const std::string chooser = "RoleEquipMain(Clone)/Mode/Top/Panel/";
const std::string putOn = chooser + "Info/BtnPutOn";

// In these tests a status of 1 marks the piece in use.
EquiInfoData piece(int equId, int type, int status = 0)
{
    EquiInfoData record;
    record.set_equid(equId);
    record.set_type(type);
    record.set_status(status);
    return record;
}

class Role : public Journey {
protected:
    // Slots count from 1 and repeat their number in the child's name, as in `Slot3/Equip3`.
    std::string slot(int number) const { return fmt::format("{}Slots/Slot{}/Equip{}", pieces, number, number); }
    std::string weapon(int index) const
    {
        // The list items share one name, so the index in brackets, counted from 0, tells them
        // apart.
        return fmt::format("{}ScrollViewBG/ScrollView/Panel/Grid/ItemDrop(Clone)[{}]", chooser, index);
    }

    // Replaces the client's own copy in place and tells the server nothing. Call it before the
    // profile opens, which is when the slots are filled.
    void setPieces(std::initializer_list<EquiInfoData> records)
    {
        auto& list = *client().playerData.playerData().mutable_team()->mutable_equi()->mutable_equilist();
        list.Clear();
        for (const EquiInfoData& record : records)
            *list.Add() = record;
    }

    // The result is dereferenced unchecked, so the piece must be among the player's records.
    int statusOf(int equId) const { return client().teamData.getRoleEqui(equId)->status(); }

    // Reaches the chooser through the profile, so going back from it leads to the profile again.
    void openChooser()
    {
        open(ModuleName::ROLE);
        tap(pieces + "BtnChange");
        waitFor(ModuleName::EQUIP);
        wait(0.3);
        sent();
    }
};

TEST_F(Role, SlotsFollowTheRecordsAndTheSumsLeaveTheWeaponOut)
{
    play();
    // The later of two records of one slot counts alone; a skill lights its own slot whatever the record's type.
    setPieces({piece(5002, 1, 0), piece(5001, 1, 1), piece(5007, 3), piece(5008, 3), piece(5003, 1, 1)});
    open(ModuleName::ROLE);
    // Weapon 5002 is not in use, and of 5001 and 5003, which both are, the later record wins.
    EXPECT_EQ(sprite(slot(1)), "5003") << "the later weapon in use";
    EXPECT_EQ(sprite(slot(2)), "alpha");
    EXPECT_EQ(sprite(slot(3)), "5008");
    EXPECT_EQ(sprite(slot(4)), "alpha");
    EXPECT_EQ(sprite(slot(1) + "/Skill1"), "skill_pierce");
    // The second slot is empty and its skill is lit all the same, since skills do not depend on
    // which slot a record fills.
    EXPECT_EQ(sprite(slot(2) + "/Skill2"), "skill_shield");
    EXPECT_EQ(sprite(slot(3) + "/Skill3"), "skill_charge");
    EXPECT_EQ(sprite(slot(4) + "/Skill4"), "alpha");
    std::vector<std::string> sums;
    for (int number = 1; number <= 4; ++number)
        sums.push_back(text(pieces + "Prop" + std::to_string(number)));
    // Only 5008 adds to the sums. The weapon in the first slot and 5007, which 5008 replaced, are
    // left out.
    EXPECT_THAT(sums, ElementsAre("2", "0", "4", "0")) << "踏燕驹 alone";
    EXPECT_EQ(client().get<RoleEquipProxy>().GetCurEquip(), "5003");
    EXPECT_EQ(text(pieces + "EquipDetail/DescContent"), "破阵枪");
    EXPECT_EQ(text(profile + "RolePanel/RoleName"), client().teamData.GetRoleName());

    tap(slot(3));
    EXPECT_FALSE(visible(pieces + "BtnChange"));
    EXPECT_EQ(text(pieces + "EquipDetail/DescContent"), "踏燕驹");
    tap(slot(2));
    EXPECT_THAT(messages(), Contains("尚未获得"));
    tap(slot(1));
    EXPECT_TRUE(visible(pieces + "BtnChange"));
    EXPECT_THAT(sent(), IsEmpty()) << "the profile asks the server for nothing";
}

TEST_F(Role, WithoutAWeaponInUseTheFirstSlotStaysEmpty)
{
    play();
    // Set beforehand so that the check below can tell a value left alone from one that was
    // overwritten.
    client().get<RoleEquipProxy>().SetCurEquip("5001");
    setPieces({piece(5001, 1, 0), piece(5009, 4)});
    open(ModuleName::ROLE);
    EXPECT_EQ(sprite(slot(1)), "alpha");
    EXPECT_EQ(sprite(slot(1) + "/Skill1"), "alpha");
    EXPECT_EQ(client().get<RoleEquipProxy>().GetCurEquip(), "5001") << "left as it was";
    tap(slot(1));
    EXPECT_THAT(messages(), Contains("尚未获得"));
}

TEST_F(Role, ChangingTheWeaponMarksTheRecordAndTheProfileShowsIt)
{
    play();
    openChooser();
    EXPECT_EQ(sprite(chooser + "Info/Equip/Sprite"), "alpha");
    // Nothing is chosen yet, so the button only asks the player to choose.
    tap(putOn);
    EXPECT_THAT(messages(), Contains("请选择装备！"));

    // The first weapon is 5001, the one in use, so its button says so and takes no tap.
    tap(weapon(0));
    EXPECT_EQ(sprite(putOn + "/Animation/TextSprite"), "Equipped");
    EXPECT_FALSE(tappable(putOn));
    tap(weapon(1));
    EXPECT_EQ(sprite(putOn + "/Animation/TextSprite"), "ClickEquip");
    EXPECT_EQ(text(chooser + "Info/EquipName"), "龙泉剑");
    EXPECT_EQ(text(chooser + "Info/Prop4"), "1");
    tap(putOn);
    // The new weapon comes first and the one it replaces second.
    EXPECT_THAT(sent(), ElementsAre("Equip_Get 5002Ω5001"));
    wait(0.2);
    EXPECT_THAT(messages(), Contains("装备成功！"));
    EXPECT_EQ(statusOf(5002), 1);
    EXPECT_EQ(statusOf(5001), 0);
    // The same button again: the weapon is now in use, so the client answers by itself and sends
    // nothing.
    tap(putOn);
    EXPECT_THAT(messages(), Contains("已装备，请选择其他装备！"));
    EXPECT_THAT(sent(), IsEmpty());
    tap(weapon(0));
    EXPECT_EQ(sprite(putOn + "/Animation/TextSprite"), "ClickEquip");

    tap("RoleEquipMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::ROLE);
    EXPECT_EQ(sprite(slot(1)), "5002");
}

TEST_F(Role, AChangeAnsweredAfterTheChooserClosedStillCounts)
{
    play();
    openChooser();
    tap(weapon(2));
    // The reply comes a second after the tap, by which time the chooser has been left.
    delay(1);
    tap(putOn);
    tap("RoleEquipMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(2);
    EXPECT_TRUE(isOpen(ModuleName::ROLE));
    EXPECT_EQ(statusOf(5003), 1);
    EXPECT_EQ(statusOf(5001), 0);
    EXPECT_EQ(client().get<RoleEquipProxy>().GetCurEquip(), "5003");
    // The records change although the chooser is gone, but its success message does not appear.
    EXPECT_THAT(messages(), Not(Contains("装备成功！")));
}

TEST_F(Role, ARefusedChangeChangesNothing)
{
    play();
    openChooser();
    tap(weapon(1));
    answer(ServerID::Equip_Get, withCode(115));
    tap(putOn);
    wait(0.2);
    EXPECT_EQ(statusOf(5001), 1);
    EXPECT_EQ(client().get<RoleEquipProxy>().GetCurEquip(), "5001");
    // The button still offers the weapon, so the player can try again after the refusal.
    EXPECT_EQ(sprite(putOn + "/Animation/TextSprite"), "ClickEquip");
    // The refusal is reported once, whatever its wording.
    EXPECT_EQ(messages().size(), 1U);
}

} // namespace
} // namespace annals

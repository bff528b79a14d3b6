#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Records/Default.pb.h"
#include "Records/LeagueFight.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string ground = "LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer/Panel/UIExtWrapContent/";

std::string square(int x, int y)
{
    return fmt::format("{}MapUnit_{}/SquareContainer/ExploreSquare_{}", ground, y, x);
}

std::string token(int y, const std::string& name)
{
    return fmt::format("{}MapUnit_{}/PlayerContainer/{}", ground, y, name);
}

/// The veteran's team at (3, 8), an ally beside it and two enemies, in the columns of their own guild.
class LeagueBattlefield : public Journey {
protected:
    void SetUp() override
    {
        play();
        me = client().playerData.GetRoleTeamId();
    }

    static void add(LeagueFightBattlePKMainData& data, std::int64_t teamId, int x, int y, bool ally)
    {
        auto& team = *data.add_teamlist();
        team.mutable_position()->set_teamid(teamId);
        team.mutable_position()->set_x(x);
        team.mutable_position()->set_y(y);
        team.set_heroid(11001);
        team.set_name(fmt::format("队伍{}", teamId));
        team.set_myleauge(ally);
    }

    LeagueFightBattlePKMainData ground(int ownRow = 8)
    {
        LeagueFightBattlePKMainData data;
        data.add_boxlist(3);
        add(data, me, 3, ownRow, true);
        add(data, 5, 2, 8, true);
        add(data, 7, 4, 7, false); // stands at (2, 7)
        add(data, 8, 2, 8, false); // stands at (4, 8), beside the player
        return data;
    }

    void show(const LeagueFightBattlePKMainData& data)
    {
        push(ServerID::LeaguePVPFighting, data);
        waitFor(ModuleName::LeaguePVPFighting);
        wait(0.1);
    }

    std::int64_t me = 0;
};

TEST_F(LeagueBattlefield, TheGroundShowsEveryTeamWithTheEnemiesMirrored)
{
    show(ground());
    EXPECT_EQ(find(token(8, fmt::format("Player_{}", me)))->position(), (Vec2{0, 0}));
    EXPECT_EQ(find(token(8, "Ally_5"))->position(), (Vec2{-80, 0}));
    EXPECT_EQ(find(token(7, "Enemy_7"))->position(), (Vec2{-80, 0}));
    EXPECT_EQ(find(token(8, "Enemy_8"))->position(), (Vec2{80, 0}));
    EXPECT_FALSE(visible(square(3, 9) + "/BG/Chest_3"));
    // An ally that comes onto the player's square stands behind the player's token.
    LeagueFightBattleTeamPositionData beside;
    beside.set_teamid(5);
    beside.set_x(3);
    beside.set_y(8);
    push(ServerID::LeaguePVPFightingPositionChange, beside);
    EXPECT_EQ(find(token(8, "Ally_5"))->parent()->children().back()->name(), fmt::format("Player_{}", me));
    // ... and the token in front hides it whole, its name too, until it goes.
    const std::string ownCover = token(8, fmt::format("Player_{}", me)) + "/Cover";
    EXPECT_TRUE(visible(ownCover));
    EXPECT_FALSE(visible(token(8, "Ally_5") + "/Cover"));
    beside.set_x(2);
    push(ServerID::LeaguePVPFightingPositionChange, beside);
    EXPECT_FALSE(visible(ownCover));

    // Filled again, the screen holds each team once, and only those that the push lists.
    LeagueFightBattlePKMainData again = ground(7);
    again.mutable_teamlist()->DeleteSubrange(3, 1);
    show(again);
    EXPECT_TRUE(exists(token(7, fmt::format("Player_{}", me))));
    EXPECT_FALSE(exists(token(8, "Enemy_8")));
    EXPECT_FALSE(exists(token(8, fmt::format("Player_{}", me))));
}

/// The shortest screen, whose view leaves the ground room to move the whole distance from its middle.
class LeagueBattlefieldOnAShortScreen : public LeagueBattlefield {
protected:
    void SetUp() override
    {
        options.size = PixelSize{640, 960};
        LeagueBattlefield::SetUp();
    }
};

TEST_F(LeagueBattlefieldOnAShortScreen, EachFillBringsThePlayersRowTowardsTheMiddleAsFarAsTheGroundAllows)
{
    const auto offset = [&] {
        return find("LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer")->get<Panel>()->clipOffset.y;
    };
    // Each fill moves the ground from where it stands: from row 9 nothing, from row 0 or 18 four squares and a bit.
    const std::pair<int, float> fills[] = {{9, 0}, {0, 389}, {18, -389}, {7, 160}};
    show(ground(9));
    for (const auto& [row, distance] : fills) {
        wait(1); // the ground has come to rest
        const float before = offset();
        push(ServerID::LeaguePVPFighting, ground(row));
        // Past the ground's edge it starts to spring back within the same frame.
        EXPECT_NEAR(before - offset(), distance, 15) << "row " << row;
    }
}

TEST_F(LeagueBattlefield, ThePlayerMovesOneSquareAtATimeAndOnlyWhenTheServerAgrees)
{
    show(ground());
    for (const auto& [x, y] : {std::pair{4, 9}, std::pair{3, 8}, std::pair{3, 10}})
        tap(square(x, y));
    EXPECT_THAT(sent(), IsEmpty());

    LeagueFightBattleTeamPositionData moved;
    moved.set_x(3);
    moved.set_y(9);
    answer(ServerID::LeaguePVPFightMove, moved);
    tap(square(3, 9));
    tap(square(2, 8));
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPFightMove 0"));
    wait(0.1);
    EXPECT_TRUE(exists(token(9, fmt::format("Player_{}", me))));

    answer(ServerID::LeaguePVPFightMove, moved);
    tap(square(2, 9));
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPFightMove 2"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("移动失败！"));
    EXPECT_TRUE(exists(token(9, fmt::format("Player_{}", me))));
}

TEST_F(LeagueBattlefield, OnlyANeighbourCanBeChallengedAndOnlyANearChestOpened)
{
    show(ground());
    tap(token(7, "Enemy_7"));
    EXPECT_THAT(sent(), IsEmpty());
    answer(ServerID::LeaguePVPFightEnemy, withCode(0));
    tap(token(8, "Enemy_8"));
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPFightEnemy 8"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("开始挑战！"));

    const std::string chest4 = square(3, 5) + "/BG/Chest_4";
    find("LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer")->require<ScrollView>()->reveal(find(chest4));
    wait(1);
    tap(chest4);
    EXPECT_THAT(messages(), Contains("请移动至宝箱前开启！"));
    EXPECT_THAT(sent(), IsEmpty());

    LeagueFightBattleTeamPositionData other;
    other.set_teamid(me);
    other.set_x(0);
    other.set_y(0);
    push(ServerID::LeaguePVPFightingPositionChange, other);
    EXPECT_TRUE(exists(token(8, fmt::format("Player_{}", me))));
    other.set_teamid(7);
    other.set_x(4);
    other.set_y(9);
    push(ServerID::LeaguePVPFightingPositionChange, other);
    EXPECT_EQ(find(token(9, "Enemy_7"))->position(), (Vec2{-80, 0}));
    push(ServerID::LeaguePVPFightingChestChange, withCode(4));
    EXPECT_FALSE(visible(chest4));
    push(ServerID::LeaguePVPFightingChestChange, withCode(9));
}

TEST_F(LeagueBattlefield, AChestBesideThePlayerOpensOnce)
{
    LeagueFightBattlePKMainData data = ground(10);
    data.clear_boxlist();
    show(data);
    const std::string chest = square(3, 9) + "/BG/Chest_3";
    answer(ServerID::LeaguePVPOpenChest, withCode(112));
    tap(chest);
    EXPECT_THAT(sent(), ElementsAre("LeaguePVPOpenChest 3"));
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("条件尚未达成"));
    answer(ServerID::LeaguePVPOpenChest, withCode(0));
    tap(chest);
    wait(0.1);
    EXPECT_THAT(messages(), Contains("打开宝箱！"));
    EXPECT_FALSE(visible(chest));
}

TEST_F(LeagueBattlefield, LongNamesKeepTheirSizeWithinTheirSquareAndTheGround)
{
    LeagueFightBattlePKMainData data;
    add(data, me, 3, 0, true);
    add(data, 5, 2, 0, true);
    data.mutable_teamlist(0)->set_name("八百里加急");
    data.mutable_teamlist(1)->set_name("司马相如");
    show(data);
    const Rect view = node("LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer").area;
    // Four characters break two and two, five three and two.
    for (const auto& [name, column, width] :
        {std::tuple{fmt::format("Player_{}", me), 3, 60.f}, std::tuple{std::string("Ally_5"), 2, 40.f}}) {
        SCOPED_TRACE(name);
        const Rect cell = node(square(column, 0)).area;
        const Rect label = node(token(0, name) + "/Label").area;
        EXPECT_GE(label.height(), 36) << "two lines of 20, set a little closer";
        EXPECT_NEAR(find(token(0, name) + "/Label")->require<Label>()->textSize().x, width, 1);
        // The plate lies under the face, over no more than the collar at its foot.
        const Rect face = node(token(0, name)).area;
        EXPECT_LE(node(token(0, name) + "/Label/Plate").area.top - face.bottom, face.height() / 8);
        EXPECT_LE(face.top, cell.top);
        EXPECT_GE(label.left, cell.left);
        EXPECT_LE(label.right, cell.right);
        EXPECT_GE(label.bottom, std::max(cell.bottom, view.bottom));
        // The plate holds every line of the name, and stays on its square.
        const Rect plate = node(token(0, name) + "/Label/Plate").area;
        EXPECT_LE(plate.bottom, label.bottom);
        EXPECT_GE(plate.top, label.top);
        EXPECT_GE(plate.left, cell.left);
        EXPECT_LE(plate.right, cell.right);
        EXPECT_GE(plate.bottom, cell.bottom);
    }
}

/// A screen of a given height, and the row on which the player's team stands.
class LeagueBattlefieldAt : public LeagueBattlefield, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        options.size = PixelSize{640, std::get<0>(GetParam())};
        LeagueBattlefield::SetUp();
    }
};

// At every height the first fill shows the player's team whole, its name too, even on the first or last row.
TEST_P(LeagueBattlefieldAt, TheFirstFillShowsThePlayersTeam)
{
    show(ground(std::get<1>(GetParam())));
    wait(1); // the ground has come to rest
    const Rect view = node("LeaguePVPFightingMain(Clone)/Mode/Center/Panel/MapContainer").area;
    const std::string own = token(std::get<1>(GetParam()), fmt::format("Player_{}", me));
    for (const std::string& part : {own, own + "/Label"}) {
        SCOPED_TRACE(part);
        const Rect area = node(part).area;
        EXPECT_GE(area.bottom, view.bottom);
        EXPECT_LE(area.top, view.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, LeagueBattlefieldAt, testing::Combine(testing::Values(960, 1136, 1386), testing::Values(0, 18)));

TEST_F(LeagueBattlefield, BackAsksForTheWarsCurrentScreen)
{
    show(ground());
    tap("LeaguePVPFightingMain(Clone)/Mode/Bottom/Panel/BtnBack");
    EXPECT_THAT(sent(), ElementsAre("LeaguePVP_Ety"));
}

} // namespace
} // namespace annals

/*
 * Checks the bag screen: how stacks are sorted into cells and tabs, what using an item sends and
 * changes, and how hero packs and the hero card behave. Most tests put made-up stacks straight
 * into the client's data and reopen the bag to have them listed. Since the server does not know
 * such stacks, their use is answered with a scripted reply. Tests that need the server's own
 * effects, such as gold or a new hero, use the stacks the player starts with.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Records/Default.pb.h"
#include "Records/Hero.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string bag = "PropMain(Clone)/";
const std::string grid = bag + "Center/AllProps/ScrollView/Panel/Grid";
const std::string useButton = bag + "Center/PropDetail/UseBtn";
const std::string useText = bag + "Center/PropDetail/DetailInfoUseTxt";

// An end time of 0 means that the stack never expires; other values are in milliseconds of the
// game's clock.
PropData stack(std::int64_t id, std::int64_t propId, std::int64_t num, std::int64_t endTime = 0)
{
    PropData entry;
    entry.set_id(id);
    entry.set_propid(propId);
    entry.set_num(num);
    entry.set_endtime(endTime);
    return entry;
}

// An empty reply counts as success, upon which the client takes the used unit off the stack
// itself.
DefaultData done()
{
    return DefaultData{};
}

class Bag : public Journey {
protected:
    // Closes the bag first, so that opening it lists the stacks afresh, and clears the requests
    // sent on the way.
    void openBag()
    {
        client().viewUtil.closeView(ModuleName::PROP);
        wait(0.1);
        open(ModuleName::PROP);
        wait(0.1);
        sent();
    }

    std::string cell(int index) const { return fmt::format("{}/PropItem(Clone)[{}]", grid, index); }
    // Counts the empty cells that fill up the grid as well as those that show an item.
    int cells() const { return find(grid)->childCount(); }

    /// The items of the cells that show one, in grid order.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> items;
        for (int index = 0; index < cells(); ++index)
            if (visible(cell(index) + "/Sprite"))
                items.push_back(sprite(cell(index) + "/Sprite"));
        return items;
    }

    bool markedIs(int index) const { return visible(cell(index) + "/propSelectIcon"); }

    bool anyMarked() const
    {
        for (int index = 0; index < cells(); ++index)
            if (markedIs(index))
                return true;
        return false;
    }
};

TEST_F(Bag, ListsEachStackByItemAndExpiryAndFillsTheGridToWholeRows)
{
    play();
    // The grid has rows of five and never fewer than 25 cells: 26 stacks need a sixth row and give
    // 30, 31 need a seventh and give 35.
    const struct {
        int stacks;
        int cells;
    } cases[] = {{0, 25}, {24, 25}, {25, 25}, {26, 30}, {31, 35}};
    for (const auto& [stacks, expected] : cases) {
        SCOPED_TRACE(stacks);
        std::vector<PropData> props;
        props.reserve(stacks);
        for (int index = 0; index < stacks; ++index)
            props.push_back(stack(index + 1, 1010, 2));
        client().propDataProxy.setMyProps(props);
        openBag();
        EXPECT_EQ(cells(), expected);
        EXPECT_EQ(static_cast<int>(shown().size()), stacks);
        EXPECT_EQ(visible(useButton), stacks > 0);
        EXPECT_EQ(anyMarked(), stacks > 0);
        if (stacks > 0) {
            EXPECT_TRUE(markedIs(0));
        }
    }

    // Two stacks of one item stay two cells, the one that never expires first; a count of 1 shows no number.
    const std::int64_t later = client().playerData.getCurSysTime() + 3'600'000;
    client().propDataProxy.setMyProps(
        {stack(1, 1020, 2, later), stack(2, 1013, 1), stack(3, 1020, 4), stack(4, 1021, 9), stack(5, 9999, 1)});
    openBag();
    // Item 1013 comes before 1020, whatever the order of the stack ids. Item 1021 belongs to
    // another tab, and the unknown 9999 is shown in none.
    EXPECT_THAT(shown(), ElementsAre("1013", "1020", "1020"));
    EXPECT_EQ(text(cell(0) + "/Num"), "");
    EXPECT_EQ(text(cell(1) + "/Num"), "4");
    EXPECT_EQ(text(cell(2) + "/Num"), "2");
    EXPECT_TRUE(markedIs(0));
    EXPECT_EQ(text(useText), "兵法残页\n" + client().propDataProxy.getPropCfgById(1013).getPropDesc());

    tap(bag + "Top/HeroTab");
    EXPECT_THAT(shown(), ElementsAre("1021"));
    EXPECT_FALSE(visible(useButton));
    EXPECT_FALSE(visible(useText));
    EXPECT_THAT(text(bag + "Center/PropDetail/DetailInfoShowTxt"), HasSubstr("强化石"));
    tap(bag + "Top/StenTab");
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(cells(), 25);
}

TEST_F(Bag, AReplyActsOnTheStackThatWasUsedWhateverIsSelectedByThen)
{
    play();
    client().propDataProxy.setMyProps({stack(1, 1010, 1), stack(2, 1013, 3), stack(3, 1016, 2)});
    openBag();
    answer(ServerID::PropUseItem, done());
    // The late reply leaves time to select another stack after the tap on use. The request names
    // the stack by its id, 1, and not by its cell.
    delay(0.5);
    tap(useButton);
    tap(cell(2));
    EXPECT_THAT(sent(), ElementsAre("PropUseItem 1"));
    wait(1);

    EXPECT_THAT(shown(), ElementsAre("1013", "1016"));
    // Both counts are as they were, so the unit was not taken from the stack selected in the
    // meantime.
    EXPECT_EQ(text(cell(0) + "/Num"), "3");
    EXPECT_EQ(text(cell(1) + "/Num"), "2");
    EXPECT_TRUE(markedIs(0)) << "the stack that moved into the used one's place";
    EXPECT_THAT(messages(), Contains("使用成功"));
}

TEST_F(Bag, UsingTakesOneAndTheLastUnitLeavesNothingSelected)
{
    play();
    std::vector<PropData> pouches = client().propDataProxy.myProps();
    // Keeps the server's own stack of item 1010, whose id the server will accept, and puts it
    // alone in the first cell.
    std::erase_if(pouches, [](const PropData& held) { return held.propid() != 1010; });
    ASSERT_EQ(pouches.size(), 1U);
    const std::int64_t id = pouches.front().id();
    const std::int64_t gold = client().playerData.getMyGold();
    client().propDataProxy.setMyProps(pouches);
    openBag();
    tap(useButton);
    EXPECT_THAT(sent(), ElementsAre(fmt::format("PropUseItem {}", id)));
    wait(0.2);
    // Both the push and the reply report the use of the same unit; if each were deducted, this
    // would read 3.
    EXPECT_EQ(text(cell(0) + "/Num"), "4") << "the server's push and the reply agree";
    EXPECT_EQ(client().playerData.getMyGold(), gold + 2000);
    EXPECT_THAT(messages(), Contains("使用成功"));

    client().propDataProxy.setMyProps({stack(7, 1010, 1)});
    openBag();
    // Stack 7 exists only in the client, so the reply has to be scripted.
    answer(ServerID::PropUseItem, done());
    tap(useButton);
    wait(0.2);
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(cells(), 25);
    EXPECT_FALSE(visible(useButton));
    EXPECT_FALSE(visible(useText));
}

TEST_F(Bag, HeroPacksOnlyWhileTheRosterHasRoomAndSomeSaySoQuietly)
{
    play();
    const struct {
        int item;
        bool announced;
    } packs[] = {{1007, false}, {1009, false}, {1028, true}, {1031, true}};
    for (const auto& [item, announced] : packs) {
        SCOPED_TRACE(item);
        client().propDataProxy.setMyProps({stack(1, item, 3)});
        openBag();
        answer(ServerID::PropUseItem, done());
        tap(useButton);
        wait(0.2);
        EXPECT_EQ(std::ranges::count(messages(), std::string("使用成功")) > 0, announced);
        // Lets the message fade, as the next pack's check would otherwise count it.
        wait(3);
    }

    // Fills the roster in the client's own data, up to the limit of 200. The refusal must
    // therefore come from the client, before a request is sent.
    auto& heroes = *client().playerData.playerData().mutable_team()->mutable_heros();
    while (heroes.size() < 200)
        heroes.Add()->set_heroid(11001);
    client().propDataProxy.setMyProps({stack(1, 1007, 3), stack(2, 1010, 3)});
    openBag();
    tap(useButton);
    EXPECT_THAT(messages(), Contains("目前可拥有的英雄数量最多为 200 个"));
    EXPECT_THAT(sent(), IsEmpty());
    // Item 1010 holds no hero, so the full roster does not stand in its way.
    tap(cell(1));
    answer(ServerID::PropUseItem, done());
    tap(useButton);
    EXPECT_THAT(sent(), ElementsAre("PropUseItem 2"));
}

TEST_F(Bag, AHeroPackGivesAHeroThroughTheServer)
{
    play();
    std::vector<PropData> packs = client().propDataProxy.myProps();
    std::erase_if(packs, [](const PropData& held) { return held.propid() != 1007; });
    ASSERT_EQ(packs.size(), 1U);
    // Taken before the pack is opened, as the server's push changes the team.
    const std::size_t heroes = client().teamData.getMyHeros().size();
    openBag();
    EXPECT_TRUE(markedIs(0)) << "the hero pack comes first";
    tap(useButton);
    EXPECT_THAT(sent(), ElementsAre(fmt::format("PropUseItem {}", packs.front().id())));
    wait(0.3);
    EXPECT_EQ(client().teamData.getMyHeros().size(), heroes + 1);
    EXPECT_EQ(text(cell(0) + "/Num"), "4");
    // This pack is one of those that give no success message, as the hero is the answer.
    EXPECT_THAT(messages(), Not(Contains("使用成功")));
}

TEST_F(Bag, ANewHeroShowsOnTheCardInPlaceOfTheBagWhichComesBackAfter)
{
    play();
    // The card appears by itself only for a hero the player has never owned, so any other would
    // leave the bag open.
    const std::vector<std::int64_t> never = heroesNeverOwned(1);
    ASSERT_EQ(never.size(), 1u);
    const std::int64_t fresh = never.front();
    openBag();
    gainHeroes({fresh});
    waitFor(ModuleName::HP);
    EXPECT_FALSE(isOpen(ModuleName::PROP)) << "the bag makes way for the card";
    EXPECT_EQ(text("HeroPropMain(Clone)/Mode/Top/Panel1/heroBG/BG/HeroName"),
        client().heroDataProxy.getHeroCfgById(fresh).getHeroName());
    tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::PROP);
    EXPECT_FALSE(isOpen(ModuleName::HP));

    // Only once: a later card closes back to the screen it lies over.
    tap(bag + "Top/CloseBtn");
    open(ModuleName::TJ);
    waitFor(ModuleName::TJ);
    tap("HeroGuideMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/WrapContent/HerosRow_0/Hero_0");
    waitFor(ModuleName::HP);
    tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(0.5);
    EXPECT_TRUE(isOpen(ModuleName::TJ));
    EXPECT_FALSE(isOpen(ModuleName::PROP));
}

TEST_F(Bag, AnExpiredStackStaysUntilTheBagListsAgain)
{
    play();
    // Two seconds ahead, so the stack is still valid when the bag opens and has expired well
    // before the wait of five is over.
    const std::int64_t soon = client().playerData.getCurSysTime() + 2000;
    client().propDataProxy.setMyProps({stack(1, 1020, 1, soon), stack(2, 1010, 2)});
    openBag();
    EXPECT_THAT(shown(), ElementsAre("1010", "1020"));
    wait(5);
    EXPECT_THAT(shown(), ElementsAre("1010", "1020"));
    // The data already refuses the expired stack while its cell is still drawn; switching tabs and
    // back lists the grid again and removes it.
    EXPECT_FALSE(client().propDataProxy.getMyPropById(1));
    tap(bag + "Top/HeroTab");
    tap(bag + "Top/PropTab");
    EXPECT_THAT(shown(), ElementsAre("1010"));

    tap(bag + "Top/CloseBtn");
    wait(0.5);
    EXPECT_FALSE(isOpen(ModuleName::PROP));
}

} // namespace
} // namespace annals

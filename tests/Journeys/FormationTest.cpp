/*
 * Drives the five-page formation screen with taps and drags and compares what the slots show, what
 * the client's team data stores and what the server was asked. The fixture opens the screen from
 * the hero hub and empties the request log, so a test sees its own requests alone. Turning a page
 * is reported at once as CampSelectPage, while a reordering by drag waits for a CampConfirm. Slots
 * and pages count from 1. The last test starts from a new player instead and follows the notes the
 * tutorial receives.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/Logic/FightCampControler.h"
#include "Host/Host.h"
#include "Records/Team.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

const std::string camp = "FightCampMain(Clone)/";
const std::string bottom = camp + "Mode/Bottom/Panel/";
const std::string picker = "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/";

/// The formation screen of a veteran, opened from the hero hub.
class Formation : public Journey {
protected:
    void SetUp() override
    {
        play();
        open(ModuleName::HERO);
        tap("HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/heroBtn01");
        waitFor(ModuleName::FC);
        wait(1.1); // the slots' places are known from now on
        sent();
    }

    std::string slot(int page, int place) const
    {
        // slot(2, 3), for example, ends in "Page2/ScrollViewBG/ScrollView/Panel/Grid/Place3".
        return fmt::format("{}Mode/Center/Panel/PageViews(Clone)/ScrollPanel/GridTable/Page{}/ScrollViewBG/ScrollView/"
                           "Panel/Grid/Place{}",
            camp, page, place);
    }

    /// The tile in a slot.
    Ref<Node> tile(int page, int place) const { return find(slot(page, place))->childAt(0); }
    // Meant for slots that hold a hero; IsAHero tells the empty ones apart.
    std::int64_t onlyId(int page, int place) const { return tile(page, place)->sourceObj<HeroClass>()->onlyId; }
    // The tile's name is read at the moment of the call. After a reorder or a pick the slot may
    // hold another tile, so build the path again rather than keep it.
    std::string tilePath(int page, int place) const { return slot(page, place) + "/" + tile(page, place)->name(); }

    std::string stored(int page) const { return client().teamData.GetHeroOnlyIds(page)->heroids(); }

    void swipe(Vec2 by)
    {
        // The drag starts on the first slot of whichever page is current, so it works after
        // earlier turns too. A negative x leads to the next page, and the wait lets the turn
        // finish before anything is checked.
        drag(tilePath(client().teamData.GetCurPageIndex(), 1), by);
        wait(0.3);
    }

    /// Turns to the second page, past the request that says so, and answers the place of its first empty slot.
    int firstEmptyOnPage2()
    {
        swipe({-150, 0});
        sent();
        int place = 1;
        // Counts on page 2 having an empty slot, as the loop has no other end. With heroes in
        // slots 1 to 4 it answers 5.
        while (IsAHero(tile(2, place)))
            ++place;
        return place;
    }
};

TEST_F(Formation, ASwipeSwitchesThePageAndTellsTheServer)
{
    // Page 1 has nothing before it, so this swipe only brings the message that the edge is
    // reached. Neither this nor the next swipe may send a request.
    swipe({150, 0});
    EXPECT_THAT(messages(), Contains("已滑到边缘"));
    swipe({-20, -150}); // more upward than sideways
    EXPECT_THAT(sent(), IsEmpty());

    swipe({-150, 0});
    EXPECT_THAT(sent(), ElementsAre("CampSelectPage 2"));
    EXPECT_EQ(client().teamData.GetCurPageIndex(), 2);
    const HeroClass& first = *tile(2, 1)->sourceObj<HeroClass>();
    // The role is shown under the player's own name, other heroes under the name of their class,
    // so the expected text depends on who stands first.
    EXPECT_EQ(text(bottom + "HeroInfo/HeroName"), first.isRole() ? client().teamData.GetRoleName() : first.heroName);
    EXPECT_TRUE(find(camp + "Mode/Top/Panel/PagePoints/Point2/Point"));
}

TEST_F(Formation, EveryPageHasTheFrontiersSlotsAndThenItsLimit)
{
    // The veteran's frontier, chapter 12, offers 12 slots until chapter 14.
    ASSERT_EQ(client().fbData.GetLastChapterId(), 12);
    for (int page = 1; page <= 5; ++page) {
        EXPECT_TRUE(exists(slot(page, 12))) << page;
        EXPECT_FALSE(exists(slot(page, 13))) << page;
        const std::string first = slot(page, 1);
        const Ref<Node> grid = find(first)->parent();
        // Being the grid's last child puts the limit notice after the twelve slots.
        EXPECT_EQ(grid->childAt(grid->childCount() - 1)->name(), "NumLimit");
        // Cutting the slot's path at its last slash leaves the path of the grid, where NumLimit is
        // a sibling of the slots.
        EXPECT_EQ(text(first.substr(0, first.rfind('/')) + "/NumLimit/Can"), "第14章开放") << page;
    }
}

TEST_F(Formation, APageTakesWhatItShowsIntoThePlayerDataWithoutTellingTheServer)
{
    // A page without the role, and one with more heroes than the 12 slots.
    std::vector<std::int64_t> others;
    for (const HeroData& hero : client().teamData.GetAllHerosNoRole())
        others.push_back(hero.id());
    // Page 4 needs 14 ids, two more than its slots. With fewer, the ranges below would run past
    // the end, so the test stops here.
    ASSERT_GE(others.size(), 14U);
    const std::vector<std::int64_t> few(others.begin(), others.begin() + 5);
    const std::vector<std::int64_t> many(others.begin(), others.begin() + 14);
    // The pages are changed on the server only. The client learns of them through the restart and
    // the login that follow.
    server().run([&](standin::World& world) {
        const standin::Player player = *world.playerNamed("青史客");
        player.setPage(3, few);
        player.setPage(4, many);
    });
    restart();
    enter();
    open(ModuleName::FC);
    wait(1.1);

    const std::int64_t role = client().teamData.getMyRoleHeroData()->id();
    EXPECT_EQ(onlyId(3, 6), role) << "the role stands after the listed heroes";
    // Five heroes were listed, so the role takes slot 6 and its id is appended to the stored five.
    EXPECT_EQ(stored(3), fmt::format("{},{}", fmt::join(few, ","), role));
    // Of the 14 listed heroes the first 12 fit: slot 12 holds many[11], and many[12] and many[13]
    // are dropped from the stored page as well. The role is not added to a page that is already
    // full.
    EXPECT_EQ(onlyId(4, 12), many[11]);
    EXPECT_EQ(stored(4), fmt::format("{}", fmt::join(many.begin(), many.begin() + 12, ",")));
    // Both corrections stay in the client's data; showing a page must not look like an edit to the
    // server.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("Camp"))));
}

TEST_F(Formation, AnEmptySlotFillsTheFirstEmptySlotFromThePicker)
{
    const int firstEmpty = firstEmptyOnPage2();
    const std::string before = stored(2);

    // Taps two slots beyond the first empty one to show that the tapped slot does not decide the
    // place. With heroes in slots 1 to 4 the tap goes to 7 and the hero lands in 5.
    tap(tilePath(2, firstEmpty + 2));
    waitFor(ModuleName::HC);
    // The picker offers the heroes that are not on the current page. The number it shows must
    // match this list, and the loop below checks that no hero of the page is in it.
    const auto offered = client().teamData.GetRestHeros();
    EXPECT_EQ(text("HeroChangeMain(Clone)/Mode/Top/Panel/ChangeAmount"), std::to_string(offered.size()));
    for (int place = 1; place < firstEmpty; ++place)
        EXPECT_THAT(offered, Not(Contains(testing::Property(&HeroData::id, onlyId(2, place)))));

    // The id has to be read before the tap, because the pick closes the picker and its rows.
    const std::int64_t picked = find(picker + "Row0/Hero1")->sourceObj<HeroClass>()->onlyId;
    tap(picker + "Row0/Hero1");
    waitFor(ModuleName::FC);
    EXPECT_EQ(onlyId(2, firstEmpty), picked);
    // Filling the first empty slot puts the new id at the end of the page, so the rest of the list
    // keeps its order. The pick is confirmed without a tap on the confirm button.
    const std::string expected = fmt::format("{},{}", before, picked);
    EXPECT_THAT(sent(), ElementsAre("CampConfirm " + expected));
    EXPECT_EQ(stored(2), expected);
}

TEST_F(Formation, LeavingThePickerWithoutAChoiceSendsNothing)
{
    const int empty = firstEmptyOnPage2();
    tap(tilePath(2, empty));
    waitFor(ModuleName::HC);
    tap("HeroChangeMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(ModuleName::FC);
    EXPECT_THAT(sent(), IsEmpty());
    // With nothing picked no hero is selected, and the name field shows its prompt to choose one.
    EXPECT_EQ(text(bottom + "HeroInfo/HeroName"), "选择英雄");
}

TEST_F(Formation, DraggingReordersAndOnlyConfirmTellsTheServer)
{
    std::vector<std::int64_t> ids;
    for (int place = 1; place <= 5; ++place)
        ids.push_back(onlyId(1, place));
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    const Vec2 from = find(slot(1, 2))->worldPosition();
    const Vec2 to = find(slot(1, 4))->worldPosition();
    // The way from slot to slot is measured on screen, so the test does not depend on the grid's
    // spacing. Moving slot 2 to slot 4 turns A B C D E into A C D B E.
    drag(tilePath(1, 2), to - from);
    wait(0.3);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(onlyId(1, 2), ids[2]);
    EXPECT_EQ(onlyId(1, 3), ids[3]);
    EXPECT_EQ(onlyId(1, 4), ids[1]);

    tap(bottom + "BtnConfirmContainer/BtnConfirm");
    const auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    // Only the first five ids are compared, since the page may hold more heroes after them.
    EXPECT_THAT(requests[0],
        testing::StartsWith(fmt::format("CampConfirm {},{},{},{},{}", ids[0], ids[2], ids[3], ids[1], ids[4])));
    // The adjust button showing again means that confirming has left adjust mode.
    EXPECT_TRUE(visible(bottom + "BtnAdjustContainer/BtnAdjust"));
}

TEST_F(Formation, AReorderDragShiftsTheHeroesBetweenStopsAtTheLastAndTurnsNoPage)
{
    swipe({-150, 0});
    const int page = 2;
    int heroes = 0;
    // Asking exists first ends the count on a full page, where the next slot is not there to look
    // into.
    while (exists(slot(page, heroes + 1)) && IsAHero(tile(page, heroes + 1)))
        ++heroes;
    ASSERT_GE(heroes, 3);
    const int belowLast = heroes + 5; // five slots to a row
    ASSERT_TRUE(exists(slot(page, belowLast))) << "an empty slot under the last hero";
    const auto order = [&] {
        std::vector<std::int64_t> ids;
        for (int place = 1; place <= heroes; ++place)
            ids.push_back(onlyId(page, place));
        return ids;
    };
    // With from equal to to, the slots' distance is zero and more alone is the drag; that is how
    // the sideways case below is made.
    const auto dragTo = [&](int from, int to, Vec2 more = {}) {
        drag(tilePath(page, from),
            find(slot(page, to))->worldPosition() - find(slot(page, from))->worldPosition() + more);
        wait(0.3);
    };
    const std::vector<std::int64_t> before = order();
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    // Forgets the page turn, so the check at the end speaks for the drags alone.
    sent();

    dragTo(heroes, 1);
    std::vector<std::int64_t> expected = before;
    // Brings the last element to the front: A B C D becomes D A B C, as the drag from the last
    // slot to the first should.
    std::rotate(expected.begin(), expected.begin() + heroes - 1, expected.end());
    EXPECT_EQ(order(), expected) << "the heroes before it move down one slot";

    // Undoes the first drag. D goes from slot 1 to an empty slot, the others move up, and D stops
    // right behind them instead of leaving a gap.
    dragTo(1, belowLast);
    EXPECT_EQ(order(), before) << "dropped on an empty slot, it lands in the last hero's slot";
    EXPECT_FALSE(IsAHero(tile(page, belowLast)));

    // This is the distance by which swipe turns a page, so the only difference is that a hero is
    // dragged while adjusting.
    dragTo(1, 1, {-150, 0});
    EXPECT_EQ(client().teamData.GetCurPageIndex(), page) << "a sideways drag of a hero reorders";
    EXPECT_THAT(messages(), Not(Contains("请退出\"调整阵容\"")));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Formation, TheFirstSecondADragMovesNoHero)
{
    // SetUp has already waited until the slots' places are known. Leaving and opening the screen
    // again brings back the state before that, and no wait may come between the opening and the
    // drag.
    tap(bottom + "BtnBack");
    waitFor(ModuleName::HERO);
    tap("HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/heroBtn01");
    waitFor(ModuleName::FC);
    std::vector<std::int64_t> ids;
    for (int place = 1; place <= 3; ++place)
        ids.push_back(onlyId(1, place));
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    drag(tilePath(1, 3), find(slot(1, 1))->worldPosition() - find(slot(1, 3))->worldPosition());
    wait(0.3);
    EXPECT_EQ(std::vector({onlyId(1, 1), onlyId(1, 2), onlyId(1, 3)}), ids);
}

TEST_F(Formation, TheRoleCannotLeaveNorBeReplacedButOthersCan)
{
    int role = 1;
    // Relies on the role standing on page 1.
    while (!tile(1, role)->sourceObj<HeroClass>()->isRole())
        ++role;
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    // Selects the role first, because both buttons act on the selected hero. Each refuses with its
    // own message and sends nothing.
    tap(tilePath(1, role));
    tap(bottom + "BtnChange");
    tap(bottom + "BtnDown");
    EXPECT_THAT(messages(), testing::IsSupersetOf({"主角不能更换", "主角不能下阵"}));
    EXPECT_THAT(sent(), IsEmpty());

    // Any neighbour of the role will do. With the role in slot 1 the test takes slot 2 and expects
    // the hero of slot 3 to move up into it.
    const int other = role == 1 ? 2 : 1;
    const std::int64_t removed = onlyId(1, other);
    const std::int64_t next = onlyId(1, other + 1);
    tap(tilePath(1, other));
    tap(bottom + "BtnDown");
    EXPECT_EQ(onlyId(1, other), next);
    auto requests = sent();
    // Taking a hero down sends its request at once, unlike a drag, which waits for the confirm
    // button.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0], Not(HasSubstr(std::to_string(removed))));
    // The selection went with the removed hero, so there is nothing to replace until another tile
    // is tapped.
    tap(bottom + "BtnChange");
    EXPECT_THAT(messages(), Contains("未选中英雄"));

    // Replacing goes through the picker, which takes the focus and so confirms the page first.
    tap(tilePath(1, other));
    tap(bottom + "BtnChange");
    waitFor(ModuleName::HC);
    const std::int64_t picked = find(picker + "Row0/Hero1")->sourceObj<HeroClass>()->onlyId;
    tap(picker + "Row0/Hero1");
    waitFor(ModuleName::FC);
    EXPECT_EQ(onlyId(1, other), picked);
    requests = sent();
    // The first request is the page as it stood when the picker opened, the second the page with
    // the picked hero in it.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1], HasSubstr(std::to_string(picked)));
    EXPECT_TRUE(visible(bottom + "BtnConfirmContainer/BtnConfirm")) << "adjust mode is back on";
}

TEST_F(Formation, WhileAdjustingAnEmptySlotTurnsNoPageAndBackConfirmsOnce)
{
    const int empty = firstEmptyOnPage2();
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    // On a hero this drag would reorder; on an empty slot it asks for a page turn, which adjust
    // mode refuses with a message.
    drag(tilePath(2, empty), {-150, 0});
    wait(0.3);
    EXPECT_THAT(messages(), Contains("请退出\"调整阵容\""));
    EXPECT_EQ(client().teamData.GetCurPageIndex(), 2);
    EXPECT_THAT(sent(), IsEmpty());

    const std::string page = stored(2);
    tap(bottom + "BtnBack");
    waitFor(ModuleName::HERO);
    // Leaving while adjusting confirms the page even though nothing was moved, and it does so
    // exactly once.
    EXPECT_THAT(sent(), ElementsAre("CampConfirm " + page));
}

TEST_F(Formation, BackLeadsOnceToTheModuleThatAskedForIt)
{
    client().GetCtrl<FightCampControler>().setPreModuleName("Treasure");
    tap(bottom + "BtnBack");
    waitFor(ModuleName::TR);
    EXPECT_FALSE(isOpen(ModuleName::FC));

    // Served once; a name that is no module leads to the hub too.
    for (const std::optional<std::string>& asked : {std::optional<std::string>(), {"NoSuchModule"}}) {
        open(ModuleName::FC);
        waitFor(ModuleName::FC);
        if (asked)
            client().GetCtrl<FightCampControler>().setPreModuleName(*asked);
        tap(bottom + "BtnBack");
        waitFor(ModuleName::HERO);
        EXPECT_FALSE(isOpen(ModuleName::FC));
    }
}

TEST_F(Formation, TheFormationIsTheSameAfterARestart)
{
    swipe({-150, 0});
    tap(bottom + "BtnAdjustContainer/BtnAdjust");
    tap(tilePath(2, 1));
    // The role cannot be taken down, so if it stands first the selection moves to the second hero.
    // Without a real removal the restart would prove nothing.
    if (tile(2, 1)->sourceObj<HeroClass>()->isRole())
        tap(tilePath(2, 2));
    tap(bottom + "BtnDown");
    tap(bottom + "BtnConfirmContainer/BtnConfirm");
    // Gives the confirmation time to reach the server before the client is restarted.
    wait(0.2);
    const std::string page = stored(2);

    restart();
    enter();
    open(ModuleName::FC);
    wait(1.1);
    // The page last turned to is kept as well as its heroes.
    EXPECT_EQ(client().teamData.GetCurPageIndex(), 2);
    EXPECT_EQ(stored(2), page);
    EXPECT_EQ(fmt::format("{}", fmt::join(client().teamData.GetCampByIndex(2), ",")), page);
}

} // namespace
} // namespace annals

namespace annals {
namespace {

using FormationGuide = Journey;

TEST_F(FormationGuide, APickDuringTheTutorialSavesAndThenNamesThePage)
{
    start(Preset::New);
    enter();
    const Ref<Node> root = client().viewUtil.getUIRoot();
    client().viewUtil.closeView(ModuleName::GUIDE); // the notes without the overlay that would answer them
    ASSERT_TRUE(client().playerData.guideNotEnd());
    // Gives the new player a hero the picker can offer. It is added to the client's data only.
    HeroData spare;
    spare.set_id(777001);
    spare.set_heroid(11003);
    spare.set_level(1);
    client().heroDataProxy.addMyHero(spare);

    std::vector<std::string> notes;
    // The listeners belong to the UI root, which stays while the views below are opened and
    // closed. Both write into one list, so the order between the two kinds of note can be checked.
    client().host.facade.listen(MVCConst::GUIDE_SAVEGUIDE, root.owned([&](const NoBody&) { notes.push_back("save"); }));
    client().host.facade.listen(MVCConst::GUIDE_NEXT,
        root.owned([&](const GuideNext& next) { notes.push_back("next " + next.first.value_or("")); }));

    client().viewUtil.openView(ModuleName::FC);
    waitFor(ModuleName::FC);
    const std::string empty = "FightCampMain(Clone)/Mode/Center/Panel/PageViews(Clone)/ScrollPanel/GridTable/Page1/"
                              "ScrollViewBG/ScrollView/Panel/Grid/Place2/NoName";
    tap(empty);
    waitFor(ModuleName::HC);
    tap("HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/Hero1");
    waitFor(ModuleName::FC);
    // The note without a value comes first. The save has to come before the note that names page
    // 1.
    EXPECT_THAT(notes, ElementsAre("next ", "save", "next 1"));
}

} // namespace
} // namespace annals

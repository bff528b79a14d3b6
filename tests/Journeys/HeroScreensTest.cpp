/*
 * Plays the hero screens as a user would: it opens them from the hub, taps nodes by their path and
 * compares the texts, sprites and open modules with the client's own data. A screen is opened and
 * waited for before its nodes are read, and short waits let lists fill or popups close. The
 * dismissal tests share a fixture that starts on that screen with the record of sent requests
 * emptied. The last test measures the layout of four lists at several screen heights.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/Logic/FireRules.h"
#include "Game/Hero/Logic/HeroChangeControler.h"
#include "Game/Hero/Logic/HeroGuideControler.h"
#include "Game/Hero/Logic/HeroPropControler.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingList.h"
#include "Records/Default.pb.h"
#include "Records/Hero.pb.h"
#include "Records/Prop.pb.h"
#include "support/Journey.h"

#include <fmt/format.h>

namespace annals {
namespace {

using Heroes = Journey;

const std::string hub = "HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/";
const std::string myHeroes = "MyHeroMain(Clone)/Mode/";
const std::string sortPane = "SortCondMain(Clone)/Mode/Center/Panel/";

// Rows count from 0 but positions from 1, so the first cell is Row0/Hero1. The catalogue and the
// dismissal list count both from 0.
std::string cell(std::string_view screen, int row, int position)
{
    return fmt::format("{}Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row{}/Hero{}", screen, row, position);
}

// The quality comes from the configuration, found by the hero's configuration id and not by the id
// of the owned copy.
int qualityOf(Client& client, const HeroData& hero)
{
    return client.heroDataProxy.getHeroCfgById(hero.heroid()).getHeroQuality();
}

TEST_F(Heroes, TheOwnedHeroesFilterAndSortThroughThePopup)
{
    play();
    open(ModuleName::HERO);
    tap(hub + "heroBtn02");
    waitFor(ModuleName::MH);
    wait(0.3);
    // Taken before any filter is chosen, so it stays the full set from which the expected counts
    // are worked out.
    const auto owned = client().teamData.GetAllHeros();
    EXPECT_EQ(text(myHeroes + "Top/Panel/HeroAmount"), std::to_string(owned.size()));
    EXPECT_TRUE(find(cell("MyHeroMain(Clone)/", 0, 1) + "/SelectedHeroBoard(Clone)"));

    tap(myHeroes + "Bottom/Panel/BtnSort");
    waitFor(ModuleName::SC);
    // The text asks the player to choose a hero: the board is cleared while the popup has the
    // focus.
    EXPECT_EQ(text(myHeroes + "Bottom/Panel/HeroInfo/HeroName"), "选择英雄") << "the popup took the focus";
    EXPECT_FALSE(visible(sortPane + "sortCond/btn05"));
    EXPECT_FALSE(visible(sortPane + "selBG/Cond8"));
    tap(sortPane + "selBG/Cond1"); // the filter in force: nothing happens
    EXPECT_TRUE(isOpen(ModuleName::SC));
    tap(sortPane + "selBG/Cond3"); // gold
    wait(0.1);
    EXPECT_FALSE(isOpen(ModuleName::SC));
    // Cond3 stands for quality 5, so the amount must equal the owned heroes of that quality.
    const auto gold =
        std::ranges::count_if(owned, [&](const HeroData& hero) { return qualityOf(client(), hero) == 5; });
    EXPECT_EQ(text(myHeroes + "Top/Panel/HeroAmount"), std::to_string(gold));
    wait(0.3);
    EXPECT_NE(text(myHeroes + "Bottom/Panel/HeroInfo/HeroName"), "选择英雄") << "the first cell is selected again";

    tap(myHeroes + "Bottom/Panel/BtnSort");
    waitFor(ModuleName::SC);
    // The popup opens again with the tick on the filter in force, and the sort chosen next must
    // not undo that filter.
    EXPECT_TRUE(visible(sortPane + "selBG/Cond3/IconCorrect"));
    tap(sortPane + "sortCond/btn04"); // by level
    wait(0.1);
    // Starts at the largest int so that the first hero passes; after that no level may exceed the
    // one before it.
    int last = std::numeric_limits<int>::max();
    for (int position = 1; position <= 5; ++position) {
        const HeroClass& hero = *find(cell("MyHeroMain(Clone)/", 0, position))->sourceObj<HeroClass>();
        EXPECT_EQ(hero.quality, 5);
        EXPECT_LE(hero.level, last);
        last = hero.level;
    }
}

TEST_F(Heroes, TheSelectedHerosSkillsTellTheirKindAndAMissingOneIsSaid)
{
    play();
    open(ModuleName::MH);
    wait(0.3);
    const std::string board = myHeroes + "Bottom/Panel/";
    // A skill that names more than one hero is a combination.
    const auto isCombined = [this](std::int64_t skill) {
        return client().skillDataProxy.getSkillCfgById(skill).heroIds().size() > 1;
    };

    // A hero with a combination skill among its first five, after a personal first one.
    std::string chosen;
    std::size_t combined = 0;
    // The test on chosen in both loops stops the search at the first match, which keeps combined
    // in step with the chosen cell.
    for (int row = 0; row < 3 && chosen.empty(); ++row)
        for (int position = 1; position <= 5 && chosen.empty(); ++position) {
            const std::string each = cell("MyHeroMain(Clone)/", row, position);
            const auto skills = find(each)->sourceObj<HeroClass>()->skills();
            const auto found = std::ranges::find_if(skills, isCombined);
            // The first skill must be personal because tapping the cell shows that one first. The
            // combination must be among the first five because the board has only five buttons.
            if (!skills.empty() && !isCombined(skills.front()) && found != skills.end() && found - skills.begin() < 5) {
                chosen = each;
                combined = static_cast<std::size_t>(found - skills.begin());
            }
        }
    ASSERT_FALSE(chosen.empty());
    HeroClass& hero = *find(chosen)->sourceObj<HeroClass>();
    tap(chosen);
    EXPECT_EQ(text(board + "HeroInfo/HeroSkill/Title"), "个人技");
    EXPECT_EQ(text(board + "Description/Prop1"), std::to_string(hero.propAtk));
    // The index counts from 0 and the buttons from 1, hence the + 1. The press is held until
    // release().
    press(fmt::format("{}SkillBoardBG/Skill{}", board, combined + 1));
    EXPECT_EQ(text(board + "HeroInfo/HeroSkill/Title"), "合体技");
    release();

    // A skill button without a skill changes nothing.
    hero.skillIds = {std::to_string(hero.skills().front())};
    tap(chosen);
    const std::string title = text(board + "HeroInfo/HeroSkill");
    press(board + "SkillBoardBG/Skill2");
    EXPECT_EQ(text(board + "HeroInfo/HeroSkill"), title);
    release();

    // A first skill that the table lacks is said, and fills no lines; a hero without skills shows none.
    hero.skillIds = {fmt::format("999999:{}", hero.skills().front())};
    tap(chosen);
    EXPECT_THAT(messages(), Contains("技能配置出错: 999999"));
    EXPECT_EQ(text(board + "HeroInfo/HeroSkill"), "无");
    EXPECT_EQ(text(board + "Description/Prop1"), "0");
    // Without skills there is nothing to look up, so the board must show its word for none and
    // leave all five buttons without a picture.
    hero.skillIds.clear();
    tap(chosen);
    EXPECT_EQ(text(board + "HeroInfo/HeroSkill"), "无");
    for (int slot = 1; slot <= 5; ++slot)
        EXPECT_EQ(sprite(fmt::format("{}SkillBoardBG/Skill{}", board, slot)), "") << slot;
}

TEST_F(Heroes, HiddenHeroesStayHiddenWhateverTheFilter)
{
    play();
    open(ModuleName::FC);
    client().viewUtil.openView(ModuleName::HC, true);
    waitFor(ModuleName::HC);
    HeroChangeView& picker = *client().GetCtrl<HeroChangeControler>().view;
    // The id is copied before hiding, since the hero leaves the list that it is read from.
    const std::int64_t hidden = picker.list().heroList.at(0).data.id();
    const std::size_t offered = picker.list().heroList.size();
    picker.hideHeros({hidden});
    EXPECT_EQ(text("HeroChangeMain(Clone)/Mode/Top/Panel/ChangeAmount"), std::to_string(offered - 1));

    // The two buttons change the sort order, there and back. Each choice must leave the hidden
    // hero out, so hiding cannot be a single removal from the list on show.
    for (const std::string button : {"sortCond/btn02", "sortCond/btn01"}) {
        tap("HeroChangeMain(Clone)/Mode/Bottom/Panel/BtnSort");
        waitFor(ModuleName::SC);
        tap(sortPane + button);
        wait(0.1);
        EXPECT_THAT(picker.list().heroList,
            Not(Contains(testing::Field(&ListedHero::data, testing::Property(&HeroData::id, hidden)))));
    }
    EXPECT_EQ(picker.list().heroList.size(), offered - 1);
}

TEST_F(Heroes, TheCatalogueMasksWhatWasNeverOwnedAndShowsTheCard)
{
    play();
    open(ModuleName::HERO);
    tap(hub + "heroBtn05");
    waitFor(ModuleName::TJ);
    wait(0.1);
    // Rows and heroes count from 0 here, with five heroes to a row.
    const std::string list = "HeroGuideMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/WrapContent/";
    EXPECT_EQ(text("HeroGuideMain(Clone)/Mode/Top/Panel/SliceBG/Num"),
        fmt::format("{}/{}", client().teamData.gotHeros.getSize(), client().heroDataProxy.allHeroNum()));
    // Neither the two roles nor the figures past the collectable ids are listed.
    EXPECT_EQ(client().GetCtrl<HeroGuideControler>().view->shown().size(),
        static_cast<std::size_t>(client().heroDataProxy.allHeroNum()));

    // The first never-owned hero is masked, and its card opens over the catalogue.
    int row = 0;
    int position = 0;
    // Walks the cells in reading order until one has a mask. The limit on the row ends the test
    // with a failure if there is none, where the loop would otherwise go on for ever.
    while (!exists(fmt::format("{}HerosRow_{}/Hero_{}/Hero_Mask", list, row, position))) {
        if (++position == 5) {
            position = 0;
            ++row;
        }
        ASSERT_LT(row, 8);
    }
    tap(fmt::format("{}HerosRow_{}/Hero_{}", list, row, position));
    waitFor(ModuleName::HP);
    const std::string card = "HeroPropMain(Clone)/Mode/";
    EXPECT_FALSE(text(card + "Top/Panel1/heroBG/BG/HeroName").empty());
    // The hero is not owned, so its card shows neither the fragment part nor the button to change.
    EXPECT_FALSE(visible(card + "Top/Panel1/heroBG/BG/Fragment"));
    EXPECT_FALSE(visible(card + "Bottom/Panel/BtnChange"));
    tap(card + "Bottom/Panel/BtnBack");
    waitFor(ModuleName::TJ);
    EXPECT_FALSE(isOpen(ModuleName::HP));

    // The popup offers the quality order alone; a filter keeps the count line.
    const std::string count = text("HeroGuideMain(Clone)/Mode/Top/Panel/SliceBG/Num");
    tap("HeroGuideMain(Clone)/Mode/Bottom/Panel/BtnSort");
    waitFor(ModuleName::SC);
    EXPECT_TRUE(visible(sortPane + "sortCond/btn01"));
    for (const std::string hidden : {"btn02", "btn03", "btn04", "btn05"})
        EXPECT_FALSE(visible(fmt::format("{}sortCond/{}", sortPane, hidden))) << hidden;
    tap(sortPane + "selBG/Cond2");
    wait(0.3);
    const auto& shown = client().GetCtrl<HeroGuideControler>().view->shown();
    // Each passes on an empty list, which is why the list is also checked not to be empty.
    EXPECT_THAT(shown,
        testing::Each(
            testing::Field(&HeroGuideView::Entry::config, testing::Property(&HeroConfig::getHeroQuality, 6))));
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(text("HeroGuideMain(Clone)/Mode/Top/Panel/SliceBG/Num"), count);
}

TEST_F(Heroes, EachButtonOfTheHubLeadsToItsScreenInPlaceOfTheHub)
{
    play();
    const std::pair<std::string, ModuleName> buttons[] = {{"heroBtn01", ModuleName::FC}, {"heroBtn02", ModuleName::MH},
        {"heroBtn03", ModuleName::HI}, {"heroBtn05", ModuleName::TJ}, {"heroBtn06", ModuleName::BF},
        {"heroBtn07", ModuleName::HU}, {"heroBtn09", ModuleName::ROLE}};
    // The hub is opened anew for each button, because the tap before has replaced it.
    for (const auto& [button, module] : buttons) {
        open(ModuleName::HERO);
        waitFor(ModuleName::HERO);
        tap(hub + button);
        waitFor(module);
        EXPECT_FALSE(isOpen(ModuleName::HERO)) << button;
    }

    open(ModuleName::HERO);
    waitFor(ModuleName::HERO);
    // Empties the record of requests, so that the check below sees only what heroBtn04 sends. That
    // button neither opens a screen nor sends anything.
    sent();
    tap(hub + "heroBtn04");
    wait(0.5);
    EXPECT_THAT(modules(), ElementsAre("Com", "Hero"));
    EXPECT_THAT(sent(), testing::IsEmpty());
    EXPECT_FALSE(visible(hub + "heroBtn08"));
}

TEST_F(Heroes, DismissalOpensOnlyOnceItsGateIsPassed)
{
    playNewcomerWithoutTutorial();
    open(ModuleName::HERO);
    tap(hub + "heroBtn06");
    // The message says that the button opens once stage 3-5 is cleared, and the hub stays open.
    EXPECT_THAT(messages(), Contains("通关 3-5 后开放"));
    EXPECT_TRUE(isOpen(ModuleName::HERO));
    EXPECT_FALSE(visible(hub + "heroBtn08"));
}

TEST_F(Heroes, SeveralNewHeroesShowOneAfterAnotherOnOneCard)
{
    play();
    // Heroes never owned before are needed, as the card is expected for new ones.
    const std::vector<std::int64_t> fresh = heroesNeverOwned(2);
    ASSERT_EQ(fresh.size(), 2u);
    gainHeroes(fresh);
    waitFor(ModuleName::HP);
    tap("ScreenMask_Push"); // the cards that flew in
    const std::string name = "HeroPropMain(Clone)/Mode/Top/Panel1/heroBG/BG/HeroName";
    const auto nameOf = [&](std::int64_t heroId) {
        return client().heroDataProxy.getHeroCfgById(heroId).getHeroName();
    };
    // The last hero gained comes first. The back button then turns the same card to the one
    // before, and closes it only when none is left.
    EXPECT_EQ(text(name), nameOf(fresh[1]));
    tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(0.1);
    EXPECT_EQ(text(name), nameOf(fresh[0]));
    tap("HeroPropMain(Clone)/Mode/Bottom/Panel/BtnBack");
    wait(0.5);
    EXPECT_FALSE(isOpen(ModuleName::HP));
}

TEST_F(Heroes, TheCardShowsEachSkillOnItsSlotAndABoardThatFollowsAPress)
{
    play();
    constexpr std::int64_t fourSkills = 11001;
    const std::vector<std::int64_t> skills = client().heroDataProxy.getHeroCfgById(fourSkills).getHeroSkills();
    // The checks below rely on exactly four skills: slots 1 to 4 are filled and slot 5 is the
    // empty one.
    ASSERT_EQ(skills.size(), 4u);
    // The hero is handed to the controller before the screen opens, so that the card has one to
    // show.
    client().GetCtrl<HeroPropControler>().accept(fourSkills);
    open(ModuleName::HP);
    waitFor(ModuleName::HP);

    const auto slot = [](int n) { return fmt::format("HeroPropMain(Clone)/Mode/Top/Panel2/SkillBoardBG/Skill{}", n); };
    const auto boardOn = [&](int n) { return exists(slot(n) + "/SelectedSkillBoard(Clone)"); };
    for (int n = 1; n <= 4; ++n) {
        const std::string icon =
            client().skillDataProxy.getSkillCfgById(skills[static_cast<std::size_t>(n - 1)]).getSkillIcon();
        // The slot and its Sprite child must both carry the icon of the skill at index n - 1.
        EXPECT_EQ(sprite(slot(n) + "/Sprite"), icon) << n;
        EXPECT_EQ(sprite(slot(n)), icon) << n;
    }
    EXPECT_EQ(sprite(slot(5) + "/Sprite"), "");
    EXPECT_EQ(sprite(slot(5)), "");
    EXPECT_TRUE(boardOn(1));

    press(slot(2));
    EXPECT_TRUE(boardOn(2));
    EXPECT_TRUE(exists("TipsProp(Clone)"));
    // The tip lasts only as long as the press, while the board stays on the slot that was pressed
    // last.
    release();
    EXPECT_FALSE(exists("TipsProp(Clone)"));

    // A slot without a skill moves nothing and tells nothing.
    press(slot(5));
    EXPECT_TRUE(boardOn(2));
    EXPECT_FALSE(exists("TipsProp(Clone)"));
    release();
}

} // namespace
} // namespace annals

namespace annals {
namespace {

const std::string fireRows = "BatFireMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/WrapContent/HerosRow_0/";
const std::string fireBottom = "BatFireMain(Clone)/Mode/Bottom/Panel/";
const std::string confirm = "CfmPanel(Clone)/MainPanel/";

/// The dismissal screen of a veteran, opened from the hub.
class Dismissal : public Journey {
protected:
    void SetUp() override
    {
        play();
        open(ModuleName::HERO);
        tap(hub + "heroBtn06");
        waitFor(ModuleName::BF);
        // Empties the record of requests left by the start and the way here, so that a test sees
        // only its own.
        sent();
    }

    // Works out the list anew at each call, in the order in which the screen shows it. Take an id
    // before a dismissal or a change of page, because the same position may then hold another
    // hero.
    std::int64_t idAt(int position) const { return dismissible(client()).at(static_cast<std::size_t>(position)).id(); }

    bool owns(std::int64_t id) const { return client().teamData.getMyHeroDataById(id).has_value(); }
};

TEST_F(Dismissal, TheIdsSentAreDismissedThoughTheMarksChangeBeforeTheReply)
{
    const std::int64_t a = idAt(0);
    const std::int64_t b = idAt(1);
    const std::int64_t c = idAt(2);
    // Needs a hero that is still owned, since it reads through the record found; every use comes
    // before the reply.
    const auto yield = [&](std::int64_t id) {
        return client().gameCfgDataProxy.getPieceNumByFireHero(client().teamData.getMyHeroDataById(id)->heroid());
    };
    tap(fireBottom + "BtnFire");
    EXPECT_THAT(messages(), Contains("未选中英雄"));

    tap(fireRows + "Hero_0");
    tap(fireRows + "Hero_1");
    // The line below the list gives the yield of the hero tapped last, whereas the question gives
    // the sum over all marked heroes.
    EXPECT_EQ(text(fireBottom + "perHeroPiece"), fmt::format("时空碎片：{}", yield(b)));
    EXPECT_TRUE(visible(fireRows + "Hero_1/HeroFireSlt"));
    tap(fireBottom + "BtnFire");
    EXPECT_EQ(text(confirm + "text"), fmt::format("解雇将获得 {} 时空碎片", yield(a) + yield(b)));

    // Holds the reply back for a second, which leaves time to change the marks while the request
    // is under way.
    delay(1);
    tap(confirm + "OkBtn");
    tap(fireRows + "Hero_0"); // unmarks the first
    tap(fireRows + "Hero_2"); // and marks a third
    // The request carries a and b, the marks at the moment of the confirmation; what is tapped
    // afterwards does not count.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("BatFire_FireHero {},{}", a, b)));
    wait(1.2);

    EXPECT_FALSE(owns(a));
    EXPECT_FALSE(owns(b));
    EXPECT_TRUE(owns(c));
    // The third hero moves up to the first place. Although it was marked during the wait, its mark
    // is gone after the success.
    EXPECT_EQ(dismissible(client()).at(0).id(), c);
    EXPECT_EQ(text(fireBottom + "myPieceInfo"), std::to_string(client().propDataProxy.getPropNumByPropId(1061)));
    EXPECT_EQ(text("BatFireMain(Clone)/Mode/Top/Panel/HeroAmount"),
        fmt::format("{}/{}", client().teamData.GetAllHeros().size(), client().gameCfgDataProxy.getMaxHeroNumPerTeam()));
    EXPECT_FALSE(visible(fireRows + "Hero_0/HeroFireSlt"));
}

TEST_F(Dismissal, ALargeStoreOfFragmentsShowsOnOneReadableLine)
{
    constexpr auto fragments = "999999999";
    PushPropData gained;
    gained.set_status("ADD");
    PropData& stack = *gained.add_proplist();
    stack.set_id(990001);
    stack.set_propid(1061);
    // Adds just what is lacking to 999999999, so the total is the same whatever the player already
    // has.
    stack.set_num(999999999 - client().propDataProxy.getPropNumByPropId(1061));
    push(ServerID::PropChge, gained);
    // Leaves the screen and enters it again, so that it is filled with the new number.
    open(ModuleName::HERO);
    tap(hub + "heroBtn06");
    waitFor(ModuleName::BF);
    wait(0.2);
    ASSERT_EQ(text(fireBottom + "myPieceInfo"), fragments);
    // A digit is half as wide as the least size of text.
    constexpr float leastDigit = 10;
    const Vec2 written = find(fireBottom + "myPieceInfo")->require<Label>()->textSize();
    // Nine digits of at least 10 each need a width of 90; a smaller text or one broken over lines
    // falls short.
    EXPECT_GE(written.x, leastDigit * static_cast<float>(std::string_view(fragments).size()));
    const Rect caption = find(fireBottom + "myPieceInfo/Label")->worldRect();
    EXPECT_TRUE(caption.intersected(find(fireBottom + "myPieceInfo")->worldRect()).empty());
}

TEST_F(Dismissal, ASuccessAfterTheScreenClosedStillRemovesTheHeroes)
{
    const std::int64_t a = idAt(0);
    tap(fireRows + "Hero_0");
    tap(fireBottom + "BtnFire");
    delay(1);
    tap(confirm + "OkBtn");
    // Closes the screen while the reply is still held back, so the removal cannot depend on the
    // open view.
    tap(fireBottom + "BtnBack");
    EXPECT_FALSE(isOpen(ModuleName::BF));
    wait(1.2);
    EXPECT_FALSE(owns(a));
}

TEST_F(Dismissal, ARefusalLeavesEverything)
{
    const std::int64_t a = idAt(0);
    // Makes the server refuse with code 108. The hero then stays owned and its mark stays too.
    answer(ServerID::BatFire_FireHero, withCode(108));
    tap(fireRows + "Hero_0");
    tap(fireBottom + "BtnFire");
    tap(confirm + "OkBtn");
    wait(0.2);
    EXPECT_THAT(messages(), Contains("没有这名英雄"));
    EXPECT_TRUE(owns(a));
    EXPECT_TRUE(visible(fireRows + "Hero_0/HeroFireSlt"));
}

TEST_F(Dismissal, HeroesOnAPageCannotBeMarked)
{
    // Put the first listed hero on page 5, as another screen might while this one is open.
    const std::int64_t a = idAt(0);
    client().teamData.SetHeroOnlyIds(5, fmt::format("{}", a));
    tap(fireRows + "Hero_0");
    EXPECT_THAT(messages(), Contains("阵容中的英雄不能解雇"));
    EXPECT_FALSE(visible(fireRows + "Hero_0/HeroFireSlt"));
}

/// A hero list, its scroll view and the board below it, if it has one.
struct HeroList {
    ModuleName module;
    std::string root;
    std::string list;
    bool board;
};

class HeroListsAt : public Journey, public testing::WithParamInterface<int> {};

// The rows end inside the list's frame, above the board, under a faded edge; a short screen shows two whole rows.
TEST_P(HeroListsAt, EndAboveTheBoardWithTheirFrameWholeAndTheirEdgeFaded)
{
    constexpr float border = 8;
    // The height comes from the test's parameter and is set before play(), so the game starts with
    // it.
    options.size = PixelSize{640, GetParam()};
    play();
    for (const HeroList& screen : {HeroList{ModuleName::MH, "MyHeroMain(Clone)", "Grid", true},
             HeroList{ModuleName::BF, "BatFireMain(Clone)", "WrapContent", true},
             HeroList{ModuleName::TJ, "HeroGuideMain(Clone)", "WrapContent", false},
             HeroList{ModuleName::HC, "HeroChangeMain(Clone)", "Grid", false}}) {
        SCOPED_TRACE(screen.root);
        open(screen.module);
        wait(0.5);
        const std::string frame = screen.root + "/Mode/Top/Panel/HeroListBG";
        const Rect outer = node(frame).area;
        const Rect view = node(frame + "/ScrollView").area;
        const Rect fade = node(frame + "/EdgeFade").area;
        // Heights grow upwards, so the view must end at least 8 above the lower edge of its frame,
        // which keeps the border uncovered.
        EXPECT_GE(view.bottom, outer.bottom + border);
        if (screen.board) {
            EXPECT_GT(outer.bottom, node(screen.root + "/Mode/Bottom/Panel").area.top);
        }
        EXPECT_NEAR(fade.bottom, view.bottom, 1);
        EXPECT_GE(fade.left, view.left);
        EXPECT_LE(fade.right, view.right);
        const float row = find(frame + "/ScrollView/" + screen.list)->require<RecyclingList>()->itemSize;
        EXPECT_GE(view.height(), 2 * row);
        EXPECT_THAT(errors(), IsEmpty());
    }
}

// Each height runs as a test of its own, with the number as the end of its name.
INSTANTIATE_TEST_SUITE_P(Heights, HeroListsAt, testing::Values(960, 1136, 1386), testing::PrintToStringParamName());

} // namespace
} // namespace annals

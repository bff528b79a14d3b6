/*
 * Exercises the shared views that rise over a screen: messages, questions, the quantity chooser,
 * tooltips, gained heroes, hints, the leaderboard and the exchange shop. A test starts on a
 * playing client, raises a view through views() or show(), touches it by node path and checks what
 * is left on the screen. Callbacks write to notes or to a counter, which proves which button
 * answered and how often. Waits are in seconds and set around the moments when animations end or
 * values repeat, so changing a duration in a view can break them.
 */
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/ComPlayerRankListPane.h"
#include "Game/Common/UI/ComShopPane.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

const std::string confirm = "CfmPanel(Clone)/MainPanel/";
const std::string chooser = "CfmPanel(Clone)/MainPanel/NumChgePane(Clone)/";
const std::string homeButton = "MainMain(Clone)/Mode/Top/Panel/Setting";

class Popups : public Journey, public Object {
protected:
    void SetUp() override { play(); }

    ViewUtil& views() { return client().viewUtil; }
    // Makes a callback that appends the word to notes when it runs. The word is copied into the
    // lambda, so the callback does not depend on the caller's string.
    Action note(std::string word)
    {
        return owned([this, word] { notes.push_back(word); });
    }

    // Pops the named view up, binds a script of type T to it and lifts it to the dialog layer. The
    // wait gives the new view time to build before the caller looks for its nodes.
    template <class T, class... Arguments>
    T& show(std::string_view name, Arguments... arguments)
    {
        T& script = BindScript<T>(client(), views().popUp(name), arguments...);
        views().sortLayerOrder(script.gameObject, LayerName::Dialog);
        wait();
        return script;
    }

    std::vector<std::string> notes;
};

TEST_F(Popups, AMessageRisesBlocksNothingAndGoes)
{
    // The text carries marks that mean something to two kinds of formatting, and has to appear
    // unchanged.
    views().showMsg("100% {1} %s");
    EXPECT_EQ(find("TipsMsg(Clone)")->position().y, -120);
    // By 1.7 seconds the message has risen from -120 to 120 and can still be read; 0.1 later it is
    // gone. Tests that need a message out of the way therefore wait 1.8.
    wait(1.7);
    EXPECT_EQ(find("TipsMsg(Clone)")->position().y, 120);
    EXPECT_THAT(messages(), ElementsAre("100% {1} %s"));
    EXPECT_FALSE(tappable("TipsMsg(Clone)"));
    wait(0.1);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Popups, EachButtonOfAQuestionAnswersOnceAndFreesTheScreen)
{
    // An answer closes the panel, so it is raised anew for each button. The close button answers
    // like the cancel button, which is why notes ends with "cancel" twice.
    for (const char* button : {"OkBtn", "CancelBtn", "CloseBtn"}) {
        views().comCfmPanel("真的吗？", note("ok"), note("cancel"));
        EXPECT_FALSE(tappable(homeButton));
        // A touch beside the buttons must not answer, or notes would hold more than three entries.
        touch({0, -400});
        tap(confirm + button);
        EXPECT_TRUE(tappable(homeButton));
    }
    EXPECT_THAT(notes, ElementsAre("ok", "cancel", "cancel"));
}

TEST_F(Popups, TheQuantityRepeatsWhileHeldAndNeverFallsBelowOne)
{
    // The first callback receives the chosen count once the question is confirmed; the last turns
    // a count into the question's text, so one reads "x1".
    views().comNumChgePanel("one", owned([this](int count) { notes.push_back(std::to_string(count)); }), {},
        owned([](int count) { return "x" + std::to_string(count); }));
    // Wherever the frame stands, which depends on the screen's height, the chooser stands in it above the buttons.
    const Rect frame = node("CfmPanel(Clone)/MainPanel").area;
    const Rect ok = node(confirm + "OkBtn").area;
    for (const char* button : {"rdcBtn", "addBtn"}) {
        const Rect step = node(chooser + button).area;
        EXPECT_GT(step.bottom, ok.top) << button;
        EXPECT_LT(step.top, frame.top) << button;
    }
    // The count already stands at one, so this tap must change nothing.
    tap(chooser + "rdcBtn");
    EXPECT_EQ(text(confirm + "text"), "x1");

    // A held button steps once and then repeats: the count is 2 after 0.7 seconds and 4 after 1.2.
    // The wait after the release proves that the repeating stops, since the answer is still 4.
    press(chooser + "addBtn");
    wait(0.7);
    EXPECT_EQ(text(chooser + "numText"), "2");
    wait(0.5);
    release();
    wait(1);
    tap(confirm + "OkBtn");
    EXPECT_THAT(notes, ElementsAre("4"));
}

TEST_F(Popups, AFittedBoxLiesBetweenTheBarsWhateverItsParentsPlace)
{
    const Ref<Node> parent = views().popUp("UI/ScreenMask");
    parent->setPosition({0, 100});
    const Ref<Node> box = instantiate(client(), "UI/ComTips", parent);
    box->setPosition({33, -44});
    views().adaptUISize(box, true, {.left = 20, .top = 40, .right = 20, .bottom = 320});
    const float height = views().getRealHeight();
    // Margins of 20 on both sides leave 600 of a width of 640. The height loses 650: 40 + 320 =
    // 360 for the margins and 290 for the bars. The centre belongs at 165 in the world, so under a
    // parent at 100 the local y is 165 - 100 = 65, and the place set before, (33, -44), leaves no
    // trace.
    EXPECT_EQ(box->size(), (Vec2{600, height - 650}));
    EXPECT_EQ(box->worldPosition(), (Vec2{0, 165}));
    EXPECT_EQ(box->position(), (Vec2{0, 65}));
}

TEST_F(Popups, ATooltipStaysOnScreenAndNeverOutlastsItsPress)
{
    const Ref<Node> holder = views().popUp("UI/ScreenMask");
    const Ref<Node> icon =
        BindScript<PropShowItem>(client(), instantiate(client(), "UI/PropItem", holder), 1061, 1).gameObject;
    views().sortLayerOrder(holder, LayerName::Top);
    // Near the top right corner, where the tooltip beside the finger would leave the screen.
    const float top = screenArea().top;
    icon->setPosition({260, top - 68});
    const std::string path = "ScreenMask(Clone)/PropItem(Clone)";
    EXPECT_EQ(text(path + "/Num"), "");

    press(path);
    EXPECT_EQ(text("TipsProp(Clone)/pName"), client().propDataProxy.getPropCfgById(1061).getPropName());
    EXPECT_EQ(find("TipsProp(Clone)")->position(), (Vec2{140.25f, top - 89.75f}));
    release();
    EXPECT_FALSE(exists("TipsProp(Clone)"));

    press(path);
    views().showCommonTips(icon, "first");
    // The second text has to replace the first rather than stack on it. The holder is then
    // destroyed while the finger is still down, so no release comes to clear the tooltips and both
    // must go with the icon.
    views().showCommonTips(icon, "second");
    EXPECT_THAT(texts("ComTips(Clone)"), ElementsAre("second"));
    holder->destroy();
    wait();
    EXPECT_FALSE(exists("TipsProp(Clone)"));
    EXPECT_FALSE(exists("ComTips(Clone)"));
}

TEST_F(Popups, ACollectedIconShrinksAndSinksEvenlyThenGoes)
{
    const Ref<Node> icon = views().CreateDropItem(1061, 5, views().popUp("UI/ScreenMask"));
    icon->setPosition({100, 200});
    views().showItem(icon);
    // About half way through, the icon has sunk 60, from 200 to 140, and shrunk to about half; the
    // tolerances allow for uneven frames. By 0.875 seconds it is destroyed, and the Ref held here
    // turns false with it.
    wait(0.425);
    EXPECT_NEAR(icon->position().y, 140, 2);
    EXPECT_NEAR(icon->scale().x, 0.49, 0.03);
    wait(0.45);
    EXPECT_FALSE(icon);
}

TEST_F(Popups, HeroesGainedTogetherFlyInUntilATapSendsThemAway)
{
    views().ShowHeros({11001, 14042, 14043});
    // Counts active children rather than all of them, as cards still waiting for their turn may
    // already lie in the grid switched off. One shows after 0.3 seconds and all three after 1.1.
    const auto cardsShown = [this] {
        return std::ranges::count_if(find("ScreenMask_Push/PaneContainer(Clone)/Grid")->children(),
            [](const Ref<Node>& card) { return card->activeSelf(); });
    };
    wait(0.3);
    EXPECT_EQ(cardsShown(), 1);
    wait(0.8);
    EXPECT_EQ(cardsShown(), 3);
    touch({});
    EXPECT_TRUE(tappable(homeButton));
}

TEST_F(Popups, ATapDuringTheFlyInSendsTheHeroesAwayWithoutTheirCard)
{
    HeroData fresh;
    fresh.set_id(1);
    fresh.set_heroid(11001);
    // An entry in this list is what would bring up the new hero's card in the HP module. A tap
    // during the fly-in skips that card, so the entry must stay in the list for later.
    client().heroDataProxy.newHeroList.add(fresh);
    views().ShowHeros({11001, 14042, 14043});
    wait(0.3);
    touch({});
    wait(2);
    EXPECT_FALSE(exists("ScreenMask_Push"));
    EXPECT_FALSE(isOpen(ModuleName::HP)) << "the new hero waits for the next chance";
    EXPECT_EQ(client().heroDataProxy.newHeroList.getSize(), 1);
}

TEST_F(Popups, AJointSkillShowsItsHeroesAndWhereEachStands)
{
    // One of the pair joins the current page; the other stays owned but idle.
    TeamData& team = client().teamData;
    const std::vector<HeroData> heroes = team.GetAllHeros();
    const auto owned = std::ranges::find(heroes, 11006, &HeroData::heroid);
    ASSERT_NE(owned, heroes.end());
    const int page = team.GetCurPageIndex();
    // The page keeps its heroes' own ids, not their heroid, as comma separated text. Appending to
    // that text leaves the rest of the team in place.
    team.SetHeroOnlyIds(page, fmt::format("{},{}", team.GetHeroOnlyIds(page)->heroids(), owned->id()));

    const Ref<Node> skill = find(homeButton);
    const auto standing = [this](std::string_view card) {
        const std::string state = fmt::format("TipsSkill(Clone)/BG/Grid/{}/State/", card);
        return std::pair(text(state + "Title"), text(state + "Name"));
    };
    // The first call fills TipsProp with the skill's name, the second fills TipsSkill with its
    // heroes; true shows and false hides, so each tip is taken down by its own call. The states
    // told apart are in the line-up, owned but idle and, for xiangyu below, not recruited.
    views().showSkillTipsEvent(skill, true, 170001);
    views().showHerosTips(skill, 170001, true);
    EXPECT_EQ(text("TipsProp(Clone)/pName"), "大泽举义");
    EXPECT_THAT(standing("chensheng"), testing::Pair("已上阵 1", "陈胜\nX1"));
    EXPECT_THAT(standing("wuguang"), testing::Pair("未上阵", "吴广\nX1"));
    views().showHerosTips(skill, 170001, false);
    views().showSkillTipsEvent(skill, false, 170001);
    EXPECT_FALSE(exists("TipsSkill(Clone)"));
    EXPECT_FALSE(exists("TipsProp(Clone)"));

    views().showHerosTips(skill, 170004, true);
    EXPECT_EQ(standing("xiangyu").first, "未招募");
    // The tip of skill 170004 is still up at this point, so the call has to take it down as well
    // as show none of its own.
    views().showHerosTips(skill, 300001, true);
    EXPECT_FALSE(exists("TipsSkill(Clone)")) << "a skill of one hero names no heroes";
}

TEST_F(Popups, AHintIsTappedThroughAndANewOneTakesItsPlace)
{
    views().showEasyGuide(ConstantNames::EasyGuide_FBPKFail);
    // Replaces the first hint at once. The new one takes two taps, the first leading to the text
    // checked below and the second ending it; had the old hint been kept waiting, EasyGuideGO
    // would still exist afterwards.
    views().showEasyGuide(ConstantNames::EasyGuide_Explore);
    EXPECT_FALSE(visible("EasyGuideGO/Container/CircleEff"));
    tap("EasyGuideGO/Container");
    EXPECT_THAT(text("EasyGuideGO/Container/TalkPanel/guideWord"), HasSubstr("安抚"));
    tap("EasyGuideGO/Container");
    EXPECT_FALSE(exists("EasyGuideGO"));
}

TEST_F(Popups, TheLeaderboardShowsTheBestFiftyInOrder)
{
    std::vector<RankEntry> ranks;
    // The entries go in from 60 down to 1, so the pane has to sort them itself before it cuts the
    // list at fifty.
    for (int rank = 60; rank > 0; --rank)
        ranks.push_back({rank, 11001, "将" + std::to_string(rank), 1234567});
    show<ComPlayerRankListPane>("UI/ComPlayerRankListPane", ranks, note("closed"));

    // Rows are counted from zero: [2] is rank 3, which has a picture, [3] is rank 4, which has a
    // plain number, and [49] is the last of the fifty.
    const std::string row = "ComPlayerRankListPane(Clone)/ScrollView/Panel/Grid/PlayerBarBase(Clone)";
    EXPECT_EQ(sprite(row + "[2]/rank/BG"), "rank_3");
    EXPECT_THAT(texts(row + "[3]"), ElementsAre("4", "将4", "1234567"));
    EXPECT_FALSE(visible(row + "[3]/rank/BG"));
    EXPECT_TRUE(exists(row + "[49]"));
    EXPECT_FALSE(exists(row + "[50]"));
    EXPECT_FALSE(visible("ComPlayerRankListPane(Clone)/QuietArea/Quiet"));

    tap("ComPlayerRankListPane(Clone)/closeBtn");
    EXPECT_THAT(notes, ElementsAre("closed"));

    // Nobody ranked yet: the quiet picture, not a blank page.
    show<ComPlayerRankListPane>("UI/ComPlayerRankListPane", std::vector<RankEntry>{}, note("closed"));
    EXPECT_TRUE(visible("ComPlayerRankListPane(Clone)/QuietArea/Quiet"));
}

TEST_F(Popups, AnExchangeShopWithNothingOnOfferShowsTheQuietPicture)
{
    show<ComShopPane>("UI/ComShopPane", std::vector<HeroOffer>{});
    EXPECT_TRUE(visible("ComShopPane(Clone)/QuietArea/Quiet"));
    // The empty shop has to go first, as the next one takes the same node path and the check could
    // find the old picture.
    find("ComShopPane(Clone)")->destroy();
    wait();
    show<ComShopPane>("UI/ComShopPane", std::vector<HeroOffer>{{11001, 10, 0}});
    EXPECT_FALSE(visible("ComShopPane(Clone)/QuietArea/Quiet"));
}

TEST_F(Popups, TheExchangeShopChecksTheStockBeforeItAsks)
{
    // A stock of 25 against a price of 10 decides both orders: three cost 30 and are refused
    // before a request is sent, two cost 20 and go to the server.
    PropData fragments;
    fragments.set_propid(1061);
    fragments.set_num(25);
    client().propDataProxy.setMyProps({fragments});
    const std::string currency = client().propDataProxy.getPropCfgById(1061).getPropName();
    show<ComShopPane>("UI/ComShopPane", std::vector<HeroOffer>{{11001, 10, 0}});

    // Orders through the chooser, which starts at one and so needs count - 1 taps. The question
    // has to end with the currency's name and the total, 20 for two.
    const auto order = [&](int count) {
        tap("ComShopPane(Clone)/ScrollView/Panel/Grid/HeroBarBase(Clone)/buyBtn");
        for (int more = 1; more < count; ++more)
            tap(chooser + "addBtn");
        EXPECT_THAT(text(confirm + "text"), testing::EndsWith(fmt::format("，需要消耗{}*{}", currency, 10 * count)));
        tap(confirm + "OkBtn");
        wait(0.1);
    };
    order(3);
    EXPECT_THAT(sent(), IsEmpty());

    answer(ServerID::ShopPkBuy, DefaultData());
    order(2);
    EXPECT_THAT(sent(), ElementsAre("ShopPkBuy 11001Ω2"));
    // The first order's refusal is still on the screen beside the second's success, as a message
    // stays for some 1.7 seconds.
    EXPECT_THAT(messages(), ElementsAre(currency + "不足", "购买成功"));

    // The stock label does not follow a change at once: it still reads 25 here and shows 0 a
    // second later.
    client().propDataProxy.setMyProps({});
    EXPECT_EQ(text("ComShopPane(Clone)/mny/own_suipian"), "25");
    wait(1);
    EXPECT_EQ(text("ComShopPane(Clone)/mny/own_suipian"), "0");
}

TEST_F(Popups, TheExchangeShopNamesOnlyTheFirstShortCurrencyAndShowsTheServersRefusal)
{
    const auto nameOf = [&](int id) { return client().propDataProxy.getPropCfgById(id).getPropName(); };
    client().propDataProxy.setMyProps({});
    // The first offer costs 10 of one currency and 5 of another, and with an empty stock both are
    // short. The second is free, so its question ends right after the words for the cost.
    show<ComShopPane>("UI/ComShopPane", std::vector<HeroOffer>{{11001, 10, 5}, {11002, 0, 0}});
    const std::string rows = "ComShopPane(Clone)/ScrollView/Panel/Grid/HeroBarBase(Clone)";

    tap(rows + "[0]/buyBtn");
    tap(confirm + "OkBtn");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre(nameOf(1061) + "不足"));
    EXPECT_THAT(sent(), IsEmpty());
    wait(1.8);

    // The reply's code, 109, is also the number of the configured word that the player gets to
    // read.
    answer(ServerID::ShopPkBuy, withCode(109));
    tap(rows + "[1]/buyBtn");
    EXPECT_THAT(text(confirm + "text"), testing::EndsWith("，需要消耗"));
    tap(confirm + "OkBtn");
    wait(1.1);
    EXPECT_THAT(sent(), ElementsAre("ShopPkBuy 11002Ω1"));
    EXPECT_THAT(messages(), ElementsAre(client().config.GetWord(109)));
    wait(1.8);

    // A purchase is confirmed even when the shop has been closed before the answer came.
    answer(ServerID::ShopPkBuy, DefaultData());
    tap(rows + "[1]/buyBtn");
    tap(confirm + "OkBtn");
    tap("ComShopPane(Clone)/closeBtn");
    wait(1.1);
    EXPECT_THAT(sent(), ElementsAre("ShopPkBuy 11002Ω1"));
    EXPECT_THAT(messages(), ElementsAre("购买成功"));
}

TEST_F(Popups, ClosingTheExchangeShopMovesOnlyARunningTutorialOn)
{
    // With 530 as the last step, a player at 350 is still in the tutorial and closing the shop
    // sends one GUIDE_NEXT; a player at 530 has finished it and closing sends none.
    client().hooks.getFinalGuideStep = client().owned([] { return 530; });
    Lifetime listener;
    int nudges = 0;
    host().facade.listen(MVCConst::GUIDE_NEXT, listener.owned([&](const GuideNext&) { ++nudges; }));
    for (const auto& [step, expected] : {std::pair{350, 1}, std::pair{530, 0}}) {
        client().playerData.playerData().mutable_team()->set_helpindex(step);
        nudges = 0;
        show<ComShopPane>("UI/ComShopPane", std::vector<HeroOffer>{});
        tap("ComShopPane(Clone)/closeBtn");
        EXPECT_EQ(nudges, expected) << step;
        EXPECT_FALSE(exists("ComShopPane(Clone)"));
    }
}

} // namespace
} // namespace annals

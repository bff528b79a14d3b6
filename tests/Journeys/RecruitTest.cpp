#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Lucky/Logic/LuckyControler.h"
#include "Records/Default.pb.h"
#include "Records/HeroCall.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <algorithm>

namespace annals {

/// What a fresh login must show as the client held it.
struct Holdings {
    std::vector<std::int64_t> heroes;
    std::int64_t diamonds = 0;
    std::int64_t fragments = 0;

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out)
{
    *out << held.heroes.size() << " heroes, " << held.diamonds << " diamonds, " << held.fragments << " fragments";
}

namespace {

const std::string navigation = "ComMain(Clone)/Bottom/Panel2/Grid/";
const std::string lucky = "LuckyMain(Clone)/Mode/Top/Panel/";
const std::string goldPane = lucky + "goldPanel/";
const std::string diamondPane = lucky + "diamondPanel/";
const std::string slots = lucky + "convertHeroPanel/Slots/Grid/";
const std::string confirm = "CfmPanel(Clone)/MainPanel/";
const std::string cards = "LuckyHeroes/Grid";
const std::string chest = "chouBaoXiang(Clone)";

std::string slot(int i, std::string_view part)
{
    return fmt::format("{}Slot_{}/{}_{}", slots, i, part, i);
}

class Recruit : public Journey {
protected:
    void SetUp() override
    {
        play();
        tap(navigation + "btn05");
        waitFor(goldPane + "oneBtn");
        sent();
    }

    Holdings holdings()
    {
        Holdings held;
        for (const HeroData& hero : client().teamData.getMyHeros())
            held.heroes.push_back(hero.heroid());
        std::ranges::sort(held.heroes);
        held.diamonds = client().teamData.GetGem();
        held.fragments = client().propDataProxy.getPropNumByPropId(1061);
        return held;
    }

    /// Logs in again and compares with what the client held before.
    void expectSameAfterLogin()
    {
        const Holdings before = holdings();
        restart();
        enter();
        wait(0.5);
        EXPECT_EQ(holdings(), before);
    }

    void draw(const std::string& pane, std::string_view button)
    {
        tap(pane + std::string(button));
        tap(confirm + "OkBtn");
    }

    int cardsShown() const
    {
        if (!exists(cards))
            return 0;
        return static_cast<int>(
            std::ranges::count_if(find(cards)->children(), [](const Ref<Node>& card) { return card->activeSelf(); }));
    }

    bool animating() { return client().hooks.luckyAnimating(); }

    void answerOffer(const std::vector<std::pair<int, int>>& heroes)
    {
        answer(ServerID::Lucky_PropConvertEty, offer(heroes));
    }

    static AltarExchangeMainData offer(const std::vector<std::pair<int, int>>& heroes)
    {
        AltarExchangeMainData data;
        for (const auto& [heroId, cost] : heroes) {
            AltarExchangeData& entry = *data.add_herolist();
            entry.set_heroid(heroId);
            entry.set_count(cost);
            entry.set_status(0);
        }
        data.set_daycount(0);
        return data;
    }
};

TEST_F(Recruit, TheGoldTabComesFirstAndOnlyTheAltarShowsTheCountdown)
{
    EXPECT_TRUE(visible(goldPane + "oneBtn"));
    EXPECT_FALSE(visible(goldPane + "tenBtn"));
    EXPECT_EQ(text(goldPane + "oneCost"), "2000");
    EXPECT_EQ(text(goldPane + "dailyNum"), "0");
    EXPECT_FALSE(visible(lucky + "timeNum"));

    tap(lucky + "sltTab/cvtTab");
    EXPECT_TRUE(visible(lucky + "timeNum"));
    EXPECT_THAT(text(lucky + "timeNum"), testing::MatchesRegex("18:59:5[0-9]"));
    EXPECT_EQ(text(lucky + "costNum"), std::to_string(client().propDataProxy.getPropNumByPropId(1061)));
    tap(lucky + "sltTab/diamondTab");
    EXPECT_EQ(text(diamondPane + "oneCost"), "200");
    EXPECT_EQ(text(diamondPane + "tenCost"), "2000");
    EXPECT_FALSE(visible(lucky + "timeNum"));
}

TEST_F(Recruit, AGoldDrawAnsweredAtOnceRevealsItsHeroAtTheTwoSecondMark)
{
    tap(goldPane + "oneBtn");
    EXPECT_EQ(text(confirm + "text"), "今日第 1 次金币招募，抽一次将会消耗金币：2000");
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_MnyConvert 1"));
    EXPECT_EQ(text(goldPane + "dailyNum"), "1");
    EXPECT_EQ(text(goldPane + "oneCost"), "4000");
    EXPECT_TRUE(animating());

    wait(1.9);
    EXPECT_FALSE(tappable(lucky + "sltTab/cvtTab"));
    EXPECT_TRUE(exists(chest));
    EXPECT_EQ(cardsShown(), 0);
    wait(0.2);
    EXPECT_FALSE(exists(chest));
    EXPECT_TRUE(visible(goldPane + "openBox"));
    EXPECT_TRUE(exists(cards + "/huamulan"));
    wait(0.2);
    tap(cards + "/huamulan");
    EXPECT_FALSE(exists(cards));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(visible(goldPane + "closeBox"));
    EXPECT_TRUE(client().heroDataProxy.newHeroList.empty());
    expectSameAfterLogin();
}

TEST_F(Recruit, ALateReplyIsRevealedWhenItComesAndOneAfterFiveSecondsNever)
{
    tap(lucky + "sltTab/diamondTab");
    delay(3);
    draw(diamondPane, "oneBtn");
    wait(2.5);
    EXPECT_TRUE(exists(chest));
    EXPECT_EQ(cardsShown(), 0);
    wait(0.7);
    EXPECT_EQ(cardsShown(), 1);
    touch({0, -500});
    EXPECT_FALSE(exists(cards));

    delay(6);
    draw(diamondPane, "oneBtn");
    wait(4.9);
    EXPECT_FALSE(client().viewUtil.gameEventEnabled());
    wait(0.2);
    EXPECT_TRUE(client().viewUtil.gameEventEnabled());
    EXPECT_FALSE(exists(chest));
    EXPECT_TRUE(visible(diamondPane + "closeBox"));
    // The loading overlay covers the screen until the late reply, which is not shown.
    wait(1.5);
    EXPECT_FALSE(exists(cards));
    tap(lucky + "sltTab/goldTab");
    tap(lucky + "sltTab/diamondTab");
    // The new-hero displays wait until a later result is dismissed.
    EXPECT_TRUE(animating());

    delay(0);
    draw(diamondPane, "oneBtn");
    wait(2.1);
    EXPECT_EQ(cardsShown(), 1);
    expectSameAfterLogin();
}

TEST_F(Recruit, AnEarlierDrawsTimersLeaveTheNextDrawAlone)
{
    draw(goldPane, "oneBtn");
    wait(2.3);
    touch({0, -500});
    delay(3.5);
    draw(goldPane, "oneBtn");
    // The first draw's reply time-out falls now.
    wait(2.9);
    EXPECT_FALSE(client().viewUtil.gameEventEnabled());
    EXPECT_TRUE(exists(chest));
    wait(0.8);
    EXPECT_EQ(cardsShown(), 1);
}

TEST_F(Recruit, TenDrawsMarkEveryCardOfAHeroThatIsNewAnywhereInTheReply)
{
    tap(lucky + "sltTab/diamondTab");
    tap(diamondPane + "tenBtn");
    EXPECT_EQ(text(confirm + "text"), "抽十次将会消耗钻石：2000");
    DefaultData reply;
    reply.set_code(0);
    reply.set_msg("14037:1,11001:0,99999:1,14037:0,");
    answer(ServerID::Lucky_MnyConvert, reply);
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_MnyConvert 4"));
    wait(2.6);
    ASSERT_EQ(cardsShown(), 3);
    const std::vector<Ref<Node>> shown = find(cards)->children();
    std::vector<std::string> names;
    std::vector<bool> marked;
    for (const Ref<Node>& card : shown) {
        names.push_back(card->name());
        marked.push_back(static_cast<bool>(card->find("NewMark")));
    }
    EXPECT_THAT(names, ElementsAre("fuhao", "caogui", "fuhao"));
    EXPECT_THAT(marked, ElementsAre(true, false, true));
}

TEST_F(Recruit, ARefusedDrawSaysWhyAndEndsTheDraw)
{
    DefaultData refusal;
    refusal.set_code(105);
    answer(ServerID::Lucky_MnyConvert, refusal);
    tap(lucky + "sltTab/diamondTab");
    draw(diamondPane, "oneBtn");
    wait(0.2);
    EXPECT_THAT(messages(), Contains("血钻不足"));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(tappable(diamondPane + "oneBtn"));
    EXPECT_TRUE(visible(diamondPane + "closeBox"));
}

TEST_F(Recruit, TheClientChecksRoomAndBalanceBeforeItAsks)
{
    const std::int64_t teamId = client().playerData.GetRoleTeamId();
    server().run([teamId](standin::World& world) {
        const standin::Player player = world.player(teamId);
        player.pay(1003, player.count(1003) - 1999);
        while (player.peekTeam().heros_size() < 191)
            player.grantHero(11001);
    });
    restart();
    enter();
    wait(0.5);
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/diamondTab");
    sent();

    tap(diamondPane + "tenBtn");
    EXPECT_THAT(messages(), Contains("目前可拥有的英雄数量最多为 200 个"));
    EXPECT_FALSE(exists("CfmPanel(Clone)"));
    tap(diamondPane + "oneBtn");
    EXPECT_TRUE(exists("CfmPanel(Clone)"));
    tap(confirm + "CancelBtn");
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Recruit, ClosingTheScreenDuringADrawGivesTheInputBack)
{
    delay(1);
    draw(goldPane, "oneBtn");
    wait(0.5);
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.1);
    EXPECT_FALSE(exists(chest));
    EXPECT_FALSE(animating());
    EXPECT_TRUE(tappable(navigation + "btn05"));
    wait(3);
    EXPECT_FALSE(exists(cards));
    expectSameAfterLogin();
}

TEST_F(Recruit, TheAltarSortsByQualityButBuysByTheServersOrderEveryTime)
{
    client().viewUtil.closeView(ModuleName::LUCK, true);
    wait(0.5);
    answerOffer({{13023, 30}, {15055, 200}, {13024, 30}, {15056, 200}, {14037, 5000}});
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
        names.push_back(text(slot(i, "heroName")));
    EXPECT_THAT(names, ElementsAre("后羿", "孙武", "妇好", "花木兰", "荆轲"));
    EXPECT_FALSE(visible(slot(5, "Hero")));
    EXPECT_FALSE(visible(slot(5, "heroGet")));

    tap(slot(2, "heroGet"));
    EXPECT_THAT(messages(), Contains("时空碎片不足5000，招募失败"));
    sent();

    DefaultData success;
    success.set_code(0);
    answer(ServerID::Lucky_PropConvert, success);
    tap(slot(3, "heroGet"));
    EXPECT_EQ(text(confirm + "text"), "招募 花木兰 需要消耗 30 时空碎片，确认招募吗？");
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvert 0"));
    wait(0.1);
    EXPECT_TRUE(visible(slot(3, "heroGot")));
    EXPECT_FALSE(visible(slot(3, "heroGet")));

    // A second showing sorts the list again; the server's order must not come from the sorted one.
    tap(lucky + "sltTab/goldTab");
    tap(lucky + "sltTab/cvtTab");
    answer(ServerID::Lucky_PropConvert, success);
    tap(slot(4, "heroGet"));
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre("Lucky_PropConvert 2"));

    // A renewed, shorter offer leaves the slots beyond it empty.
    client().GetCtrl<LuckyControler>().view->updateHeroDatas(offer({{13023, 30}, {13024, 30}}));
    EXPECT_TRUE(visible(slot(1, "heroGet")));
    EXPECT_FALSE(visible(slot(2, "Hero")));
    EXPECT_FALSE(visible(slot(2, "heroGot")));
    EXPECT_FALSE(visible(slot(2, "heroGet")));
}

TEST_F(Recruit, RecruitingAtTheAltarSpendsFragmentsAndIsKeptOverALogin)
{
    tap(lucky + "sltTab/cvtTab");
    const std::int64_t fragments = client().propDataProxy.getPropNumByPropId(1061);
    const std::string cost = text(slot(0, "heroCost"));
    tap(slot(0, "heroGet"));
    tap(confirm + "OkBtn");
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("Lucky_PropConvert ")));
    wait(0.2);
    EXPECT_TRUE(visible(slot(0, "heroGot")));
    EXPECT_EQ(text(lucky + "costNum"), std::to_string(fragments - std::stoll(cost)));
    expectSameAfterLogin();
    tap(navigation + "btn05");
    waitFor(goldPane + "oneBtn");
    tap(lucky + "sltTab/cvtTab");
    EXPECT_TRUE(visible(slot(0, "heroGot")));
}

} // namespace
} // namespace annals

/*
 * Pushes a battle of 3 heroes against 30 and checks how the fight finds, animates, places and
 * replaces its figures, and how the pool hands out base figures. The battle is pushed in SetUp, so
 * each test starts with the figures already standing. Looking up a figure takes the same key parts
 * as making one, which is what the replacement test relies on.
 */
#include "Game/Common/UI/ActorCache.h"
#include "Game/Fight/Logic/Actor.h"
#include "Host/Scene/Panel.h"
#include "Journeys/BattleJourney.h"

namespace annals {
namespace {

class Figures : public BattleJourney {
protected:
    void SetUp() override
    {
        play();
        BattleData battle = battleOf(3, 30);
        // Index 1 is the second home hero, the one homeFigure(2) finds, since figures count from
        // 1. The id has to change before pushBattle hands the data over.
        battle.mutable_hometeam()->mutable_heros(1)->set_heroid(99999); // no such hero
        pushBattle(battle);
    }

    std::shared_ptr<Actor> homeFigure(int hero)
    {
        // For hero 2 and a home of 7 the last key part would be "702".
        return fight().getActorByOnlyId("0", TeamSide::Left, 0, std::to_string(home * 100 + hero));
    }
};

TEST_F(Figures, AnAnimationLoopsOrPlaysOnceAndOnlyAHitKeepsTheTint)
{
    Actor& actor = *homeFigure(1);
    const struct {
        const char* animation;
        bool loops, keepsTint;
    } cases[] = {{"idle", true, false}, {"run", true, false}, {"attack", false, false}, {"skill", false, false},
        {"hit", false, true}};
    for (const auto& [animation, loops, keepsTint] : cases) {
        // Reddened anew for each case, so a green below 1 afterwards means that playAnimation left
        // the tint alone.
        actor.showColorRed();
        actor.playAnimation(animation);
        EXPECT_EQ(actor.bodySkeleton->animation(), animation);
        EXPECT_EQ(actor.bodySkeleton->looping(), loops) << animation;
        EXPECT_EQ(actor.bodySkeleton->tint().g < 1, keepsTint) << animation;
    }
    wait(1);
    EXPECT_GT(actor.loopCount, 0);
    // "hit" must stay the last case above: a dead figure ignores playAnimation, so the "hit" it
    // was showing is still there after "attack" is asked for.
    actor.die();
    actor.playAnimation("attack");
    EXPECT_EQ(actor.bodySkeleton->animation(), "hit");
}

TEST_F(Figures, AnUnknownHeroWearsTheFallbackSkinAndLaterFiguresDrawInFront)
{
    EXPECT_EQ(homeFigure(2)->prefabName, client().global.fallbackSkinName);
    const auto first = homeFigure(1)->body->get<Panel>();
    const auto later = homeFigure(3)->body->get<Panel>();
    EXPECT_EQ(first->sortingLayer, LayerName::Actor);
    EXPECT_GT(*later->sortingOrder, *first->sortingOrder);
}

TEST_F(Figures, StandLayoutsFollowTheTeamsAndTheCastersCounts)
{
    // A team of 30 stands as 25; a count of no casters takes the layout of one.
    EXPECT_EQ(fight().GetTeamNums(), std::pair(3, 25));
    // Type 1 sizes the layout by the side's team, type 2 by the count passed in, and type 3 logs
    // two errors and gives no positions.
    EXPECT_EQ(GeneratePositions(client(), 1, TeamSide::Right).size(), 25);
    EXPECT_EQ(GeneratePositions(client(), 1, TeamSide::Left).size(), 3);
    EXPECT_EQ(GeneratePositions(client(), 2, TeamSide::Left, 0).size(), 1);
    for (int clones = 1; clones <= 25; ++clones)
        EXPECT_EQ(GeneratePositions(client(), 2, TeamSide::Left, clones).size(), clones);
    expectLogged("StandType[3] is wrong!");
    expectLogged("站位表数据异常!");
    EXPECT_TRUE(GeneratePositions(client(), 3, TeamSide::Left).empty());
}

TEST_F(Figures, AFigureMadeAgainUnderItsKeyReplacesTheFirst)
{
    // The two calls differ only in position, so both make the same key. The first figure is marked
    // dead and loses its hero, and the lookup gives the second.
    const auto first = fight().createActor("150101", TeamSide::Left, 4, "50101", Vec2{10, 10});
    const auto second = fight().createActor("150101", TeamSide::Left, 4, "50101", Vec2{20, 10});
    EXPECT_TRUE(first->dead);
    EXPECT_FALSE(first->hero);
    EXPECT_EQ(fight().getActorByOnlyId("150101", TeamSide::Left, 4, "50101"), second);
    EXPECT_EQ(second->mapId, "150101-1-4-50101");
    EXPECT_EQ(fight().getHeroIdByOnlyId(TeamSide::Left, "77"), "77");
}

TEST_F(Figures, ThePoolGivesEachBaseFigureOnce)
{
    ActorCache& cache = client().get<ActorCache>();
    EXPECT_EQ(cache.GetActorPrefab("zhaoyun")->baseName, "renma");
    // The figure stays held in pooled, so the later request for machao finds none left. Asking in
    // the other order would test something else.
    const Ref<Node> pooled = cache.GetActorObject("zhaoyun");
    ASSERT_TRUE(pooled);
    EXPECT_EQ(pooled->find("body")->get<Figure>()->skin(), "zhaoyun");
    EXPECT_FALSE(cache.GetActorObject("machao"));
    EXPECT_FALSE(cache.GetActorPrefab("nobody"));
}

} // namespace
} // namespace annals

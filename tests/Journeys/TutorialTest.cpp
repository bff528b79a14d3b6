#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Guide/Logic/GuideControler.h"
#include "support/Journey.h"

namespace annals {
namespace {

using Tutorial = Journey;

const std::string overlay = "GuideMain(Clone)/Container";
const std::string lifted = overlay + "/goContainer";
const std::string fbScreen = "FBMain(Clone)/";

/// Plays as a newcomer who only does what the tutorial shows: the lifted control, else the overlay, else, while
/// the tutorial waits, the dungeon's buttons and the battle's result screens.
class Bot {
public:
    explicit Bot(Journey& journey)
        : game(journey)
    {
    }

    int saved() const { return game.client().playerData.getMyGuideStep(); }

    GuideView* view() const { return game.client().GetCtrl<GuideControler>().view; }

    /// One tap, or nothing when there is nothing to tap; false when nothing could be done.
    bool step()
    {
        if (game.visible(overlay)) {
            // A control whose screen closed under it stays behind, hidden.
            for (const Ref<Node>& control : game.find(lifted)->children()) {
                const std::string path = lifted + "/" + control->name();
                if (control->activeSelf() && game.tappable(path)) {
                    game.tap(path);
                    return true;
                }
            }
            game.tap(overlay);
            return true;
        }
        for (const std::string& path :
            {std::string("FightVictoryMain(Clone)/FightOverAwards(Clone)/Mode/Center/Panel/BtnGain"),
                std::string("FightVictoryMain(Clone)/FightOverAwards2(Clone)/Mode/Center/Panel/BtnGain"),
                std::string("FightVictoryMain(Clone)/ShadeView/Panel/Collider"),
                std::string("FightFailureMain(Clone)/ShadeView/Panel/Collider"),
                fbScreen + "FightMsgBox/Panel/BtnFight", fbScreen + "Mode/Center/Panel/FightBtn"})
            if (game.tappable(path)) {
                game.tap(path);
                return true;
            }
        return false;
    }

    /// Plays until the saved step reaches a value or nothing moves for a while; answers the step reached.
    int playTo(int goal, double patience = 60)
    {
        double idle = 0;
        int last = saved();
        while (saved() < goal && idle < patience) {
            step();
            game.wait(0.3);
            if (saved() != last) {
                last = saved();
                idle = 0;
            } else {
                idle += 0.3;
            }
        }
        return saved();
    }

    Journey& game;
};

TEST_F(Tutorial, ANewcomerFollowsTheHandThroughTheFirstFight)
{
    play(Preset::New);
    Bot bot(*this);
    EXPECT_EQ(bot.saved(), 10);
    EXPECT_EQ(text(overlay + "/TalkPanel/guideWord"), GuideConst::GuideWordInfo("const_0"));
    EXPECT_TRUE(visible(overlay + "/NPCPanel"));
    EXPECT_FALSE(visible(overlay + "/handPanel"));

    EXPECT_GE(bot.playTo(89), 89) << "stopped at " << bot.view()->current()->second->bStep << ", "
                                  << bot.view()->current()->second->sStep << " looking for " << bot.view()->shownPath();
}

} // namespace
} // namespace annals

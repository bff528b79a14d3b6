#include "Game/Common/Client.h"
#include "Host/Widgets/Label.h"
#include "Records/Team.pb.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Core/World.h"
#include "StandIn/Server.h"
#include "support/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace annals {
namespace {

using NameFit = Journey;

/// As long as role creation lets a name be.
constexpr auto longestName = "欧阳长风欧阳长风欧阳长风";
constexpr int longestLength = 12;
constexpr float leastSize = 20;

/// How far apart two lines of text are, in their characters' size.
constexpr float lineSpacing = 1.3F;

/// The size of square characters set in this area on as many lines as agree best with its width and height.
float characterSize(Vec2 written, int characters)
{
    float best = 0;
    float closest = written.x;
    for (int lines = 1; lines <= characters; ++lines) {
        const float byHeight = written.y / (1 + lineSpacing * static_cast<float>(lines - 1));
        const float byWidth = written.x / static_cast<float>((characters + lines - 1) / lines);
        if (std::abs(byHeight - byWidth) < closest) {
            closest = std::abs(byHeight - byWidth);
            best = std::min(byHeight, byWidth);
        }
    }
    return best;
}

/// Where the role's name shows, and how the screen is reached.
struct NamePlace {
    std::string label;
    ModuleName screen;
    std::vector<std::string> taps;
};

TEST_F(NameFit, TheLongestRoleNameStaysReadableWhereverItShows)
{
    const std::string growth = "HeroUpgradeMain(Clone)/Mode/";
    const NamePlace places[] = {
        {"MainMain(Clone)/Mode/Top/Panel/RoleName", ModuleName::MAIN, {}},
        {"FightCampMain(Clone)/Mode/Bottom/Panel/HeroInfo/HeroName", ModuleName::FC, {}},
        {growth + "Center/ScrollView/Panel1/Grid/BarHeroUpgrade(Clone)[0]/Name", ModuleName::HU, {}},
        {growth + "Center/ScrollView/Panel2/Grid/BarHeroIntensify(Clone)[0]/Name", ModuleName::HU,
            {growth + "Top/Intensify"}},
    };

    play();
    server().run([](standin::World& world) { world.playerNamed("青史客")->team().set_teamname(longestName); });
    restart();
    enter();
    for (const NamePlace& place : places) {
        SCOPED_TRACE(place.label);
        open(place.screen);
        wait(0.2);
        for (const std::string& button : place.taps)
            tap(button);
        wait(0.2);
        ASSERT_EQ(text(place.label), longestName);
        // Its characters, on however many lines, are no smaller than the least size of text.
        const Vec2 written = find(place.label)->require<Label>()->textSize();
        EXPECT_GE(characterSize(written, longestLength), leastSize - 0.5F)
            << fmt::format("{} x {}", written.x, written.y);
    }
    EXPECT_THAT(errors(), IsEmpty());
}

} // namespace
} // namespace annals

#include "support/Monkey.h"
#include "App/Application.h"
#include "support/Journey.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

namespace annals {
namespace {

/// The long runs are these variables, set by hand: ANNALS_MONKEY_SEED, ANNALS_MONKEY_ACTIONS, ANNALS_HOSTILE_MESSAGES;
/// ANNALS_MONKEY_SHOT names a picture of the screen on which a run got stuck.
long fromEnvironment(const char* name, long usual)
{
    const char* value = std::getenv(name);
    return value ? std::atol(value) : usual;
}

std::uint64_t seed()
{
    return std::uint64_t(fromEnvironment("ANNALS_MONKEY_SEED", 1));
}

constexpr std::string_view everyLogin = "注册游戏内proto";
constexpr long stretch = 250; // actions between two walks home

class Monkeys : public Journey, public testing::WithParamInterface<Preset> {
protected:
    /// Plays, walks home now and then, and fails with the seed and the last actions.
    void run(
        Monkey& monkey, const std::function<bool()>& done, const std::function<void()>& now = [] {})
    {
        try {
            while (!done()) {
                monkey.play(stretch);
                now();
                monkey.goHome();
            }
        } catch (const std::exception& failure) {
            if (const char* file = std::getenv("ANNALS_MONKEY_SHOT"))
                shot(file);
            FAIL() << failure.what() << "\n" << monkey.story();
        }
    }

    /// With ANNALS_MONKEY_VERBOSE, what the client logged and where the run went.
    static void tell(const Monkey& monkey)
    {
        if (!std::getenv("ANNALS_MONKEY_VERBOSE"))
            return;
        for (const auto& [line, count] : monkey.errors())
            std::cout << count << " x " << line.substr(0, line.find('\n')) << "\n";
        for (const auto& [module, actions] : monkey.reached())
            std::cout << "open for " << actions << " actions: " << module << "\n";
        for (const auto& [kind, count] : monkey.kinds())
            std::cout << count << " actions of the kind: " << kind << "\n";
    }

    /// Lines that are not among the expected ones, with their counts.
    static std::vector<std::string> unexpected(const Monkey& monkey, std::vector<std::string_view> expected)
    {
        std::vector<std::string> lines;
        for (const auto& [line, count] : monkey.errors())
            if (std::ranges::none_of(
                    expected, [&](std::string_view part) { return line.find(part) != std::string::npos; }))
                lines.push_back(fmt::format("{} x{}, first after {}", line, count, monkey.firstSeen(line)));
        return lines;
    }
};

TEST_P(Monkeys, RandomPlayAlwaysLeavesAWayHome)
{
    play(GetParam());
    Monkey monkey(*this, seed());
    const long actions = fromEnvironment("ANNALS_MONKEY_ACTIONS", 1200);
    long played = 0;
    run(monkey, [&] { return (played += stretch) > actions + stretch; });
    // A push played again brings a hero twice, which the client refuses and logs; random taps close what the
    // tutorial was about to point at, and it says so before it lets the next tap go on.
    EXPECT_THAT(unexpected(monkey, {everyLogin, "is owned already", "The tutorial found nothing at"}), IsEmpty())
        << monkey.story();
    tell(monkey);
}

TEST_P(Monkeys, AHostileServerNeitherCrashesNorHangsTheGame)
{
    play(GetParam());
    Monkey monkey(*this, seed());
    monkey.pushEverything(); // with no screen open but the home screen
    monkey.turnHostile(0.4);
    const long messages = fromEnvironment("ANNALS_HOSTILE_MESSAGES", 1500);
    run(
        monkey, [&] { return monkey.spoiled() >= messages; }, [&] { monkey.pushEverything(); });
    // What the client logs of the nonsense is its business; what counts is that it goes on. For a long run by hand,
    // ANNALS_MONKEY_VERBOSE lists it.
    tell(monkey);
}

using GoingHome = Journey;

/// Home is the home screen with nothing over it: a dialog on it, or the heroes of a draw that nothing names the way
/// out of, is closed first.
TEST_F(GoingHome, ClosesWhatCoversTheHomeScreen)
{
    play(Preset::Veteran);
    Monkey monkey(*this, seed());
    tap("MainMain(Clone)/Mode/Top/Panel/Setting");
    waitFor(ModuleName::SETTING);
    monkey.goHome();
    EXPECT_FALSE(isOpen(ModuleName::SETTING));

    tap("ComMain(Clone)/Bottom/Panel2/Grid/btn05");
    waitFor("LuckyMain(Clone)/Mode/Top/Panel/goldPanel/oneBtn");
    tap("LuckyMain(Clone)/Mode/Top/Panel/goldPanel/oneBtn");
    tap("CfmPanel(Clone)/MainPanel/OkBtn");
    waitFor("LuckyHeroes/Grid", 5);
    wait(1);
    monkey.goHome();
    EXPECT_FALSE(exists("LuckyHeroes"));
    EXPECT_TRUE(application().atHome());
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::Values(Preset::New, Preset::Veteran, Preset::War),
    [](const testing::TestParamInfo<Preset>& info) { return std::string(nameOf(info.param)); });

} // namespace
} // namespace annals

// A frame of the largest battle: 25 figures against 25, in the middle of a skill of five heroes.

#include "App/Application.h"
#include "Bench/Figures.h"
#include "Bench/Floor.h"
#include "Host/Platform/Offscreen.h"
#include "Records/Battle.pb.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

namespace annals {

namespace {

constexpr std::int64_t home = 501;
constexpr std::int64_t away = 502;
/// The joint attack of five heroes, who are the first five of the home team.
constexpr int jointAttack = 170007;
// Used in this order for the first five home figures, whose ids are 50101 to 50105.
constexpr int fivePartners[] = {16077, 14049, 15065, 14051, 14050};
constexpr int plainAttack = 100001;

} // namespace

// Builds two teams of 25 and 60 rounds of two reports each, first the joint attack from home, then
// a plain one from away.
BattleData largestBattle()
{
    BattleData battle;
    for (auto [team, id] : {std::pair{battle.mutable_hometeam(), home}, {battle.mutable_awayteam(), away}}) {
        team->set_teamid(id);
        team->set_teamname(id == home ? "青史客" : "智伯索地");
        team->mutable_teamability()->set_power(1'000'000);
        for (int hero = 0; hero < 25; ++hero) {
            BattleHeroData& added = *team->add_heros();
            // Team id and position make the id: 501 * 100 + 0 + 1 is 50101, and the last of the
            // away team is 50225. The lists in the reports below name figures by these ids and
            // must change with them.
            added.set_id(id * 100 + hero + 1);
            // The others repeat ten heroes: position 5 gets 20006, position 10 gets 20001 again.
            added.set_heroid(id == home && hero < 5 ? fivePartners[hero] : 20001 + hero % 10);
        }
    }
    for (int round = 1; round <= 60; ++round) {
        BattleReportData& joint = *battle.add_reports();
        joint.set_round(round);
        joint.set_teamid(home);
        joint.set_skillid(jointAttack);
        joint.set_heroreqid("50101,50102,50103,50104,50105");
        joint.set_damage(1000);
        BattleReportData& answer = *battle.add_reports();
        answer.set_round(round);
        answer.set_teamid(away);
        answer.set_skillid(plainAttack);
        answer.set_heroreqid("50201,50202,50203,50204,50205");
        answer.set_damage(800);
    }
    return battle;
}

namespace {

/// A client in the battle, at the moment the clones strike and the blows land on every enemy.
class Battlefield {
public:
    Battlefield()
    {
        Options options;
        options.preset = standin::Preset::Veteran;
        driver.launch(options);
        driver.enter();
        driver.push(ServerID::PKFight, largestBattle());
        // Reaches the moment named above, so it depends on the timing of the skill and of the
        // battle's opening.
        driver.wait(3.1);
    }

    void step() { driver.application().step(Driver::frameLength); }
    void draw() { driver.screen().drawFrame(driver.application().draw()); }

    Driver driver;
};

void BattleFrame(benchmark::State& state)
{
    // Built before the loop, so that launching and entering are not timed.
    Battlefield field;
    for ([[maybe_unused]] auto iteration : state) {
        field.step();
        // Keeps the compiler from dropping a drawing whose result is not used.
        benchmark::DoNotOptimize(field.driver.application().draw());
    }
}
// A fixed count, so that both benchmarks step through the same number of frames.
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

void BattleFrameDrawn(benchmark::State& state)
{
    Battlefield field;
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        field.step();
        field.draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The mean time of a frame as a multiple of floorSeconds(): 600 frames in 3 s are 0.005 s
    // each, and with a floor of 0.001 s that gives 5.
    state.counters["floors"] = seconds / static_cast<double>(state.iterations()) / floorSeconds();
}
BENCHMARK(BattleFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace annals

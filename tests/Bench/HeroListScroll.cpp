#include "Bench/Floor.h"
#include "Game/Common/Client.h"
#include "Game/Common/Data/TeamData.h"
#include "Records/Team.pb.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace annals {
namespace {

/// Scrolls the owned heroes screen of a player with so many heroes, drawing every frame. The recycling grid should
/// make a long list cost about what a short one does.
void HeroListScroll(benchmark::State& state)
{
    Driver driver;
    Options options;
    options.preset = standin::Preset::Veteran;
    options.size = PixelSize{640, 1136};
    driver.launch(options);
    driver.enter();

    auto& heroes = *driver.client().teamData.team().mutable_heros();
    const HeroData pattern = heroes.Get(heroes.size() - 1);
    for (std::int64_t id = 1; heroes.size() < state.range(0); ++id) {
        HeroData& copy = *heroes.Add();
        copy = pattern;
        copy.set_id(5'000'000 + id);
    }
    driver.open(ModuleName::MH);
    driver.wait(0.5);
    const std::string list = "MyHeroMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView";

    int frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for ([[maybe_unused]] auto iteration : state) {
        // Down a little and back up, which both lists have room for, so that rows keep coming into view.
        driver.wheel(list, {0, (frame++ / 6) % 2 == 0 ? -1.f : 1.f});
        driver.screen();
    }
    const double perFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
    state.counters["floors"] = perFrame / floorSeconds();
}
BENCHMARK(HeroListScroll)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(240);

} // namespace
} // namespace annals

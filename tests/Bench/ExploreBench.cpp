#include "Bench/Floor.h"
#include "Game/Explore/Logic/ExploreControler.h"
#include "Host/Host.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace annals {
namespace {

constexpr std::string_view map = "ExploreMain(Clone)/MapContainer";
constexpr std::string_view grid = "ExploreMain(Clone)/MapContainer/Grid";

/// The exploration map of a veteran, without drawing: what the game and the host do in a frame.
class MapOnScreen {
public:
    MapOnScreen()
    {
        Options options;
        options.preset = standin::Preset::Veteran;
        driver_.launch(options);
        driver_.enter();
        driver_.open(ModuleName::EXPLORE);
        driver_.wait(1);
        units = driver_.find(grid)->childCount();
    }

    /// Seconds of one frame, as the finger drags along a path that sweeps the whole map.
    double dragFrame(int frame)
    {
        if (frame % sweep == 0)
            driver_.press(map);
        // Right and up for a while, then back, so that every unit comes into view and leaves it.
        const float way = frame / sweep % 2 == 0 ? -1.f : 1.f;
        const auto start = std::chrono::steady_clock::now();
        driver_.move({way * 60, way * 80});
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (frame % sweep == sweep - 1)
            driver_.release();
        const Vec2 at = driver_.find(map)->position();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        return seconds;
    }

    double idleFrame()
    {
        const auto start = std::chrono::steady_clock::now();
        driver_.wait();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int unitsNow() const { return driver_.find(grid)->childCount(); }
    std::size_t panels() const
    {
        return driver_.client().GetCtrl<ExploreControler>().view->mapUnitMgr.muInMemoryList.size();
    }

    int units = 0;
    /// How far the map travelled, to see that the drag reached both ends.
    float lowest = 1e9f;
    float highest = -1e9f;

private:
    static constexpr int sweep = 45;
    Driver driver_;
};

void ExploreDrag(benchmark::State& state)
{
    MapOnScreen screen;
    double idle = 0;
    for (int frame = 0; frame < 60; ++frame)
        idle += screen.idleFrame();
    idle /= 60;

    int frame = 0;
    double dragged = 0;
    for ([[maybe_unused]] auto iteration : state)
        dragged += screen.dragFrame(frame++);
    dragged /= std::max(frame, 1);
    state.counters["idle_ms"] = idle * 1000;
    state.counters["drag_ms"] = dragged * 1000;
    state.counters["own_work_ms"] = (dragged - idle) * 1000;
    state.counters["floor_ms"] = floorSeconds() * 1000;
    state.counters["new_units"] = screen.unitsNow() - screen.units;
    state.counters["travel_px"] = screen.highest - screen.lowest;
    state.counters["unit_panels"] = static_cast<double>(screen.panels());
}
BENCHMARK(ExploreDrag)->Unit(benchmark::kMillisecond)->Iterations(900);

} // namespace
} // namespace annals

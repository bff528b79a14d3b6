// The figures that the game promises, each measured against the floor of the same run: start-up, the work and the
// length of a frame on every screen and in the largest battle, opening a screen, memory, and what is not redrawn.
// Each benchmark runs once; its counters are the figures, and the table of screens goes to the standard error.

#include "Bench/Figures.h"
#include "App/Application.h"
#include "Bench/Floor.h"
#include "Game/Common/Client.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Host/Platform/Font.h"
#include "Host/Platform/Offscreen.h"
#include "Records/Battle.pb.h"
#include "support/Driver.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>

namespace annals {

namespace {

using Clock = std::chrono::steady_clock;
constexpr PixelSize pixels{640, 1136};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The steady clock is the system's monotonic one, which two processes share.
long long monotonicNanos()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// What a child reports: the moment it got there, its memory, and its memory once the allocator has given back
/// what it keeps free.
void report()
{
    const long long now = monotonicNanos();
    const double resident = residentMiB();
    malloc_trim(0);
    std::printf("%lld %.2f %.2f\n", now, resident, residentMiB());
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.) / double(values.size());
}

// The children.

/// The game, from nothing to its title screen drawn: the login of a first run.
int titleChild()
{
    Driver driver;
    Options options;
    options.size = pixels;
    driver.launch(options);
    driver.screen();
    report();
    return driver.isOpen(ModuleName::LOGIN) || driver.isOpen(ModuleName::ENTER) ? 0 : 2;
}

/// The modules that a player can have on the screen, once at home.
std::vector<ModuleName> screens(const Client& client)
{
    std::vector<ModuleName> found;
    for (int index = 0; index < moduleCount; ++index) {
        const auto module = static_cast<ModuleName>(index);
        if (client.moduleManager.GetCtrl(module) && module != ModuleName::ENGINE && module != ModuleName::LOGIN
            && module != ModuleName::REG && module != ModuleName::ENTER && module != ModuleName::SR
            && module != ModuleName::COM && module != ModuleName::LOAD)
            found.push_back(module);
    }
    return found;
}

/// A veteran at home, stepped and drawn frame by frame as the window would.
class Player {
public:
    Player()
    {
        Options options;
        options.preset = standin::Preset::Veteran;
        options.size = pixels;
        driver.launch(options);
        driver.enter();
        frames(30);
    }

    Application& application() { return driver.application(); }
    const ViewManager& views() { return driver.client().viewManager; }

    struct Frame {
        double own = 0;   ///< stepping and making the display list
        double whole = 0; ///< and drawing it
        bool drawn = false;
        bool changed = false;
    };

    Frame frame()
    {
        Frame frame;
        const auto start = Clock::now();
        application().step(Driver::frameLength);
        const DisplayList& list = application().draw();
        frame.own = secondsSince(start);
        frame.changed = list != last_;
        frame.drawn = screen_.drawFrame(list);
        frame.whole = secondsSince(start);
        last_ = list;
        return frame;
    }

    void frames(int count)
    {
        for (int index = 0; index < count; ++index)
            frame();
    }

    /// Seconds until the module is open, nothing loads and the frame after is drawn; negative if it never opens.
    double open(ModuleName module)
    {
        const auto start = Clock::now();
        application().open(module);
        for (int frame = 0; frame < 180; ++frame) {
            this->frame();
            if (!views().changeing && views().isExistView(module)) {
                this->frame();
                return secondsSince(start);
            }
        }
        return -1;
    }

    /// Closes whatever is open over the home screen.
    void home()
    {
        for (const ModuleName module : std::vector(views().viewQueue))
            if (module != ModuleName::MAIN && module != ModuleName::COM)
                driver.client().viewUtil.closeView(module);
        if (!views().isExistView(ModuleName::MAIN))
            open(ModuleName::MAIN);
        frames(2);
    }

    void battle()
    {
        driver.push(ServerID::PKFight, largestBattle());
        for (int frame = 0; frame < 180 && !views().isExistView(ModuleName::FIGHT); ++frame)
            this->frame();
    }

    int rasterised() const { return screen_.rasterised(); }

    Driver driver;

private:
    Log log_;
    Font font_;
    Offscreen screen_{font_, log_, Vec2{640, 1136}, pixels};
    DisplayList last_;
};

/// The game at home, then every screen, then many more opens and battles; its memory after each. The visit of every
/// screen ends with a battle, since its screen is one of them only when a battle fills it.
int memoryChild()
{
    Player player;
    const std::vector<ModuleName> all = screens(player.driver.client());
    for (const ModuleName module : all) {
        player.open(module);
        player.frames(30);
        player.home();
    }
    player.battle();
    player.frames(60);
    player.home();
    report();
    for (int open = 0; open < 1000; ++open) {
        player.open(all[std::size_t(open) % all.size()]);
        player.frames(5);
        player.home();
    }
    report();
    for (int battle = 0; battle < 100; ++battle) {
        player.battle();
        player.frames(60);
        player.home();
    }
    player.frames(30);
    report();
    return 0;
}

struct Reported {
    double seconds = 0; ///< from before the child was started
    double mebibytes = 0;
    double inUse = 0; ///< once the allocator has given back what it keeps free
};

/// Starts a program beside this one, and reads what it reports.
std::vector<Reported> runBeside(std::string_view name, std::string argument = {})
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
    std::vector<char*> arguments{const_cast<char*>(program.c_str())};
    if (!argument.empty())
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const long long started = monotonicNanos();
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed)
        throw std::runtime_error(fmt::format("Cannot start {}", program));
    std::string output;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(read));
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{} {} failed", name, argument));
    std::vector<Reported> reports;
    std::istringstream lines(output);
    long long at = 0;
    double mebibytes = 0;
    double inUse = 0;
    while (lines >> at >> mebibytes >> inUse)
        reports.push_back({double(at - started) / 1e9, mebibytes, inUse});
    return reports;
}

/// Starts this program again as one of the children.
std::vector<Reported> runAsChild(std::string_view name)
{
    return runBeside("annals-bench", fmt::format("--child={}", name));
}

// The figures.

/// Process start to the title screen drawn, against bare SDL's first frame with a line of text; medians of five.
void Startup(benchmark::State& state)
{
    constexpr int runs = 5;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> floorTimes, floorMemory, titleTimes, titleMemory;
        for (int run = 0; run < runs; ++run) {
            const Reported bare = runBeside("annals-floor").at(0);
            const Reported title = runAsChild("title").at(0);
            floorTimes.push_back(bare.seconds);
            floorMemory.push_back(bare.mebibytes);
            titleTimes.push_back(title.seconds);
            titleMemory.push_back(title.mebibytes);
        }
        const double floor = percentile(floorTimes, 0.5);
        const double title = percentile(titleTimes, 0.5);
        state.counters["floor_ms"] = floor * 1000;
        state.counters["floor_MiB"] = percentile(floorMemory, 0.5);
        state.counters["title_ms"] = title * 1000;
        state.counters["title_MiB"] = percentile(titleMemory, 0.5);
        state.counters["title_floors"] = title / floor; // at most 4
    }
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Every screen opened in turn: the first opening and the next, then two seconds on it.
void Screens(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Player player;
        const double floor = floorSeconds();
        double worstOwn = 0, worstP99 = 0, worstFirst = 0, worstAgain = 0;
        int unopened = 0, stillRedrawn = 0, stillScreens = 0;
        fmt::print(stderr, "{:<14} {:>9} {:>9} {:>9} {:>9} {:>7} {:>7}\n", "screen", "first ms", "again ms", "own ms",
            "p99 ms", "drawn", "again rasterised");
        for (const ModuleName module : screens(player.driver.client())) {
            const double first = player.open(module);
            if (first < 0) {
                fmt::print(stderr, "{:<14} did not open\n", nameOf(module));
                ++unopened;
                player.home();
                continue;
            }
            player.frames(60);
            std::vector<double> own, whole;
            int drawn = 0, redrawnUnchanged = 0;
            for (int frame = 0; frame < 120; ++frame) {
                const Player::Frame measured = player.frame();
                own.push_back(measured.own);
                whole.push_back(measured.whole);
                drawn += measured.drawn;
                redrawnUnchanged += measured.drawn && !measured.changed;
            }
            stillScreens += drawn == 0;
            stillRedrawn += redrawnUnchanged;
            if (module != ModuleName::MAIN)
                player.home();
            const int rasterisedBefore = player.rasterised();
            const double again = player.open(module);
            const int rasterisedAgain = player.rasterised() - rasterisedBefore;
            fmt::print(stderr, "{:<14} {:>9.2f} {:>9.2f} {:>9.3f} {:>9.2f} {:>7} {:>7}\n", nameOf(module), first * 1000,
                again * 1000, mean(own) * 1000, percentile(whole, 0.99) * 1000, drawn, rasterisedAgain);
            worstOwn = std::max(worstOwn, mean(own));
            worstP99 = std::max(worstP99, percentile(whole, 0.99));
            worstFirst = std::max(worstFirst, first);
            worstAgain = std::max(worstAgain, again);
            player.home();
        }
        state.counters["floor_ms"] = floor * 1000;
        state.counters["own_ms"] = worstOwn * 1000;          // at most 0.5
        state.counters["p99_floors"] = worstP99 / floor;     // at most 3
        state.counters["first_open_ms"] = worstFirst * 1000; // at most 50
        state.counters["again_open_ms"] = worstAgain * 1000; // at most 8
        state.counters["unopened"] = unopened;               // none
        state.counters["still_screens"] = stillScreens;      // not drawn at all while unchanged
        state.counters["redrawn_unchanged"] = stillRedrawn;  // none
    }
}
BENCHMARK(Screens)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The 25 against 25 battle, ten seconds of it from the moment the clones strike.
void Battle(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Player player;
        player.battle();
        player.frames(int(3.1 / Driver::frameLength));
        std::vector<double> own, whole;
        const int rasterisedBefore = player.rasterised();
        for (int frame = 0; frame < 600; ++frame) {
            const Player::Frame measured = player.frame();
            own.push_back(measured.own);
            whole.push_back(measured.whole);
        }
        state.counters["floor_ms"] = floorSeconds() * 1000;
        state.counters["own_ms"] = mean(own) * 1000;                             // at most 1
        state.counters["p99_floors"] = percentile(whole, 0.99) / floorSeconds(); // at most 5
        state.counters["median_floors"] = percentile(whole, 0.5) / floorSeconds();
        state.counters["rasterised"] = player.rasterised() - rasterisedBefore;
    }
}
BENCHMARK(Battle)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Memory after every screen, and what 1,000 more opens and 100 battles add, in a process of its own.
void Memory(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<Reported> reports = runAsChild("memory");
        state.counters["visited_MiB"] = reports.at(0).mebibytes;                          // at most 100
        state.counters["growth_MiB"] = reports.at(2).mebibytes - reports.at(0).mebibytes; // under 2
        state.counters["visited_in_use_MiB"] = reports.at(0).inUse;
        state.counters["growth_in_use_MiB"] = reports.at(2).inUse - reports.at(0).inUse;
        state.counters["opens_in_use_MiB"] = reports.at(1).inUse - reports.at(0).inUse;
    }
}
BENCHMARK(Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int runChild(std::string_view name)
try {
    if (name == "title")
        return titleChild();
    if (name == "memory")
        return memoryChild();
    fmt::print(stderr, "No child {}\n", name);
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

} // namespace annals

#include "StandIn/Core/Accounts.h"
#include "StandIn/Server.h"
#include "StandIn/SocketFront.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <ctime>
#include <random>

namespace {

using namespace annals::standin;
namespace fs = std::filesystem;

fs::path defaultDataDir()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "annals-standin";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/annals-standin";
}

// The assets are looked for beside the executable, whatever the working folder. The start time is
// turned from seconds into milliseconds, while the offset stays in seconds east of UTC, such as
// 28800 for UTC+8.
Options defaultOptions()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {
        .assetsDir = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
        .dataDir = defaultDataDir(),
        .seed = std::random_device()(),
        .startTime = now * std::int64_t{1000},
        .utcOffset = static_cast<int>(local.tm_gmtoff),
    };
}

void serveUntilStopped(const Options& options, int gamePort, int httpPort)
{
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    Accounts::hashInProcesses();

    Server server(options);
    const SocketFront front(server, gamePort, httpPort);
    // The ports are asked of the front, as a requested 0 leaves the choice to it.
    fmt::print("listening on 127.0.0.1: game port {}, http port {}\n", front.gamePort(), front.httpPort());
    // Output to a pipe is held back in a buffer, so without this a program waiting for the line
    // would not see it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}

} // namespace

int main(int argc, char** argv)
try {
    Options options = defaultOptions();
    int gamePort = 8038;
    int httpPort = 8080;
    std::string preset = "new";

    CLI::App app(
        "The stand-in server of Annals: game server, server list and accounts, on 127.0.0.1.", "annals-standin");
    app.option_defaults()->always_capture_default();
    app.add_option("--game-port", gamePort, "Port of the game server; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--http-port", httpPort, "Port of the server list and accounts; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--preset", preset, "What a first-time player finds")
        ->check(CLI::IsMember({"new", "veteran", "war"}));
    app.add_option("--data-dir", options.dataDir, "Folder of the saves");
    app.add_option("--assets", options.assetsDir, "Folder of the game's assets");
    // The default text stands in for the captured number, which would differ at each call for
    // help.
    app.add_option("--seed", options.seed, "Seed of all chance")->default_str("random");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("annals-standin: {}\n", error.what()); });
    // Returns from main() both for a bad argument and for a call for help.
    CLI11_PARSE(app, argc, argv);

    // A name that the check above lets through but presetNamed() does not know would throw here,
    // so the two must agree.
    options.preset = presetNamed(preset).value();
    serveUntilStopped(options, gamePort, httpPort);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "annals-standin: {}\n", error.what());
    return 1;
}

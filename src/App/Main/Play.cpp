/*
 * Runs the game in a window, filling in a data folder and a seed where the user gave none, then
 * polling input, stepping and presenting in a loop until the window or the game asks to stop. An
 * exception on the way ends in main(), which prints it and returns 1.
 */
#include "App/Application.h"
#include "Host/Host.h"
#include "Host/Platform/Font.h"
#include "Host/Platform/Speakers.h"
#include "Host/Platform/Window.h"

#include <chrono>
#include <random>

namespace {

using namespace annals;

std::filesystem::path userDataDir()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "annals";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/annals";
}

void run(Application& application, Window& window)
{
    using Time = std::chrono::steady_clock;
    Time::time_point last = Time::now();
    while (!application.host().quitRequested) {
        const Window::Events events = window.poll(application.host().scene.input);
        if (events.quit)
            return;
        if (events.returned)
            application.resume();

        // Each step gets the whole time since the one before, waiting included. A steady clock
        // keeps a change of the system's time out of it.
        const Time::time_point now = Time::now();
        application.step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // A hidden window skips only the drawing; the game itself goes on.
        if (window.visible())
            window.present(application.draw());
        window.waitForNextFrame();
    }
}

void play(Options options)
{
    if (options.dataDir.empty())
        options.dataDir = userDataDir();
    if (!options.seed)
        options.seed = std::random_device()();

    // The application refers to the log, font and speakers, so it is made last and destroyed
    // first.
    Log log;
    log.printToConsole();
    Font font;
    Window window(font, log, "青史 Annals", options.screenSize(), options.size);
    Speakers speakers;
    Application application(options,
        {.log = log,
            .typeface = font,
            .audio = &speakers,
            .startMillis = systemMillis(),
            .utcOffset = systemUtcOffset()});
    run(application, window);
}

} // namespace

int main(int argc, char** argv)
try {
    if (const std::optional<Options> options = Options::parse(Program::Game, argc, argv))
        play(*options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "annals: {}\n", error.what());
    return 1;
}

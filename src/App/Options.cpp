/*
 * Turns the command line, and a file given with --config, into an Options value. describe() binds
 * the options to one object by reference, so that parsing writes straight into it. Texts that need
 * converting go through addParsed(), which throws an error naming the option when the conversion
 * yields nothing. Flags take a path of their own through Options::set(), one assignment at a time.
 */
#include "App/Options.h"

#include "Host/Platform/Viewport.h"
#include "Host/Services/Files.h"
#include "Tables/Numeral.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace annals {

namespace {

// A size of 99x99 reads: --size: "99x99" is not a size from 160x160 to 8192x8192.
[[noreturn]] void reject(std::string_view option, std::string_view value, std::string_view expected)
{
    throw std::runtime_error(fmt::format("{}: \"{}\" is not {}", option, value, expected));
}

std::optional<PixelSize> parseSize(std::string_view text)
{
    constexpr int smallest = 160;
    constexpr int largest = 8192;
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    // A side that is no number becomes 0 and so fails the lower bound below. "640x1136" passes,
    // while "100x200" fails because its smaller side is under 160.
    const int width = parseNumeral<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumeral<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < smallest || std::max(width, height) > largest)
        return std::nullopt;
    return PixelSize{width, height};
}

// Only the scheme is looked at, in lower case; the rest passes as written.
std::optional<std::string> parseUrl(const std::string& text)
{
    return text.starts_with("http://") || text.starts_with("https://") ? std::optional(text) : std::nullopt;
}

/// Adds an option whose text `parse` turns into an optional value, which `use` then gets.
template <class Parse, class Use>
void addParsed(
    CLI::App& app, const char* name, const char* form, const char* help, const char* expected, Parse parse, Use use)
{
    // Captures by copy, because CLI11 calls this during the parse, when addParsed() and describe()
    // have returned.
    const auto take = [=](const std::string& text) {
        const auto value = parse(text);
        if (!value)
            reject(name, text, expected);
        use(*value);
    };
    app.add_option_function<std::string>(name, take, help)->type_name(form);
}

void describe(CLI::App& app, Program program, Options& options)
{
    // Holds only for options added after it, so it must come first. A repeated option then keeps
    // its last value instead of being an error.
    app.option_defaults()->take_last();
    addParsed(app, "--preset", "NAME", "The save to play: new (the default), veteran or war", "new, veteran or war",
        standin::presetNamed, [&](standin::Preset preset) { options.preset = preset; });
    app.add_option("--data-dir", options.dataDir, "The folder of preferences and saves")->type_name("DIR");
    app.add_option("--assets", options.assetDir, "The folder of the game's assets")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    addParsed(app, "--size", "WxH", "The window or picture, in pixels", "a size from 160x160 to 8192x8192", parseSize,
        [&](PixelSize size) { options.size = size; });
    addParsed(app, "--seed", "N", "The seed of all chance", "a whole number from 0 up", parseNumeral<std::uint64_t>,
        [&](std::uint64_t seed) { options.seed = seed; });
    addParsed(app, "--server", "URL", "The server list and account host, in place of the embedded stand-in",
        "an http:// or https:// address", parseUrl, [&](const std::string& url) {
            // Both are needed: the flags learn the address, and Application::connect() picks the
            // network transports only when no server is embedded.
            options.flags.useServer(url);
            options.embedsServer = false;
        });
    app.add_option("--game-port", options.flags.gamePort, "The game server's port")
        ->type_name("N")
        ->check(CLI::Range(1, 65535).description(""));
    const auto setAll = [&](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments)
            options.set(assignment);
    };
    // Takes every occurrence, unlike the other options, so that several flags can be set in one
    // run; they are applied in the order given.
    app.add_option_function<std::vector<std::string>>("--set", setAll, "Sets a flag, such as showFrameRate=true")
        ->type_name("FLAG=VALUE")
        ->take_all();
    addParsed(app, "--open", "MODULE", "A module to open once the home screen shows", "a module", moduleNamed,
        [&](ModuleName module) { options.open = module; });
    // The game does not know this option and rejects it as it would a misspelt one.
    if (program == Program::Driver)
        app.add_flag("--draw", options.drawsEveryFrame, "Draws every frame, and not only for a picture");
    app.set_config("--config", "", "A file of options, one \"name = value\" a line")->type_name("FILE");
    // An unknown name in the file is an error, so that a misspelt option does not pass unnoticed.
    app.allow_config_extras(CLI::config_extras_mode::error);
    app.set_version_flag("--version", fmt::format("{} {}", app.get_name(), ANNALS_VERSION));
}

} // namespace

std::optional<Options> Options::parse(Program program, int argc, const char* const* argv)
{
    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "Annals, a role-playing game of heroes from ancient history."
                        : "Plays Annals without a window, by commands on standard input.",
        isGame ? "annals" : "annals-drive");
    Options options;
    describe(app, program, options);
    // Only requests such as --help and --version are caught. Other CLI11 errors, and those from
    // reject(), go on to the caller; both kinds are runtime errors.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or the version that was asked for.
        app.exit(request);
        return std::nullopt;
    }
    return options;
}

void Options::set(std::string_view assignment)
{
    // Splits at the first equals sign, so a value may contain more of them: "name=a=b" sets name
    // to "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        reject("--set", assignment, "FLAG=VALUE");
    if (const auto problem = flags.set(assignment.substr(0, equals), assignment.substr(equals + 1)))
        throw std::runtime_error("--set: " + *problem);
}

// Without a chosen size, the screen is worked out as for a picture of 640 by 1136 pixels.
Vec2 Options::screenSize() const
{
    constexpr PixelSize usual{640, 1136};
    return Viewport::screenFor(size.value_or(usual));
}

std::filesystem::path Options::shippedAssets()
{
    return programDir() / "assets";
}

} // namespace annals

#include "support/Journey.h"

#include <algorithm>

namespace annals {

namespace {

constexpr std::string_view startUpWarning = "注册游戏内proto";

bool holds(std::string_view line, std::string_view fragment)
{
    return line.find(fragment) != std::string_view::npos;
}

} // namespace

void Journey::start(Preset preset, Flags flags)
{
    options.preset = preset;
    for (const std::string_view assignment : flags)
        options.set(assignment);
    launch(options);
}

void Journey::play(Preset preset, Flags flags)
{
    start(preset, flags);
    enter();
    requests();
}

std::vector<std::string> Journey::errors()
{
    std::vector<std::string> lines = Driver::errors();
    std::erase_if(lines, [](const std::string& line) { return holds(line, startUpWarning); });
    return lines;
}

void Journey::TearDown()
{
    const std::vector<std::string> lines = errors();
    for (const std::string& fragment : expected_)
        EXPECT_THAT(lines, Contains(HasSubstr(fragment))) << "A declared line is not in the log";
    for (const std::string& line : lines)
        if (std::ranges::none_of(expected_, [&](const std::string& fragment) { return holds(line, fragment); }))
            ADD_FAILURE() << "In the log: " << line;
}

} // namespace annals

/*
 * Turns a line of text into one call on the Driver and the outcome into one line of JSON. `split`
 * cuts the line into words, `run` finds the command by the first word, checks the number of
 * arguments against its usage text and calls it. Helpers turn words into numbers, points, services
 * and modules, and throw std::runtime_error with a readable reason, which `runCommand` reports as
 * the answer's error.
 */
#include "support/Commands.h"

#include "support/Driver.h"
#include "support/JsonRecords.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace annals {

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

/// Blanks separate words, except between double quotes. JSON that is not quoted runs to the end of the line.
Words split(std::string_view line)
{
    std::istringstream stream{std::string(line)};
    Words words;
    for (std::string word; stream >> std::ws, stream.peek() != EOF; words.push_back(word)) {
        // JSON can only be the fourth word, after the command, the service and the message: in
        // `push A B {"x": 1}` the rest from the brace on is one word, with its blanks and quotes
        // intact.
        const bool takesJson = words.size() == 3 && (words[0] == "push" || words[0] == "answer");
        if (takesJson && stream.peek() == '{')
            std::getline(stream, word);
        else if (!(stream >> std::quoted(word)))
            throw std::runtime_error("a closing quote is missing");
    }
    return words;
}

double numberIn(const std::string& word, double lowest, double highest)
{
    double value = 0;
    const auto [end, problem] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The word must be used up, so "3x" is refused; reading `*end` is allowed because a string
    // ends in a zero. The negated range test also refuses "nan", for which both comparisons are
    // false.
    if (problem != std::errc() || *end != '\0' || !(value >= lowest && value <= highest))
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
    return value;
}

double secondsIn(const std::string& word)
{
    constexpr double week = 7 * 24 * 3600;
    return numberIn(word, 0, week);
}

Vec2 pointIn(const std::string& x, const std::string& y)
{
    constexpr double farthest = 1e6;
    return {float(numberIn(x, -farthest, farthest)), float(numberIn(y, -farthest, farthest))};
}

template <class T>
T named(std::optional<T> (*lookUp)(std::string_view), std::string_view kind, const std::string& name)
{
    if (const std::optional<T> found = lookUp(name))
        return *found;
    throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, name));
}

ServerID serviceIn(const std::string& word)
{
    return named(serviceNamed, "service", word);
}

Json toJson(const Driver::NodeInfo& node)
{
    // Rounds to hundredths as a double, so 12.345678 is printed as 12.35 and not with a float's
    // stray digits.
    const auto tidy = [](float value) { return std::round(double(value) * 100) / 100; };
    return {{"path", node.path}, {"visible", node.visible}, {"tappable", node.tappable}, {"text", node.text},
        {"sprite", node.sprite}, {"x", tidy(node.area.centre().x)}, {"y", tidy(node.area.centre().y)},
        {"w", tidy(node.area.width())}, {"h", tidy(node.area.height())}};
}

Json toJson(const Driver::Request& request)
{
    return {{"service", request.service}, {"msg", request.msg}};
}

template <class T>
Json toJson(const std::vector<T>& items)
{
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(toJson(item));
    return list;
}

// What a command works with: the words after its name, and the value it gives back, which stays
// null unless the command sets it.
struct Call {
    Driver& driver;
    Words arguments;
    Json value;

    const std::string& operator[](std::size_t index) const { return arguments[index]; }
};

struct Command {
    std::string_view usage; ///< the name, then the arguments; one in brackets may be left out
    void (*run)(Call&);
};

// The usage text is also the rule that `run` checks by, so it needs exactly one blank before each
// argument and none elsewhere. An argument left out arrives as an empty word, which for `tree`
// means the root.
constexpr Command commands[] = {
    {"wait SECONDS", [](Call& c) { c.driver.wait(secondsIn(c[0])); }},
    {"enter", [](Call& c) { c.driver.enter(); }},
    {"open MODULE", [](Call& c) { c.driver.open(named(moduleNamed, "module", c[0])); }},
    {"tap PATH", [](Call& c) { c.driver.tap(c[0]); }},
    {"press PATH", [](Call& c) { c.driver.press(c[0]); }},
    {"release", [](Call& c) { c.driver.release(); }},
    {"drag PATH DX DY", [](Call& c) { c.driver.drag(c[0], pointIn(c[1], c[2])); }},
    {"touch X Y", [](Call& c) { c.driver.touch(pointIn(c[0], c[1])); }},
    {"type PATH TEXT", [](Call& c) { c.driver.type(c[0], c[1]); }},
    {"back", [](Call& c) { c.driver.back(); }},
    {"node PATH", [](Call& c) { c.value = toJson(c.driver.node(c[0])); }},
    {"tree [PATH]", [](Call& c) { c.value = toJson(c.driver.tree(c[0])); }},
    {"modules", [](Call& c) { c.value = c.driver.modules(); }},
    {"sent", [](Call& c) { c.value = toJson(c.driver.requests()); }},
    {"errors", [](Call& c) { c.value = c.driver.errors(); }},
    {"push SERVICE MESSAGE JSON", [](Call& c) { c.driver.push(serviceIn(c[0]), recordFromJson(c[1], c[2])); }},
    {"answer SERVICE MESSAGE JSON", [](Call& c) { c.driver.answer(serviceIn(c[0]), recordFromJson(c[1], c[2])); }},
    {"delay SECONDS", [](Call& c) { c.driver.delay(secondsIn(c[0])); }},
    {"drop", [](Call& c) { c.driver.drop(); }},
    {"shot FILE", [](Call& c) { c.driver.shot(c[0]); }},
};

Json run(Driver& driver, const Words& words)
{
    const std::string name = words.empty() ? "" : words.front();
    // A usage without a blank, such as "enter", is its own name, since `substr` then takes the
    // whole text.
    const auto* command = std::ranges::find(
        commands, name, [](const Command& candidate) { return candidate.usage.substr(0, candidate.usage.find(' ')); });
    // Also stops an empty line, before the code below steps past the first word.
    if (command == std::end(commands))
        throw std::runtime_error(fmt::format("there is no command \"{}\"", name));

    Call call{driver, {words.begin() + 1, words.end()}, {}};
    // Blanks give the most arguments, and brackets how many of them may be missing: "tree [PATH]"
    // takes 0 or 1, "drag PATH DX DY" exactly 3.
    const auto most = std::ranges::count(command->usage, ' ');
    const auto given = std::ssize(call.arguments);
    if (given > most || given < most - std::ranges::count(command->usage, '['))
        throw std::runtime_error(fmt::format("usage: {}", command->usage));
    // Fills up with empty words, so that a command may index each argument its usage names.
    call.arguments.resize(std::size_t(most));
    command->run(call);
    return call.value;
}

} // namespace

std::string runCommand(Driver& driver, std::string_view line)
{
    Json answer;
    try {
        Json value = run(driver, split(line));
        answer = {{"ok", true}, {"value", std::move(value)}};
    } catch (const std::runtime_error& error) {
        // Failures of the Driver are of this type too; other exceptions pass through to the
        // caller.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the answer stays on one line, and bytes that are not valid UTF-8 are
    // replaced where `dump` would otherwise throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace annals

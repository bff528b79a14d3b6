/*
 * Stores an element's attributes as text and converts them when they are read. Each typed read
 * goes through take(), which marks the entry as used, and reports bad text through malformed().
 * Once all reads are done, complainOfUnread() can name the entries that nobody asked for.
 */
#include "Host/Assets/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace annals {
namespace {

template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base)
{
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, number, base...);
    // The whole text has to be consumed, so "12px" and an empty text fail, as do infinity and NaN.
    return problem == std::errc() && stop == end && std::isfinite(static_cast<double>(number));
}

bool parseList(std::string_view text, std::vector<float>& numbers)
{
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        // The minimum covers the last word, which has no blank after it. Repeated blanks yield
        // empty words, which are skipped: "1  2" gives two numbers.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (!word.empty() && !parse(word, numbers.emplace_back()))
            return false;
    }
    // An empty text counts as a valid, empty list, so callers that need a number must check for
    // that.
    return true;
}

} // namespace

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

Attributes::Attributes(Complaint complain)
    : complain_(std::move(complain))
{
}

void Attributes::set(std::string_view name, std::string value, bool optional)
{
    // Removing the old entry replaces its mark as well: an element's own value after an optional
    // one has to be read again.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.name == name; });
    // An optional entry starts out as used, which keeps it out of complainOfUnread().
    entries_.push_back({std::string(name), std::move(value), optional});
}

bool Attributes::has(std::string_view name) const
{
    // Does not mark the entry as used; only take() does.
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

void Attributes::complainOfUnread() const
{
    for (const Entry& entry : entries_)
        if (!entry.used)
            complain_(fmt::format("unknown attribute \"{}\"", entry.name));
}

const std::string* Attributes::take(std::string_view name) const
{
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end())
        return nullptr;
    // Set even if the value proves malformed, so one mistake is not also reported as an unknown
    // attribute. The returned pointer holds until the next set().
    found->used = true;
    return &found->value;
}

bool Attributes::malformed(std::string_view name, std::string_view expected) const
{
    // The attribute must be present, since the result of take() is dereferenced unchecked.
    complain_(fmt::format("{}=\"{}\" is not {}", name, *take(name), expected));
    return false;
}

bool Attributes::read(std::string_view name, std::string& value) const
{
    const std::string* text = take(name);
    if (text)
        value = *text;
    return text;
}

bool Attributes::read(std::string_view name, bool& value) const
{
    return choose(name, value, {"false", "true"});
}

bool Attributes::read(std::string_view name, int& value) const
{
    const std::string* text = take(name);
    return text && (parse(*text, value) || malformed(name, "a whole number"));
}

bool Attributes::read(std::string_view name, float& value) const
{
    const std::string* text = take(name);
    // Parsed into a local first, because parse() may have stored a number before it rejects the
    // text, and value should then keep its default.
    float number = 0;
    if (!text || !(parse(*text, number) || malformed(name, "a number")))
        return false;
    value = number;
    return true;
}

bool Attributes::read(std::string_view name, std::vector<float>& values) const
{
    const std::string* text = take(name);
    std::vector<float> numbers;
    if (!text || !(parseList(*text, numbers) || malformed(name, "a list of numbers")))
        return false;
    values = std::move(numbers);
    return true;
}

bool Attributes::read(std::string_view name, Vec2& value) const
{
    std::vector<float> numbers;
    if (!read(name, numbers))
        return false;
    if (numbers.empty() || numbers.size() > 2)
        return malformed(name, "one or two numbers");
    // With a single number front and back are the same element, so "5" gives 5 for both and "1 2"
    // gives 1 and 2.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::read(std::string_view name, Color& value) const
{
    const std::string* text = take(name);
    if (!text)
        return false;
    // Six digits get an opaque alpha appended. Text without the # becomes empty and fails the
    // length check below.
    const std::string digits = text->starts_with('#') ? text->substr(1) + (text->size() == 7 ? "ff" : "") : "";
    std::uint32_t rgba = 0;
    if (digits.size() != 8 || !parse(digits, rgba, 16))
        return malformed(name, "a colour");
    // "#ff000080" splits into ff0000 and an alpha of 128 / 255, about 0.5.
    value = Color::rgb(rgba >> 8).withAlpha(static_cast<float>(rgba & 0xff) / 255);
    return true;
}

std::optional<int> Attributes::indexOf(std::string_view name, std::initializer_list<std::string_view> words) const
{
    const std::string* text = take(name);
    if (!text)
        return std::nullopt;
    // The match is exact, including case, and its position becomes the enumerator, so the words
    // must follow the order of the enum.
    const auto* found = std::ranges::find(words, *text);
    if (found != words.end())
        return static_cast<int>(found - words.begin());
    malformed(name, fmt::format("one of: {}", fmt::join(words, ", ")));
    return std::nullopt;
}

} // namespace annals

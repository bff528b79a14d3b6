/*
 * Converts between UTF-8 and code points. All reading goes through `take`, so `decode`, `length`
 * and `isValid` agree on what is malformed. Writing replaces what `take` would refuse, so encoded
 * text reads back as valid.
 */
#include "Host/Base/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace annals::utf8 {
namespace {

/// The lowest code point that needs a given number of bytes; a longer form than needed is invalid.
constexpr std::array<char32_t, 5> lowestOfSize{0, 0, 0x80, 0x800, 0x10000};
constexpr std::size_t longest = 4;

// The range 0xd800 to 0xdfff holds the surrogates, which only UTF-16 uses.
bool isCharacter(char32_t value)
{
    return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

/// Removes the first character from a text that is not empty; when that is malformed, removes one byte.
std::optional<char32_t> take(std::string_view& text)
{
    // Unsigned, because the leading ones are counted and a plain `char` may be negative.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading ones give the length: 0xe2 has three. A stray continuation byte has one, and
    // 0xff has eight, so both fail.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > longest || text.size() < size - 1)
        return std::nullopt;

    // For E2 82 AC the lead leaves 2, then come 0x82 and 0x20ac, which is not below 0x800 and so
    // passes.
    char32_t value = lead & (0x7f >> size);
    for (const unsigned char byte : text.substr(0, size - 1)) {
        if ((byte & 0xc0) != 0x80)
            return std::nullopt;
        value = value << 6 | (byte & 0x3f);
    }
    if (value < lowestOfSize[size] || !isCharacter(value))
        return std::nullopt;

    // The other bytes go only after success. E2 82 41 therefore decodes to two replacements and an
    // "A", since 82 and 41 are read again.
    text.remove_prefix(size - 1);
    return value;
}

} // namespace

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += take(text).value_or(replacement);
    return characters;
}

std::string encode(char32_t character)
{
    if (!isCharacter(character))
        character = replacement;
    if (character < lowestOfSize[2])
        return std::string(1, static_cast<char>(character));

    std::size_t size = longest;
    while (character < lowestOfSize[size])
        --size;

    // Filled from the back, six bits at a time: 0x20ac gives AC, then 82, and the 2 that remains
    // joins the lead mark to make E2.
    std::string bytes(size, '\0');
    for (std::size_t index = size - 1; index > 0; --index, character >>= 6)
        bytes[index] = static_cast<char>(0x80 | (character & 0x3f));
    bytes[0] = static_cast<char>(0xff00 >> size | character);
    return bytes;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        text += encode(character);
    return text;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

bool isValid(std::string_view text)
{
    while (!text.empty()) {
        if (!take(text))
            return false;
    }
    return true;
}

} // namespace annals::utf8

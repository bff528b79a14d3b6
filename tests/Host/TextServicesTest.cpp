/*
 * Checks the conversion between UTF-8 and code points, including the repair of malformed input,
 * and the word search and replacement that count in characters and not bytes.
 */
#include "Host/Base/Utf8.h"
#include "Host/Services/Words.h"

#include <gtest/gtest.h>

namespace annals {
namespace {

TEST(Utf8, RoundTripsAtTheEdgesOfEverySize)
{
    // The first and last characters of the encoded sizes, one to four bytes. U+FFFD is among them
    // because a genuine one must count as valid text.
    const std::u32string characters = U"\x7f\x80\x7ff\x800青\xfffd\xffff\x10000\x10ffff";
    const std::string text = utf8::encode(characters);

    EXPECT_EQ(text, "\x7f\u0080\u07ff\u0800青\ufffd\uffff\U00010000\U0010ffff");
    EXPECT_TRUE(utf8::isValid(text));
    EXPECT_TRUE(utf8::decode(text) == characters);
    EXPECT_EQ(utf8::length(text), characters.size());
    // A surrogate is not a character by itself, so it is encoded as the replacement character.
    EXPECT_EQ(utf8::encode(char32_t(0xd800)), "\ufffd");
}

TEST(Utf8, ReplacesEachMalformedByteAndKeepsWhatFollows)
{
    // Each malformed byte gives one replacement, not each sequence: two bytes of an unfinished
    // three-byte character give two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\x80z", "\ufffdz"},                             // no lead byte
        {"\xe9\x9dz", "\ufffd\ufffdz"},                   // cut short
        {"z\xe9", "z\ufffd"},                             // cut by the end
        {"\xc0\xaf", "\ufffd\ufffd"},                     // longer than needed
        {"\xed\xa0\x80", "\ufffd\ufffd\ufffd"},           // a surrogate
        {"\xf4\x90\x80\x80", "\ufffd\ufffd\ufffd\ufffd"}, // beyond the last code point
        {"\xff史", "\ufffd史"},
    };
    for (const auto& [text, mended] : cases) {
        EXPECT_FALSE(utf8::isValid(text)) << mended;
        EXPECT_EQ(utf8::encode(utf8::decode(text)), mended);
        // The length of damaged text must agree with what decoding it would yield.
        EXPECT_EQ(utf8::length(text), utf8::length(mended));
    }
}

TEST(Words, AreFoundByCharacterAndReplacedEverywhere)
{
    // The word starts at byte 6 but at character 2.
    EXPECT_EQ(FindWord("青史留名", "留名"), 2);
    EXPECT_EQ(FindWord("青史", "名"), -1);
    EXPECT_EQ(FindWord("青史", ""), -1);
    EXPECT_EQ(ReplaceWord("坏人说坏人话", "坏人", "*"), "*说*话");
    // The inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(ReplaceWord("a*b", "*", "**"), "a**b");
    EXPECT_EQ(ReplaceWord("青史", "", "*"), "青史");
}

} // namespace
} // namespace annals

/*
 * Checks the platform's helpers for Base64, compression, AES, hashes and text, mostly with pairs
 * of input and expected result. Input that breaks a format has to give an empty optional and no
 * partial result. The text tests treat a string as bytes, code points or characters as a reader
 * sees them, depending on the function, and use scripts and emoji where these differ.
 */
#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/compression.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Base64, FollowsTheStandardAndRefusesTheRest) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // Line breaks are skipped, as in Base64 that was wrapped.
    EXPECT_EQ(base64Decode("Zm9v\nYmFy\n"), "foobar");
    // In turn: a missing padding sign, too many of them, data after the padding, a foreign
    // character, and a group that holds no padding but other foreign signs.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Z!9v", "Zm9v----"})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

TEST(Compression, InflatingIsWholeAndBounded) {
    const std::string plain(100'000, 'x');
    for (const Compression format : {Compression::Zlib, Compression::Gzip, Compression::RawDeflate}) {
        const std::string packed = compress(plain, format);
        EXPECT_TRUE(decompress(packed, format, plain.size()) == plain);
        // One byte over the limit fails as a whole instead of returning the first 99'999 bytes.
        EXPECT_FALSE(decompress(packed, format, plain.size() - 1));
        // For zlib and gzip the three lost bytes belong to the trailer, so the data itself is
        // complete and the call must still fail.
        EXPECT_FALSE(decompress(packed.substr(0, packed.size() - 3), format));
        EXPECT_EQ(decompress(compress("", format), format), "");
    }
    EXPECT_FALSE(decompress(compress(plain, Compression::Gzip), Compression::Zlib));
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}

TEST(Cipher, PadsToWholeBlocksAndChecksItsKeys) {
    const std::string key(aesKeySize, 'k');
    const std::string iv(aesBlockSize, 'i');
    const std::string ciphered = aesEncrypt("exactly 16 bytes", key, iv).value();
    // Padding is added even to a full block, so 16 bytes become 32. Without it, decrypting could
    // not tell padding from text.
    EXPECT_EQ(ciphered.size(), 32u);
    EXPECT_EQ(aesDecrypt(ciphered, key, iv), "exactly 16 bytes");
    // 31 bytes are not a whole number of blocks.
    EXPECT_FALSE(aesDecrypt(ciphered.substr(1), key, iv));
    EXPECT_FALSE(aesEncrypt("text", "short key", iv));
    EXPECT_EQ(hexEncode(sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Text, IsMeasuredAndCutInCharacters) {
    // These four characters take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(characterCount("aéक🙂"), 4u);
    EXPECT_EQ(firstCharacters("aéक🙂", 3), "aéक");
    EXPECT_EQ(withoutLastCharacter("a🙂"), "a");
    // Bytes that form no character count as one each.
    EXPECT_EQ(characterCount("\xe0\xa4"), 2u);
    // In turn: a sequence cut short, an overlong zero, half of a surrogate pair, and a
    // continuation byte on its own.
    for (const char* text : {"\xe0\xa4", "\xc0\x80", "\xed\xa0\x80", "\x80"})
        EXPECT_FALSE(isValidUtf8(text));
}

TEST(Text, IsCutOnlyBetweenWholeCharacters) {
    using Boundaries = std::vector<std::size_t>;
    // Boundaries are byte offsets and include both ends, so empty text has the single one 0. In
    // the third case the letter takes 1 byte and its accent 2, which gives 3. A flag is two code
    // points of 4 bytes, so two flags split at 8 and not at 4 or 12.
    const std::vector<std::pair<std::string, Boundaries>> cases{
        {"", {0}},
        {"ab", {0, 1, 2}},
        {"e\u0301x", {0, 3, 4}}, // a combining accent
        {"कि", {0, 6}},          // a vowel sign
        {"क्षa", {0, 9, 10}},     // a conjunct
        {"தமிழ்", {0, 3, 9, 15}}, // vowel signs and a virama
        {"👍🏽a", {0, 8, 9}},    // a skin tone
        {"👩\u200d👧", {0, 11}}, // a joined emoji
        {"🇮🇳🇳🇵", {0, 8, 16}},    // two flags
        {"\x80"
         "a",
         {0, 1, 2}}, // a stray byte
    };
    for (const auto& [text, boundaries] : cases)
        EXPECT_EQ(characterBoundaries(text), boundaries) << text;
}

TEST(Text, AnotherPlayersNameKeepsOnlyWhatShows) {
    // Where a literal is split in two, this keeps the letter a from being read as another digit of
    // the hex escape before it.
    const std::pair<std::string, std::string> cases[] = {
        {"\u202Eevil", "evil"},                 // an override that would show it backwards
        {"a\u2066b\u2069\u200Fc\u061C", "abc"}, // isolates and direction marks
        {"b\ae\x7Fl\u0085l\r\n", "bell"},       // controls of both ranges
        {"\u200Bx\u2060\uFEFF\u00AD", "x"},     // zero-width spaces and joiners of words, a soft hyphen
        {"\u3164\u115F\uFFA0 ", ""},            // blank fillers, so that a name looks empty
        {"\U000E0041\U000E007F", ""},           // tags
        {"\xC0\x80"
         "a\xFF",
         "a"},                                                                    // bytes of no character
        {"👩\u200d👧 क्ष \u0d28\u0d4d\u200d", "👩\u200d👧 क्ष \u0d28\u0d4d\u200d"}, // joiners that letters need
        {"  Ravi  ", "Ravi"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(visibleName(text), shown) << text;
    // This removes the invisible characters but keeps the blanks at the ends, which visibleName()
    // trims as well.
    EXPECT_EQ(withoutInvisibles(" a\u202Eb "), " ab ");
}

TEST(Text, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(parseInt(" +12 "), 12);
    EXPECT_EQ(parseDouble("2.5"), 2.5);
    // 2147483648 is one more than a 32-bit int can hold; it is refused and not wrapped or clamped.
    for (const char* text : {"", "1x", "+-1", "2147483648", "1.0"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
    EXPECT_EQ(parseDouble("nan"), std::nullopt);
}

} // namespace
} // namespace platform

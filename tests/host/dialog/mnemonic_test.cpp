/*
 * Checks the parsing of "&" marks in control texts and the UTF-8 helpers for decoding, cutting and
 * copying. The parser yields the text to show, the key folded to lower case and the place of the
 * underline.
 */
#include "host/dialog/mnemonic.h"

#include <gtest/gtest.h>

#include "host/dialog/utf8.h"

namespace host::dialog {
namespace {

TEST(Mnemonic, MarksAndEscapes) {
  struct Case {
    const char* text;
    const char* shown;
    char32_t key;
    // at is the letter's place in the shown text, after the mark is gone, and bytes is its UTF-8
    // length.
    std::size_t at, bytes;
  };
  for (const Case c : {
           Case{"&Kuvaa", "Kuvaa", U'k', 0, 1},
           {"Po&ista", "Poista", U'i', 2, 1},
           {"M&Ökki", "MÖkki", U'ö', 1, 2},  // a two-byte letter, folded to lower case
           {"A&&B", "A&B", 0, 0, 0},
           {"&&&x", "&x", U'x', 1, 1},
           {"a&b&c", "abc", U'b', 1, 1},  // only the first mark counts
           {"end&", "end&", 0, 0, 0},     // nothing follows: shown as is
           {"Z-back", "Z-back", 0, 0, 0},
       }) {
    const Mnemonic m = ParseMnemonic(c.text);
    EXPECT_EQ(m.shown, c.shown) << c.text;
    EXPECT_EQ(m.key, c.key) << c.text;
    // 0 is also a real position, as in "&Kuvaa", so a missing underline is told by zero bytes and
    // not by its place.
    EXPECT_EQ(m.underlineAt, c.at) << c.text;
    EXPECT_EQ(m.underlineBytes, c.bytes) << c.text;
  }
}

TEST(Mnemonic, MatchingIsCaseBlindAlsoForScandinavianLetters) {
  EXPECT_TRUE(MnemonicMatches("&Kuvaa", U'K'));
  EXPECT_TRUE(MnemonicMatches("&Kuvaa", U'k'));
  EXPECT_TRUE(MnemonicMatches("M&Ökki", U'ö'));
  EXPECT_TRUE(MnemonicMatches("V&ärit", U'Ä'));
  EXPECT_FALSE(MnemonicMatches("V&ärit", U'a'));
  EXPECT_FALSE(MnemonicMatches("A&&B", U'&'));
  EXPECT_FALSE(MnemonicMatches("", U'a'));
}

TEST(Utf8, BrokenBytesCountAsOneCodePointEach) {
  // "a", "ä", a stray continuation byte, an overlong "/", a cut-off three-byte sequence.
  const std::string text = "a\xC3\xA4\x80\xC0\xAF\xE2\x82";
  const auto offsets = CodePointOffsets(text);
  // Eight bytes give seven code points: "ä" takes bytes 1 and 2, each broken byte stands alone,
  // and the closing 8 is the length of the text.
  EXPECT_EQ(offsets, (std::vector<std::size_t>{0, 1, 3, 4, 5, 6, 7, 8}));
  std::size_t n = 0;
  EXPECT_EQ(DecodeUtf8(text, 1, &n), U'ä');
  EXPECT_EQ(DecodeUtf8(text, 4, &n), kReplacementChar);
  EXPECT_EQ(Utf8PrefixBytes("aä", 2), "a");  // never cuts "ä" in half
  EXPECT_EQ(EncodeUtf8(U'€'), "\xE2\x82\xAC");
  EXPECT_EQ(EncodeUtf8(0xD800), EncodeUtf8(kReplacementChar));
}

TEST(Utf8, CopyToBufferStopsBeforeACutCodePoint) {
  char buffer[8] = "xxxxxxx";
  // The size passed in counts the terminating NUL, the result does not.
  EXPECT_EQ(CopyUtf8ToBuffer("1.5", buffer, 8), 3);
  EXPECT_STREQ(buffer, "1.5");
  EXPECT_EQ(CopyUtf8ToBuffer("abö", buffer, 4), 2);  // "ö" needs two more bytes than fit
  EXPECT_STREQ(buffer, "ab");
  // Size 1 has room for the NUL alone, so the text is cut to nothing.
  EXPECT_EQ(CopyUtf8ToBuffer("abc", buffer, 1), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(CopyUtf8ToBuffer("abc", buffer, 0), 0);
  EXPECT_EQ(CopyUtf8ToBuffer("abc", nullptr, 8), 0);
}

}  // namespace
}  // namespace host::dialog

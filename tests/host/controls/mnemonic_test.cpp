/*
 * Checks that a label's text is split into the text shown, the lower-case key after its first
 * single ampersand and the bytes to underline, and that typed letters match that key in either
 * case.
 */
#include "host/controls/mnemonic.h"

#include <gtest/gtest.h>

namespace host::dialog {
namespace {

TEST(Mnemonic, MarksAndEscapes) {
  struct Case {
    const char* text;
    const char* shown;
    // Both count bytes in the shown text, not in the marked one: "&&&x" shows "&x", so its x is
    // underlined at 1.
    char32_t key;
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
  // A doubled mark yields key 0, so a typed ampersand finds nothing to match.
  EXPECT_FALSE(MnemonicMatches("A&&B", U'&'));
  EXPECT_FALSE(MnemonicMatches("", U'a'));
}

}  // namespace
}  // namespace host::dialog

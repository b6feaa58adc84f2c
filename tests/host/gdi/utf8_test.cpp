/*
 * Pins down how UTF-8 text is decoded, encoded, counted, cut and copied when its bytes may be
 * broken. One rule runs through the cases: a byte that begins no valid form decodes as
 * kReplacementChar with length 1, so a reader can step over it and go on. Offsets, prefixes and
 * buffer copies are held to the same rule, and the tests share no state.
 */
#include "host/detail/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace host::detail {
namespace {

TEST(Utf8, DecodesValidFormsAndReadsEveryBrokenByteAsOneReplacement) {
  struct Case {
    const char* what;
    std::string_view text;
    std::size_t at;
    char32_t codePoint;
    // Length 0 marks a position at or past the end; a NUL inside the text also gives code point 0,
    // but with length 1.
    std::size_t length;
  };
  for (const Case c : {
           Case{"ASCII", "a", 0, U'a', 1},
           {"two bytes", "\xC3\xA4", 0, U'ä', 2},
           {"three bytes", "\xE2\x82\xAC", 0, U'€', 3},
           {"four bytes", "\xF0\x9F\x98\x80", 0, 0x1F600, 4},
           {"the largest scalar", "\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4},
           {"NUL inside the text", std::string_view("\0x", 2), 0, 0, 1},
           {"stray continuation", "\x80", 0, kReplacementChar, 1},
           {"lead that never starts a form", "\xFF", 0, kReplacementChar, 1},
           {"overlong '/'", "\xC0\xAF", 0, kReplacementChar, 1},
           {"overlong three-byte NUL", "\xE0\x80\x80", 0, kReplacementChar, 1},
           {"surrogate", "\xED\xA0\x80", 0, kReplacementChar, 1},
           {"past U+10FFFF", "\xF4\x90\x80\x80", 0, kReplacementChar, 1},
           {"cut off by the end", "a\xE2\x82", 1, kReplacementChar, 1},
           {"cut off by a plain byte",
            "\xC3"
            "A",
            0, kReplacementChar, 1},
           {"at the end", "ab", 2, 0, 0},
           {"past the end", "ab", 7, 0, 0},
       }) {
    const Utf8Char got = DecodeUtf8(c.text, c.at);
    EXPECT_EQ(got.codePoint, c.codePoint) << c.what;
    EXPECT_EQ(got.length, c.length) << c.what;
  }
}

TEST(Utf8, EncodesWhatDecodesBackAndReplacesWhatIsNoScalar) {
  for (char32_t c : {U'a', U'ö', U'€', char32_t{0x1F600}, char32_t{0x10FFFF}}) {
    const std::string bytes = EncodeUtf8(c);
    const Utf8Char back = DecodeUtf8(bytes, 0);
    EXPECT_EQ(back.codePoint, c);
    EXPECT_EQ(back.length, bytes.size());
  }
  EXPECT_EQ(EncodeUtf8(U'€'), "\xE2\x82\xAC");
  // A surrogate and the first value past U+10FFFF: neither is a scalar.
  EXPECT_EQ(EncodeUtf8(0xD800), EncodeUtf8(kReplacementChar));
  EXPECT_EQ(EncodeUtf8(0x110000), EncodeUtf8(kReplacementChar));
  std::string out = "x";
  AppendUtf8(out, U'ä');
  EXPECT_EQ(out, "x\xC3\xA4");
}

TEST(Utf8, BrokenBytesCountAsOneCodePointEach) {
  // "a", "ä", a stray continuation byte, an overlong "/", a cut-off three-byte sequence.
  const std::string text = "a\xC3\xA4\x80\xC0\xAF\xE2\x82";
  // The last offset is the size of the text, 8, so seven code points give eight offsets.
  EXPECT_EQ(CodePointOffsets(text), (std::vector<std::size_t>{0, 1, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(CountCodePoints(text), 7u);
  EXPECT_EQ(CodePointOffsets(""), std::vector<std::size_t>{0});
  EXPECT_EQ(CountCodePoints(""), 0u);
}

TEST(Utf8, PrefixNeverCutsACodePoint) {
  struct Case {
    std::string_view text;
    std::size_t maxBytes;
    std::string_view prefix;
  };
  // Two euro signs take six bytes; a limit of 5 falls inside the second, so the prefix goes back
  // to 3.
  for (const Case c : {
           Case{"a\xC3\xA4", 2, "a"},
           {"a\xC3\xA4", 3, "a\xC3\xA4"},
           {"a\xC3\xA4", 0, ""},
           {"\xE2\x82\xAC\xE2\x82\xAC", 5, "\xE2\x82\xAC"},
           {"\x80\x80\x80", 2, "\x80\x80"},  // broken bytes are whole characters
           {"ab\xE2\x82", 3, "ab\xE2"},      // and so is the lead of a cut-off sequence
           {"abc", std::numeric_limits<std::size_t>::max(), "abc"},
       }) {
    EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.prefix) << c.text << " in " << c.maxBytes;
  }
}

TEST(Utf8, CopyToBufferStopsBeforeACutCodePoint) {
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(CopyUtf8ToBuffer("1.5", buffer, 8), 3u);
  EXPECT_STREQ(buffer, "1.5");
  // The size includes the terminating NUL: 4 leaves three bytes, and "abö" takes four.
  EXPECT_EQ(CopyUtf8ToBuffer("abö", buffer, 4), 2u);  // "ö" needs two more bytes than fit
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(CopyUtf8ToBuffer("abc", buffer, 1), 0u);
  EXPECT_STREQ(buffer, "");
  // The call before left a NUL here, which would hide a stray write of another.
  buffer[0] = 'x';
  EXPECT_EQ(CopyUtf8ToBuffer("abc", buffer, 0), 0u);
  EXPECT_EQ(buffer[0], 'x') << "a buffer of no bytes is not written";
  EXPECT_EQ(CopyUtf8ToBuffer("abc", nullptr, 8), 0u);
}

TEST(Utf8, FoldCaseLowersAsciiAndTheLatin1Capitals) {
  // '@' and '[' border A to Z. '×' lies among the Latin-1 capitals and 'ß' right after them, so a
  // plain range with 0x20 added would wrongly change them.
  for (auto [c, folded] : {std::pair{U'K', U'k'},
                           {U'k', U'k'},
                           {U'Ä', U'ä'},
                           {U'Ö', U'ö'},
                           {U'Å', U'å'},
                           {U'ä', U'ä'},
                           {U'×', U'×'},
                           {U'ß', U'ß'},
                           {U'@', U'@'},
                           {U'[', U'['},
                           {U'€', U'€'}}) {
    EXPECT_EQ(FoldCase(c), folded) << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace host::detail

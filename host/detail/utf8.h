// UTF-8 as the host system stores its texts: every string is UTF-8 bytes,
// while carets, mnemonics, typed characters and glyphs count code points.
//
// A byte that does not start a valid sequence (a stray continuation byte,
// a cut-off sequence, an overlong form, a surrogate, a value past U+10FFFF)
// is one code point of its own that reads as U+FFFD. So every byte of a
// broken text is still drawn, and a caret can still walk over it byte by
// byte instead of being trapped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host::detail {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 0;  // bytes taken: at least 1 inside the text, 0 at its end
};

// The code point that starts at byte offset at.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// A surrogate or a value past U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);

// Text as a terminal may show it: control characters (an ESC would start a
// terminal command) as \xNN, everything else as it is.
std::string PrintableOnTerminal(std::string_view text);

std::size_t CountCodePoints(std::string_view text);
// Byte offset of every code point boundary, from 0 to text.size(): a text
// of n code points gives n + 1 offsets.
std::vector<std::size_t> CodePointOffsets(std::string_view text);

// The longest prefix of text that has at most maxBytes bytes and does not
// cut a code point.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// WM_GETTEXT into a buffer of size bytes: as much of text as fits with its
// terminating NUL, never half a code point. Returns the bytes copied
// (without the NUL); nothing is written when buffer is null or size is 0.
std::size_t CopyUtf8ToBuffer(std::string_view text, char* buffer, std::size_t size);

// Lower case for comparing mnemonics: ASCII and the Latin-1 letters, so
// that "Ä", "Ö" and "Å" choose the same control as "ä", "ö" and "å".
char32_t FoldCase(char32_t c);

}  // namespace host::detail

// UTF-8 walking for the controls: caret positions and mnemonics count code
// points, while the texts are stored as UTF-8 bytes.
//
// A byte that does not start a valid sequence counts as one code point of
// its own (decoded as U+FFFD), so a broken text can still be edited byte by
// byte instead of trapping the caret.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host::dialog {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at byte offset `at` and returns it; `length` gets
// the number of bytes it takes (at least 1 while at < text.size()).
char32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t* length);
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);

// Byte offset of every code point boundary, from 0 to text.size(): a text
// of n code points gives n + 1 offsets.
std::vector<std::size_t> CodePointOffsets(std::string_view text);
std::size_t CountCodePoints(std::string_view text);

// The longest prefix of text that has at most maxBytes bytes and does not
// cut a code point.
std::string_view Utf8PrefixBytes(std::string_view text, std::size_t maxBytes);

// WM_GETTEXT into a buffer of size bytes: as much of text as fits with
// its terminating NUL, never half a code point. Returns the bytes copied
// (without the NUL); nothing is written when size is 0 or less.
int CopyUtf8ToBuffer(std::string_view text, char* buffer, int size);

// Lower case for comparing mnemonics: ASCII and the Latin-1 letters
// (so "Ö" and "ö" choose the same control).
char32_t FoldCase(char32_t c);

}  // namespace host::dialog

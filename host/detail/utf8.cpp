/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 alone judges whether a sequence is
 * valid; counting, offsets and prefixes step through a text by the length it returns. That length
 * is at least 1 inside the text, which is what makes their loops end.
 */
#include "host/detail/utf8.h"

#include <cstdio>

#include "host/testing.h"

namespace host::detail {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead
// (0xC0, 0xC1 and 0xF5 up would only start overlong or too large forms).
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

bool IsValidScalar(char32_t c, std::size_t length) {
  // Indexed by sequence length. The bytes E0 80 80 have a proper lead and proper continuations but
  // decode to 0, below the 0x800 that three bytes must reach, so they are refused.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMinimum[length]) return false;  // overlong form
  return !IsSurrogate(c) && c <= 0x10FFFF;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  if (at >= text.size()) return {};
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t n = SequenceLength(lead);
  if (n == 1) return {lead, 1};
  const Utf8Char broken{kReplacementChar, 1};
  // Since at is below the size here, the subtraction cannot wrap. A cut-off sequence costs one
  // byte, and decoding resumes at the next.
  if (n == 0 || n > text.size() - at) return broken;
  // Masks off the length bits of the lead byte. For C3 A4 the mask is 0x1F and leaves 0x03; the
  // loop then gives (0x03 << 6) | 0x24 = 0xE4, "ä".
  char32_t c = lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(b)) return broken;
    c = (c << 6) | (b & 0x3F);
  }
  if (!IsValidScalar(c, n)) return broken;
  return {c, n};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return;
  }
  // U+20AC is split into 0x2, 0x02 and 0x2C and so becomes E2 82 AC.
  if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return;
  }
  out.push_back(static_cast<char>(0xF0 | (c >> 18)));
  out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
  out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

std::string EncodeUtf8(char32_t codePoint) {
  std::string s;
  AppendUtf8(s, codePoint);
  return s;
}

std::size_t CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).length) ++count;
  return count;
}

std::vector<std::size_t> CodePointOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).length) offsets.push_back(at);
  // The end is a boundary too, so an empty text gives the single offset 0.
  offsets.push_back(text.size());
  return offsets;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t n = DecodeUtf8(text, end).length;
    // end never passes maxBytes, so the subtraction does not wrap. With maxBytes 2, "aä" stops
    // after "a": one byte is left and "ä" needs two.
    if (n > maxBytes - end) break;
    end += n;
  }
  return text.substr(0, end);
}

std::size_t CopyUtf8ToBuffer(std::string_view text, char* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return 0;
  // One byte is kept back for the NUL; size is at least 1 by now.
  const std::string_view fits = Utf8Prefix(text, size - 1);
  fits.copy(buffer, fits.size());
  buffer[fits.size()] = '\0';
  return fits.size();
}

char32_t FoldCase(char32_t c) {
  // In both ranges the small letter lies 0x20 above its capital: 0x41 becomes 0x61, and 0xC4
  // becomes 0xE4.
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // U+00C0..U+00DE are the Latin-1 capitals, all but the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

std::string PrintableOnTerminal(std::string_view text) {
  std::string out;
  // Goes byte by byte. As unsigned values, the bytes of multi-byte sequences are 0x80 or more and
  // pass unchanged; a signed char would make them negative and have them escaped.
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7F) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    out += escaped;
  }
  return out;
}

}  // namespace host::detail

namespace host::testing {

std::size_t CountCodePoints(std::string_view text) { return detail::CountCodePoints(text); }

}  // namespace host::testing

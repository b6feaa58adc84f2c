/*
 * Decodes, encodes and measures UTF-8 text. The functions that walk text all step by the length
 * DecodeUtf8 reports, so they agree on where characters begin. A malformed byte counts as one
 * replacement character of length 1, which keeps those loops moving.
 */
#include "host/dialog/utf8.h"

namespace host::dialog {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsValidScalar(char32_t c, std::size_t length) {
  // Indexed by sequence length: the smallest value that needs that many bytes.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMinimum[length]) return false;  // overlong form
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c <= 0x10FFFF;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t at, std::size_t* length) {
  *length = 0;
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t n = SequenceLength(lead);
  *length = 1;
  if (n == 1) return lead;
  if (n == 0 || at + n > text.size()) return kReplacementChar;
  // The shift leaves the lead's payload bits. For C3 A4, 0xC3 & 0x1F is 3, and 3 << 6 | 0x24 gives
  // 0xE4.
  char32_t c = lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    // The length stays 1, so the next call looks at the following byte, which may start a valid
    // character.
    if (!IsContinuation(b)) return kReplacementChar;
    c = (c << 6) | (b & 0x3F);
  }
  if (!IsValidScalar(c, n)) return kReplacementChar;
  *length = n;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
    return;
  }
  if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    return;
  }
  if (c < 0x10000) {
    // Four, six and six bits: 0x20AC becomes E2 82 AC.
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

std::vector<std::size_t> CodePointOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  std::size_t at = 0;
  while (at < text.size()) {
    offsets.push_back(at);
    std::size_t n = 0;
    DecodeUtf8(text, at, &n);
    at += n;
  }
  // The closing offset lets character i span offsets i to i + 1; an empty text gives just 0, and
  // CountCodePoints subtracts this extra entry.
  offsets.push_back(text.size());
  return offsets;
}

std::size_t CountCodePoints(std::string_view text) { return CodePointOffsets(text).size() - 1; }

std::string_view Utf8PrefixBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    std::size_t n = 0;
    DecodeUtf8(text, end, &n);
    // A character that does not fit whole is left out: two bytes of "aä" hold only "a".
    if (end + n > maxBytes) break;
    end += n;
  }
  return text.substr(0, end);
}

int CopyUtf8ToBuffer(std::string_view text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte is kept for the terminating zero, so size 1 yields an empty string.
  const std::string_view fits = Utf8PrefixBytes(text, static_cast<std::size_t>(size - 1));
  text.copy(buffer, fits.size());
  buffer[fits.size()] = '\0';
  return static_cast<int>(fits.size());
}

char32_t FoldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // Latin-1 capitals lie 0x20 below their small letters; 0xD7 is the multiplication sign and has
  // no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

}  // namespace host::dialog

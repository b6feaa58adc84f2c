/*
 * Splits a label into its shown text and the folded letter that chooses it, and compares that
 * letter with a typed one.
 */
#include "host/dialog/mnemonic.h"

#include "host/dialog/utf8.h"

namespace host::dialog {

Mnemonic ParseMnemonic(std::string_view text) {
  Mnemonic m;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '&') {
      std::size_t n = 0;
      DecodeUtf8(text, at, &n);
      m.shown.append(text.substr(at, n));
      at += n;
      continue;
    }
    if (at + 1 >= text.size()) {
      m.shown.push_back('&');
      break;
    }
    if (text[at + 1] == '&') {
      m.shown.push_back('&');
      at += 2;
      continue;
    }
    std::size_t n = 0;
    const char32_t c = DecodeUtf8(text, at + 1, &n);
    // Only the first mark sets the key; later ones just lose their '&'. "&Save &As" shows "Save
    // As" with key 's'.
    if (m.key == 0) {
      m.key = FoldCase(c);
      m.underlineAt = m.shown.size();
      m.underlineBytes = n;
    }
    m.shown.append(text.substr(at + 1, n));
    at += 1 + n;
  }
  return m;
}

bool MnemonicMatches(std::string_view text, char32_t typed) {
  const char32_t key = ParseMnemonic(text).key;
  // Key 0 means no mark, so it must not match a typed 0.
  return key != 0 && key == FoldCase(typed);
}

}  // namespace host::dialog

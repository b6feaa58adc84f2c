/*
 * Splits a marked text into the part that is drawn and the character that chooses it, copying
 * whole code points in one pass, while matching parses the text afresh on each call.
 */
#include "host/controls/mnemonic.h"

#include "host/detail/utf8.h"

namespace host::dialog {

Mnemonic ParseMnemonic(std::string_view text) {
  Mnemonic m;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '&') {
      const std::size_t n = detail::DecodeUtf8(text, at).length;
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
    const auto [c, n] = detail::DecodeUtf8(text, at + 1);
    if (m.key == 0) {
      m.key = detail::FoldCase(c);
      // Taken before the append below, so it is the marked character's own offset: "A&b" gives 1.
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
  return key != 0 && key == detail::FoldCase(typed);
}

}  // namespace host::dialog

// Control and menu texts mark their mnemonic with "&": "&Kuvaa" shows
// "Kuvaa" with the K underlined and is chosen with Alt+K; "&&" shows a
// single "&".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host::dialog {

struct Mnemonic {
  std::string shown;               // the text as drawn, with the marks removed
  std::size_t underlineAt = 0;     // byte offset of the underlined code point in shown
  std::size_t underlineBytes = 0;  // 0: nothing underlined
  char32_t key = 0;                // the case-folded mnemonic, 0 when there is none
};

// The first single "&" marks the mnemonic; later single marks are dropped
// without effect. A "&" at the very end marks nothing and is shown as is,
// so no character of the text is lost.
Mnemonic ParseMnemonic(std::string_view text);

// Whether a typed character chooses a control with this text (case-blind).
bool MnemonicMatches(std::string_view text, char32_t typed);

}  // namespace host::dialog

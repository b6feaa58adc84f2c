// The STATIC class: a text label aligned by SS_LEFT, SS_CENTER or
// SS_RIGHT, wrapped at word breaks, with its "&" mnemonic underlined. Its
// mnemonic moves the focus to the next tab stop (dialog_nav.h); clicks go
// through it to what lies beneath.
#pragma once

namespace host::dialog {

inline constexpr const char* kStaticClassName = "STATIC";

void RegisterStaticClass();

}  // namespace host::dialog

// What a message box holds, apart from its window: the buttons of its
// type with their answers, its icon, the answer of Esc and the lines of its
// text. The button texts are the host's own, in the program's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace host::dialog {

struct MessageBoxButton {
  int id = 0;
  const char* text = "";
};

// MB_OK, MB_OKCANCEL and MB_YESNO; any other type shows OK alone.
std::vector<MessageBoxButton> MessageBoxButtons(UINT type);

enum class MessageBoxIcon { None, Stop, Question, Exclamation, Information };
MessageBoxIcon MessageBoxIconOf(UINT type);

// What Esc (and closing the box) answers: IDCANCEL with a Cancel button,
// IDOK for a lone OK, 0 when the box must be answered with a button.
int MessageBoxEscapeAnswer(UINT type);

// The text split at "\n" or "\r\n"; an empty text is one empty line.
std::vector<std::string> SplitMessageLines(std::string_view text);

}  // namespace host::dialog

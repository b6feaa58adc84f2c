// The keys a single-line edit control takes, mapped onto its text model.
// Backspace and the clipboard keys are taken on the key press, so the
// control characters the keyboard translation makes of them afterwards
// (8, 3, 24, 22) are dropped as input.
#pragma once

#include <functional>
#include <string>

#include "host/controls/edit_model.h"
#include "host/types.h"

namespace host::dialog {

// The desktop's clipboard, or a stand-in.
struct EditClipboard {
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
};

struct EditKeyOutcome {
  bool handled = false;  // the key was an editing key: redraw the caret and text
  EditChange change;
};

// Left, Right, Home, End (Shift extends the selection), Backspace, Delete,
// Ctrl+C / Ctrl+X / Ctrl+V, and the older Ctrl+Insert, Shift+Delete and
// Shift+Insert.
EditKeyOutcome EditKeyDown(EditModel& model, WORD virtualKey, bool shift, bool control, const EditClipboard& clipboard,
                           const EditFitCheck& fits = {});

// A character from the keyboard translation; control characters are dropped.
EditChange EditCharInput(EditModel& model, char32_t c, const EditFitCheck& fits = {});

// What a single-line edit answers to WM_GETDLGCODE: it wants characters
// and arrows, and selects all when the dialog moves the focus onto it.
LRESULT EditDialogCode();

}  // namespace host::dialog

// What the dialog manager keeps about each dialog window besides its
// procedure (which lives in the window at DWL_DLGPROC when the class has
// room for it): where its focus was, its default push button, and how a
// modal run ends.
#pragma once

#include "host/user.h"

namespace host::dialog {

// Room every dialog class needs for DWL_MSGRESULT, DWL_DLGPROC and DWL_USER.
inline constexpr int kDialogExtraBytes = 30;

struct DialogInfo {
  DLGPROC proc = nullptr;  // also here: a private class may have no room for it
  HWND savedFocus = 0;     // the control that had the focus last
  int defaultId = 0;       // the template's default push button, 0 for none
  bool sized = false;      // WM_SIZE went to the procedure at the first showing
  bool modal = false;
  bool ended = false;  // EndDialog was called
  int result = 0;
  HWND disabledOwner = 0;  // what a modal run disabled and enables again
};

DialogInfo* FindDialog(HWND hwnd);
DialogInfo& AddDialog(HWND hwnd, DLGPROC proc);
void ForgetDialog(HWND hwnd);
void ResetDialogs();

DLGPROC DialogProcOf(HWND hwnd);

// Whether hwnd is ancestor or lies inside it.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
// The innermost dialog that holds hwnd (hwnd itself when it is one),
// looking no further out than outer; 0 when hwnd is not inside outer.
HWND InnermostDialog(HWND hwnd, HWND outer);
// The top-level window of hwnd (hwnd itself for a top-level window).
HWND TopLevelWindow(HWND hwnd);

}  // namespace host::dialog

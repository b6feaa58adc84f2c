// Dialogs made from templates: the dialog class and DefDlgProc, the common
// part of modeless and modal creation, and the modal run.
//
// A dialog's window is made hidden, sized so that its client area has the
// template's size, given WM_SETFONT and its controls, then WM_INITDIALOG;
// it shows itself afterwards when the template says WS_VISIBLE. A dialog
// hears WM_MOVE and WM_SIZE when it is first shown (its procedure is not
// yet attached while the window is being made), as windows made hidden do.
#pragma once

#include "host/resources.h"
#include "host/user.h"

namespace host::dialog {

// What a modal loop tells the owner in WM_ENTERIDLE's wParam when nothing
// is left to do: a dialog's loop, or a menu's.
inline constexpr WPARAM MSGF_DIALOGBOX = 0;
inline constexpr WPARAM MSGF_MENU = 2;

void RegisterDialogClass();

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& tmpl, HWND parent, DLGPROC proc,
                              LPARAM initParam, bool modal);
// Disables the owner of a dialog made modal (until EndDialog enables it).
void DisableOwner(HWND dialog);
// Shows a modal dialog and runs its loop until EndDialog; destroys it and
// returns EndDialog's value. When the loop meets WM_QUIT it passes it on
// and returns fallback.
int RunModalDialog(HWND dialog, int fallback);

}  // namespace host::dialog

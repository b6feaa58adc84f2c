// The controls of a dialog as its keyboard handling sees them, and the
// focus moves the dialog makes among them.
#pragma once

#include <cstddef>
#include <vector>

#include "host/dialog/dialog_nav.h"
#include "host/user.h"

namespace host::dialog {

// The dialog's own child windows, in the order they were made (Tab order).
std::vector<HWND> DialogControls(HWND dialog);
std::vector<DialogItem> DescribeControls(const std::vector<HWND>& controls);
// The control that is hwnd or holds it, kNoItem when none does.
std::size_t IndexHolding(const std::vector<HWND>& controls, HWND hwnd);

// Moves the focus as the dialog's keys do: an edit field that asks for it
// (DLGC_HASSETSEL) gets its whole text selected.
void FocusControl(HWND control);
// Clicks a button without the mouse (a mnemonic, an arrow onto an
// automatic radio button).
void ClickControl(HWND control);

// A control got the focus: its dialog remembers it, and the heavier frame
// of the default push button moves to a focused push button and back.
void NoteControlFocus(HWND control);
// The dialog was activated or given the focus itself: the focus goes back
// to the control that had it, or to the first tab stop.
void RestoreDialogFocus(HWND dialog);
// The dialog is losing the activation: remember where its focus is.
void SaveDialogFocus(HWND dialog);

}  // namespace host::dialog

// The functions that reach a dialog's controls by their identifiers, and
// the Tab and group order as the program asks for it.
#include <cstdint>
#include <cstdio>

#include "host/detail/window_hooks.h"
#include "host/dialog/dialog_controls.h"
#include "host/dialog/dialog_units.h"

namespace host {

using dialog::DescribeControls;
using dialog::DialogControls;
using dialog::IndexHolding;
using dialog::kNoItem;

// Both sides are compared as 16-bit words, so -1 finds a control stored as 0xFFFF. When
// identifiers repeat, the first child in order wins.
HWND GetDlgItem(HWND dialog, int id) {
  for (HWND control : detail::ChildWindows(dialog)) {
    if (GetWindowWord(control, GWW_ID) == static_cast<WORD>(id)) return control;
  }
  return 0;
}

// Identifiers are 16-bit: -1 (the statics' "no identifier") comes back as -1.
int GetDlgCtrlID(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  return static_cast<std::int16_t>(GetWindowWord(hwnd, GWW_ID));
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) { return SetWindowText(GetDlgItem(dialog, id), text); }

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, int value, BOOL isSigned) {
  // The longest text, "-2147483648", takes 12 bytes with its terminator.
  char text[16];
  if (isSigned) {
    std::snprintf(text, sizeof text, "%d", value);
  } else {
    // The same bits read as unsigned: -1 is written as "4294967295".
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  }
  return SetDlgItemText(dialog, id, text);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  // Tells the caller that the button is missing; CheckRadioButton ignores this, so gaps in its
  // range do no harm.
  if (button == 0) return FALSE;
  SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  // For 101 to 103 with checkId 102, 101 and 103 are cleared and 102 is checked. A checkId outside
  // the range leaves every button in it cleared.
  for (int id = firstId; id <= lastId; ++id) CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// The dialog font is the host's one, whatever the template names.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  if (rect == nullptr || !IsWindow(dialog)) return FALSE;
  dialog::MapDialogUnits(rect);
  return TRUE;
}

// The control may be a window nested inside one of the dialog's controls. With 0 or a stranger the
// search starts at the end of the list: the first tab stop going forward, the last going back.
// When there is no other stop, the control's own entry comes back.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> controls = DialogControls(dialog);
  const std::size_t next = dialog::NextTabItem(DescribeControls(controls), IndexHolding(controls, control), previous);
  return next == kNoItem ? 0 : controls[next];
}

// Unlike the Tab search, this needs a starting control to know which group is meant, so a control
// outside the dialog gives 0.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> controls = DialogControls(dialog);
  const std::size_t next = dialog::NextGroupItem(DescribeControls(controls), IndexHolding(controls, control), previous);
  return next == kNoItem ? 0 : controls[next];
}

}  // namespace host

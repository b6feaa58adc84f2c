/*
 * Two helpers that controls' window procedures call, one to notify the parent synchronously and
 * one to route Alt-key messages upwards.
 */
#include "host/controls/control_common.h"

namespace host::dialog {

void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (parent == 0) return;
  SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetWindowWord(control, GWW_ID)), MAKELPARAM(control, code));
}

bool IsSystemKey(UINT message) { return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR; }

LRESULT PassSystemKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool child = (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(WS_CHILD)) != 0;
  // Each child control on the way repeats this step, so the message climbs one parent at a time.
  if (child && GetParent(hwnd) != 0) return SendMessage(GetParent(hwnd), message, wParam, lParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace host::dialog

/*
 * Keeps one DialogInfo per dialog window in a shared table and answers questions about window
 * nesting by climbing from a window through its parents.
 */
#include "host/dialog/dialog_window.h"

#include "host/controls/window_table.h"

namespace host::dialog {
namespace {

WindowTable<DialogInfo>& dialogs() {
  static WindowTable<DialogInfo> table;
  return table;
}

bool IsChildWindow(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(WS_CHILD)) != 0; }

}  // namespace

DialogInfo* FindDialog(HWND hwnd) { return IsWindow(hwnd) ? dialogs().find(hwnd) : nullptr; }

DialogInfo& AddDialog(HWND hwnd, DLGPROC proc) {
  DialogInfo& info = dialogs().make(hwnd);
  info.proc = proc;
  return info;
}

void ForgetDialog(HWND hwnd) { dialogs().erase(hwnd); }

void ResetDialogs() { dialogs().clear(); }

DLGPROC DialogProcOf(HWND hwnd) {
  const DialogInfo* info = FindDialog(hwnd);
  if (info == nullptr) return nullptr;
  // A program may replace the procedure in the window, where there is room.
  auto stored = reinterpret_cast<DLGPROC>(GetWindowLongPtr(hwnd, DWL_DLGPROC));
  // The window's own slot wins; the table's copy serves when the slot holds nothing.
  return stored != nullptr ? stored : info->proc;
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  // The climb ends at a window without WS_CHILD, because GetParent of a popup gives its owner,
  // which does not contain it.
  for (HWND h = hwnd; h != 0; h = IsChildWindow(h) ? GetParent(h) : 0) {
    if (h == ancestor) return true;
  }
  return false;
}

HWND InnermostDialog(HWND hwnd, HWND outer) {
  // This check guarantees that the climb below reaches outer, which is its only other way to stop.
  if (!IsSelfOrDescendant(outer, hwnd)) return 0;
  for (HWND h = hwnd; h != outer; h = GetParent(h)) {
    if (FindDialog(h) != nullptr) return h;
  }
  return outer;
}

HWND TopLevelWindow(HWND hwnd) {
  HWND h = hwnd;
  while (h != 0 && IsChildWindow(h)) h = GetParent(h);
  return h;
}

}  // namespace host::dialog

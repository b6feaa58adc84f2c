// TranslateAccelerator: a keyboard message that an entry of the table
// matches becomes WM_COMMAND(cmd, MAKELPARAM(0, 1)) to the table's window,
// unless the key is for a window that stands for a program of its own.
#include "host/dialog/dialog_window.h"
#include "host/menu/accel_match.h"
#include "host/menu/accel_table.h"

namespace host {

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  const std::vector<ACCEL>* entries = dialog::AcceleratorEntries(table);
  if (entries == nullptr || msg == nullptr || !IsWindow(hwnd)) return 0;
  if (dialog::IsOwnProgramWindow(dialog::TopLevelWindow(msg->hwnd))) return 0;
  const dialog::KeyModifiers modifiers{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                                       GetKeyState(VK_MENU) < 0};
  const auto command = dialog::MatchAccelerator(*entries, msg->message, msg->wParam, modifiers);
  if (!command) return 0;
  SendMessage(hwnd, WM_COMMAND, *command, MAKELPARAM(0, 1));
  return 1;
}

}  // namespace host

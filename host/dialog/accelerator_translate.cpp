// TranslateAccelerator: a keyboard message that an entry of the table
// matches becomes WM_COMMAND(cmd, MAKELPARAM(0, 1)) to the table's window.
// The help viewer stands for a program of its own on the host the program
// was written for, so the program's tables never see its keys.
#include "host/dialog/accel_match.h"
#include "host/dialog/accel_table.h"
#include "host/dialog/dialog_window.h"
#include "host/dialog/help_viewer.h"

namespace host {

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  const std::vector<ACCEL>* entries = dialog::AcceleratorEntries(table);
  if (entries == nullptr || msg == nullptr || !IsWindow(hwnd)) return 0;
  if (dialog::IsHelpViewerWindow(dialog::TopLevelWindow(msg->hwnd))) return 0;
  const dialog::KeyModifiers modifiers{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                                       GetKeyState(VK_MENU) < 0};
  const auto command = dialog::MatchAccelerator(*entries, msg->message, msg->wParam, modifiers);
  if (!command) return 0;
  SendMessage(hwnd, WM_COMMAND, *command, MAKELPARAM(0, 1));
  return 1;
}

}  // namespace host

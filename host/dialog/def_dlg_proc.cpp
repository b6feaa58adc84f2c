// DefDlgProc: the dialog procedure first, then the dialog's own defaults.
#include <cstdint>

#include "host/controls/control_common.h"
#include "host/dialog/dialog_controls.h"
#include "host/dialog/dialog_manager.h"
#include "host/dialog/dialog_plan.h"
#include "host/dialog/dialog_window.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

// Messages whose answer is the procedure's own return value rather than
// DWL_MSGRESULT.
bool AnswersDirectly(UINT message) {
  // These values are the answer themselves, such as WM_CTLCOLOR's brush, so DefDlgProc must not
  // replace them with the DWL_MSGRESULT slot.
  return message == WM_INITDIALOG || message == WM_CTLCOLOR || message == WM_CHARTOITEM || message == WM_VKEYTOITEM;
}

// WM_MOVE carries the client area's corner: screen coordinates for a popup dialog, the parent's
// client coordinates for a child. A client rectangle starts at 0,0, so right and bottom are its
// width and height.
void SendFirstSize(HWND hwnd) {
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  if (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(WS_CHILD)) ScreenToClient(GetParent(hwnd), &origin);
  RECT client;
  GetClientRect(hwnd, &client);
  SendMessage(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(origin.x, origin.y));
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

LRESULT Defaults(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsSystemKey(message)) return PassSystemKey(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: return FALSE;
    case WM_CLOSE:
      // Posted, not sent, so WM_CLOSE has returned before the procedure hears IDCANCEL and perhaps
      // ends the dialog.
      PostMessage(hwnd, WM_COMMAND, IDCANCEL, MAKELPARAM(GetDlgItem(hwnd, IDCANCEL), BN_CLICKED));
      return 0;
    // A minimised dialog keeps the focus itself: its controls are not shown.
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        SaveDialogFocus(hwnd);
      } else if (!IsIconic(hwnd)) {
        RestoreDialogFocus(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
      if (!IsIconic(hwnd)) RestoreDialogFocus(hwnd);
      return 0;
    case WM_GETDLGCODE: return 0;
    case WM_SETFONT: return 0;
    case WM_GETFONT: return GetDialogFont();
    // Breaks instead of returning, since DefWindowProc must see this message too.
    case WM_NCDESTROY: ForgetDialog(hwnd); break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterDialogClass() {
  ResetDialogs();
  WNDCLASS wc;
  wc.lpfnWndProc = DefDlgProc;
  wc.cbWndExtra = kDialogExtraBytes;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kDialogClassName;
  RegisterClass(&wc);
}

}  // namespace host::dialog

namespace host {

LRESULT DefDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace dialog;
  DialogInfo* info = FindDialog(hwnd);
  if (message == WM_SHOWWINDOW && wParam && info != nullptr && !info->sized) {
    // Set before sending, because the sends re-enter this function and a nested WM_SHOWWINDOW must
    // not repeat them. The procedure thus hears the move and size before the show itself.
    info->sized = true;
    SendFirstSize(hwnd);
  }
  if (DLGPROC proc = DialogProcOf(hwnd)) {
    // Cleared so that a procedure that returns TRUE without setting a result answers 0, not the
    // value left by an earlier message.
    SetWindowLongPtr(hwnd, DWL_MSGRESULT, 0);
    const BOOL handled = proc(hwnd, message, wParam, lParam);
    // A handled WM_NCDESTROY returns on the next line and would not reach the ForgetDialog in
    // Defaults.
    if (message == WM_NCDESTROY) ForgetDialog(hwnd);
    if (handled) return AnswersDirectly(message) ? handled : GetWindowLongPtr(hwnd, DWL_MSGRESULT);
    // The procedure may have destroyed the dialog, and the defaults need a live window.
    if (!IsWindow(hwnd)) return 0;
  }
  return Defaults(hwnd, message, wParam, lParam);
}

}  // namespace host

// Modal dialogs: the owner disabled, a loop of the dialog's own until
// EndDialog, the value given to EndDialog returned.
#include "host/dialog/dialog_manager.h"
#include "host/dialog/dialog_window.h"

namespace host::dialog {
namespace {

// Nothing is waiting: the owner hears that the dialog idles, and may act.
void EnterIdle(HWND dialog) {
  HWND owner = GetParent(dialog);
  if (owner != 0) SendMessage(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, dialog);
}

bool Ended(HWND dialog) {
  const DialogInfo* info = FindDialog(dialog);
  return info == nullptr || info->ended;
}

void EnableOwnerAgain(DialogInfo& info) {
  HWND owner = info.disabledOwner;
  info.disabledOwner = 0;
  if (owner != 0) EnableWindow(owner, TRUE);
}

}  // namespace

void DisableOwner(HWND dialog) {
  DialogInfo* info = FindDialog(dialog);
  HWND owner = GetParent(dialog);
  if (info == nullptr || info->ended || owner == 0 || !IsWindowEnabled(owner)) return;
  info->disabledOwner = owner;
  EnableWindow(owner, FALSE);
}

int RunModalDialog(HWND dialog, int fallback) {
  DialogInfo* info = FindDialog(dialog);
  if (info == nullptr) return -1;
  if (!info->ended) info->result = fallback;
  if (!info->ended) ShowWindow(dialog, SW_SHOWNORMAL);
  MSG msg;
  while (!Ended(dialog)) {
    if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
      EnterIdle(dialog);
      if (Ended(dialog)) break;
    }
    if (!GetMessage(&msg, 0, 0, 0)) {
      // The program is asked to end: the dialog ends, the request goes on.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  info = FindDialog(dialog);
  if (info == nullptr) return fallback;
  const int result = info->result;
  EnableOwnerAgain(*info);
  DestroyWindow(dialog);
  return result;
}

}  // namespace host::dialog

namespace host {

int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL tmpl, HWND parent, DLGPROC proc, LPARAM initParam) {
  const auto* t = static_cast<const DialogTemplate*>(LockResource(tmpl));
  if (t == nullptr) return -1;
  HWND dialog = dialog::CreateDialogFromTemplate(instance, *t, parent, proc, initParam, true);
  GlobalUnlock(tmpl);
  if (dialog == 0) return -1;
  dialog::DisableOwner(dialog);
  return dialog::RunModalDialog(dialog, 0);
}

BOOL EndDialog(HWND dialog, int result) {
  dialog::DialogInfo* info = dialog::FindDialog(dialog);
  if (info == nullptr) return FALSE;
  info->result = result;
  info->ended = true;
  // The owner comes back first, so that it is the window activated when
  // the dialog disappears.
  HWND owner = info->disabledOwner;
  info->disabledOwner = 0;
  if (owner != 0) EnableWindow(owner, TRUE);
  ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

}  // namespace host

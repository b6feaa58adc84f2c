// The framework's two ready-made dialog procedures: a simple "about" box
// and the dialog shown when a dialog's private class is missing.
#include "host/messages.h"
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

namespace {

bool isOkOrCancel(host::UINT message, host::WPARAM wParam) {
  if (message != host::WM_COMMAND) return false;
  // The command id is in the low word of wParam; the rest is ignored.
  host::WORD command = static_cast<host::WORD>(wParam & 0xFFFF);
  return command == host::IDOK || command == host::IDCANCEL;
}

}  // namespace

// lParam of WM_INITDIALOG is an optional MDialogAboutText, read only during that message; when it
// is null the template's own text stays. OK and Cancel both close the dialog with result 1.
host::BOOL MDIALOGABOUT(host::HWND dialog, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  if (message == host::WM_INITDIALOG) {
    const auto* text = reinterpret_cast<const MDialogAboutText*>(lParam);
    if (text != nullptr)
      mdialog::platform().SetWindowText(mdialog::platform().GetDlgItem(dialog, text->id), text->text);
    return host::TRUE;
  }
  if (!isOkOrCancel(message, wParam)) return host::FALSE;
  MDialogClose(dialog, 1);
  return host::TRUE;
}

host::BOOL MDIALOGNOCLASS(host::HWND dialog, host::UINT message, host::WPARAM wParam, host::LPARAM) {
  if (message == host::WM_INITDIALOG) {
    host::MessageBox(dialog, "Dialogilla ei ole luokkaa!", "MDIALOG ERROR!", host::MB_ICONHAND);
    return host::TRUE;
  }
  if (!isOkOrCancel(message, wParam)) return host::FALSE;
  // Dismissing this dialog ends the application: the quit message makes GetMessage return 0, and
  // MDialogRun leaves its loop and returns 0.
  mdialog::platform().PostQuitMessage(0);
  return host::TRUE;
}

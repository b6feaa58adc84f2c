// The status conversions of the exported procedures: dialogs answer TRUE or
// FALSE, windows answer a message result or the platform's default.
#include "mdialog/mdialog.h"
#include "mdialog/platform.h"

// A handler's 0 and MD_VETOED (-1) both become TRUE, so the status value itself is lost here.
host::BOOL MDialogDialogResult(std::int32_t status) { return status == MD_NOT_HANDLED ? host::FALSE : host::TRUE; }

host::LRESULT MDialogWindowResult(std::int32_t status, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                  host::LPARAM lParam) {
  if (status == MD_NOT_HANDLED) return mdialog::platform().DefWindowProc(hwnd, message, wParam, lParam);
  // A handler's 0 is answered as 0 and MD_VETOED as -1, without the default procedure running.
  return status;
}

host::BOOL MDialogDialogProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                             host::LPARAM lParam) {
  return MDialogDialogResult(MDialogDispatch(map, hwnd, message, wParam, lParam, mdialog::platform().EndPaint));
}

host::LRESULT MDialogWindowProc(const MDialogEntry* map, host::HWND hwnd, host::UINT message, host::WPARAM wParam,
                                host::LPARAM lParam) {
  // EndPaint is read from the table before the dispatch starts, so a handler that replaces the
  // table does not change it for this message; the conversion below looks up DefWindowProc afresh.
  std::int32_t status = MDialogDispatch(map, hwnd, message, wParam, lParam, mdialog::platform().EndPaint);
  return MDialogWindowResult(status, hwnd, message, wParam, lParam);
}

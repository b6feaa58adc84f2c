// The window of an open popup: it draws what the menu session shows.
#include "host/menu/menu_session.h"
#include "host/menu/menu_view.h"
#include "host/user.h"

namespace host::dialog {
namespace {

// BeginPaint and EndPaint run even when the session no longer shows this window, because they
// validate the update region; without them WM_PAINT would keep coming.
void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const MenuSessionView* s = CurrentMenuSession();
  if (dc != 0 && s != nullptr && s->popup == hwnd) {
    PaintMenuPopup(dc, s->shape->popups[s->popupFor], *s->popupGeometry, s->tracker->popupItem());
  }
  EndPaint(hwnd, &ps);
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Reports the background as erased, so it is not filled before Paint draws.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
  }
  // Other messages get the default handling; what is chosen lives in the session's tracker, not in
  // this window.
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterMenuPopupClass() {
  ForgetMenuSession();
  WNDCLASS wc;
  wc.lpfnWndProc = PopupProc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kMenuPopupClassName;
  RegisterClass(&wc);
}

}  // namespace host::dialog

/*
 * Implements the label as a window procedure that keeps no state of its own. Each paint reads the
 * text, the style and the enabled flag from the window again, so a change to the text or the
 * enabled flag only has to invalidate it. RegisterStaticClass has to run before a window of the
 * class can be created.
 */
#include "host/controls/static_control.h"

#include <string>

#include "host/controls/control_common.h"
#include "host/controls/paint_tools.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

UINT Alignment(DWORD style) {
  switch (style & 0x3) {
    case SS_CENTER: return DT_CENTER;
    case SS_RIGHT: return DT_RIGHT;
  }
  return DT_LEFT;
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc == 0) return;
  RECT r;
  GetClientRect(hwnd, &r);
  paint::ParentBackground(hwnd, dc, r);
  // The extra byte makes room for the terminating NUL; the resize then cuts the string to what was
  // really copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
  const auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  paint::Text(dc, text.c_str(), r, Alignment(style) | DT_WORDBREAK | prefix,
              IsWindowEnabled(hwnd) ? paint::kText : paint::kGrayText);
  EndPaint(hwnd, &ps);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsSystemKey(message)) return PassSystemKey(hwnd, message, wParam, lParam);
  switch (message) {
    // Reports the erasing as done, because Paint covers the whole client area with the parent's
    // background itself.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETFONT: return 0;
    case WM_GETFONT: return GetDialogFont();
    case WM_SETTEXT: {
      // The default procedure stores the new text, which the next paint reads back.
      const LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterStaticClass() {
  WNDCLASS wc;
  wc.lpfnWndProc = StaticProc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kStaticClassName;
  RegisterClass(&wc);
}

}  // namespace host::dialog

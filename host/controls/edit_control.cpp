/*
 * Turns window messages into operations on a per-window text model and shows the result. A record
 * is made for a window at WM_NCCREATE and erased at WM_NCDESTROY; in between, the window procedure
 * finds it by handle and passes it to a handler. A handler that changes text or caret then
 * recomputes the scroll origin and invalidates the window, and the next WM_PAINT draws from that
 * state. Notifications reach the parent synchronously and may end in the window's destruction, so
 * a handler sends them last or looks the record up again afterwards.
 */
#include "host/controls/edit_control.h"

#include <algorithm>
#include <cstdint>

#include "host/controls/control_common.h"
#include "host/controls/edit_keys.h"
#include "host/controls/edit_layout.h"
#include "host/controls/edit_view.h"
#include "host/controls/paint_tools.h"
#include "host/controls/window_table.h"
#include "host/detail/utf8.h"
#include "host/dialog/dialog_controls.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

// The origin belongs to the current text, caret and field width together, so Reposition has to run
// after a change to one of them.
struct Edit {
  EditModel model;
  DWORD style = 0;
  bool border = false;  // WS_BORDER, taken off the window and drawn inside the client
  // Kept to answer WM_GETFONT; measuring and painting use GetDialogFont instead.
  HFONT font = 0;
  int origin = 0;  // where the text starts in the field, as it scrolls
  bool focused = false;
  bool selecting = false;  // the mouse button went down in the field and is held
};

WindowTable<Edit>& edits() {
  static WindowTable<Edit> table;
  return table;
}

// The client area inside the field's own border.
RECT TextBox(HWND hwnd, const Edit& e) {
  RECT r;
  GetClientRect(hwnd, &r);
  if (!e.border) return r;
  // The box loses one pixel on each side: a 100 by 20 client gives {1, 1, 99, 19}. The lower bound
  // of 1 keeps a tiny window's rectangle from turning inside out.
  return {1, 1, std::max(1, static_cast<int>(r.right) - 1), std::max(1, static_cast<int>(r.bottom) - 1)};
}

// The width left for text once the margin is taken from both sides, at least 1. A bordered field
// 100 pixels wide has a box of 98 and a text width of 94.
int FieldWidth(HWND hwnd, const Edit& e) {
  const RECT r = TextBox(hwnd, e);
  return std::max(1, static_cast<int>(r.right - r.left) - 2 * kEditMargin);
}

// Keeps the caret in view after any change of text or caret.
void Reposition(HWND hwnd, Edit& e) {
  const std::vector<int> x = MeasureCaretPositions(e.model.text());
  // The old origin goes in as well as coming out, so a long text scrolls only as far as the caret
  // demands.
  e.origin = EditTextOrigin(x, e.model.caret(), FieldWidth(hwnd, e), e.style, e.origin);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// An empty check means no width limit, which is how an ES_AUTOHSCROLL field accepts text wider
// than itself. Otherwise the extra pixel is for the caret after the last character, the same rule
// EditTextOrigin uses: in a width of 100, a text of 99 fits and one of 100 does not.
EditFitCheck FitsField(HWND hwnd, const Edit& e) {
  if (e.style & ES_AUTOHSCROLL) return {};
  const int width = FieldWidth(hwnd, e);
  return [width](const std::string& candidate) { return MeasureCaretPositions(candidate).back() + 1 <= width; };
}

EditClipboard DesktopClipboard() {
  return {[] { return GetClipboardText(); }, [](const std::string& t) { SetClipboardText(t); }};
}

// After an edit of the user's: show it, then tell the parent (which may do anything).
void Edited(HWND hwnd, Edit& e, EditChange change) {
  // The view is brought up to date first because the parent may read or replace the text, or
  // destroy the window, while handling EN_CHANGE. Nothing may use e after that call.
  Reposition(hwnd, e);
  if (change.refused) MessageBeep(0);
  if (change.changed) NotifyParent(hwnd, EN_CHANGE);
}

// Undoes the offsets that PaintEdit adds, box edge and margin, before the hit test. With a border,
// client x 30 becomes field x 27. During a captured drag x can be negative, hence the signed
// GET_X_LPARAM.
std::size_t PositionAt(HWND hwnd, const Edit& e, LPARAM lParam) {
  return EditHitTest(MeasureCaretPositions(e.model.text()), e.origin,
                     GET_X_LPARAM(lParam) - TextBox(hwnd, e).left - kEditMargin);
}

// GetKeyState sets the high bit of its SHORT while the key is down, which makes the value
// negative.
bool Down(int key) { return GetKeyState(key) < 0; }

void Paint(HWND hwnd, const Edit& e) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client;
  GetClientRect(hwnd, &client);
  if (dc != 0) {
    if (e.border) paint::Frame(dc, client, paint::kFrame);
    PaintEdit(dc, TextBox(hwnd, e),
              {&e.model, MeasureCaretPositions(e.model.text()), e.origin, e.focused, IsWindowEnabled(hwnd) != FALSE});
  }
  // EndPaint has to match BeginPaint even when no DC came back.
  EndPaint(hwnd, &ps);
}

LRESULT Create(HWND hwnd, LPARAM lParam) {
  const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
  Edit& e = edits().make(hwnd);
  e.style = static_cast<DWORD>(cs->style);
  e.model.setText(cs->lpszName != nullptr ? cs->lpszName : "");
  // The field draws its border itself, inside its client area, so that the
  // client rectangle is the whole field (programs size dialogs from it).
  e.border = (e.style & WS_BORDER) != 0;
  if (e.border) SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(e.style & ~WS_BORDER));
  return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

// Selection and caret are painted only while focused, so both directions need a repaint. Losing
// the focus also ends a drag, or later mouse moves would go on changing the selection. The parent
// is told last, when e is no longer needed.
void Focus(HWND hwnd, Edit& e, bool focused) {
  e.focused = focused;
  if (!focused && e.selecting) {
    e.selecting = false;
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  InvalidateRect(hwnd, nullptr, FALSE);
  if (focused) NoteControlFocus(hwnd);
  NotifyParent(hwnd, focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

LRESULT MouseDown(HWND hwnd, WPARAM keys, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // SetFocus runs WM_SETFOCUS and the parent's EN_SETFOCUS handler before it returns. That code
  // may destroy this window or move the focus elsewhere, so the record is looked up only now and
  // the press is dropped if either happened.
  Edit* e = edits().find(hwnd);
  if (e == nullptr || GetFocus() != hwnd) return 0;
  e->model.pressAt(PositionAt(hwnd, *e, lParam), (keys & MK_SHIFT) != 0);
  e->selecting = true;
  // With the capture, moves and the button release still arrive here when the pointer leaves the
  // field.
  SetCapture(hwnd);
  Reposition(hwnd, *e);
  return 0;
}

LRESULT MouseMove(HWND hwnd, Edit& e, LPARAM lParam) {
  if (!e.selecting) return 0;
  e.model.dragTo(PositionAt(hwnd, e, lParam));
  Reposition(hwnd, e);
  return 0;
}

LRESULT MouseUp(HWND hwnd, Edit& e) {
  if (!e.selecting) return 0;
  e.selecting = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

LRESULT KeyDown(HWND hwnd, Edit& e, WPARAM key) {
  // The model is changed inside this call; Edited then shows the outcome. A key that is not an
  // editing key causes neither a repaint nor a notification.
  const EditKeyOutcome out = EditKeyDown(e.model, static_cast<WORD>(key), Down(VK_SHIFT), Down(VK_CONTROL),
                                         DesktopClipboard(), FitsField(hwnd, e));
  if (out.handled) Edited(hwnd, e, out.change);
  return 0;
}

LRESULT GetSelection(const Edit& e, WPARAM wParam, LPARAM lParam) {
  const auto start = static_cast<DWORD>(e.model.selectionStart());
  const auto end = static_cast<DWORD>(e.model.selectionEnd());
  if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = start;
  if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = end;
  // Each half of the packed answer holds 16 bits, so larger positions are capped instead of
  // wrapping: 70000 is returned as 65535, while the DWORDs stored above keep the full value.
  return MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)), static_cast<WORD>(std::min<DWORD>(end, 0xFFFF)));
}

LRESULT SetText(HWND hwnd, Edit& e, LPARAM lParam) {
  e.model.setText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
  e.origin = 0;
  Reposition(hwnd, e);
  return TRUE;
}

LRESULT Clipboard(HWND hwnd, Edit& e, UINT message) {
  std::string taken;
  EditChange change;
  switch (message) {
    case WM_COPY:
      if (e.model.hasSelection()) SetClipboardText(e.model.copy());
      return 0;
    case WM_CUT:
      change = e.model.cut(&taken);
      // With nothing selected the clipboard keeps its contents. WM_CLEAR below makes the same cut
      // but throws the removed text away.
      if (change.changed) SetClipboardText(taken);
      break;
    case WM_CLEAR: change = e.model.cut(&taken); break;
    case WM_PASTE: change = e.model.paste(GetClipboardText(), FitsField(hwnd, e)); break;
  }
  Reposition(hwnd, e);
  if (change.refused) MessageBeep(0);
  return 0;
}

LRESULT EditMessage(HWND hwnd, Edit& e, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETSEL: return GetSelection(e, wParam, lParam);
    case EM_SETSEL:
      // The conversions keep the sign, because setSelection gives negative values a meaning of
      // their own.
      e.model.setSelection(static_cast<long>(static_cast<std::intptr_t>(wParam)), static_cast<long>(lParam));
      Reposition(hwnd, e);
      return 0;
    case EM_LIMITTEXT: e.model.setLimit(static_cast<std::size_t>(wParam)); return 0;
    case EM_REPLACESEL: {
      const EditChange change = e.model.insert(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
      Reposition(hwnd, e);
      if (change.refused) MessageBeep(0);
      return 0;
    }
  }
  return 0;
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The record does not exist until Create makes it, so this message must be handled before the
  // lookup. Messages that arrive without a record get the default treatment.
  if (message == WM_NCCREATE) return Create(hwnd, lParam);
  Edit* e = edits().find(hwnd);
  if (e == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  if (IsSystemKey(message)) return PassSystemKey(hwnd, message, wParam, lParam);
  switch (message) {
    // The reference e is dead after the erase; only the handle and the message's own arguments are
    // used from there on.
    case WM_NCDESTROY: edits().erase(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    // Claims the background as erased, since painting fills the whole text box itself and a
    // separate erase would only flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd, *e); return 0;
    case WM_SETTEXT: return SetText(hwnd, *e, lParam);
    case WM_GETTEXT:
      return static_cast<LRESULT>(detail::CopyUtf8ToBuffer(e->model.text(), reinterpret_cast<char*>(lParam), wParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(e->model.text().size());
    case WM_SETFOCUS: Focus(hwnd, *e, true); return 0;
    case WM_KILLFOCUS: Focus(hwnd, *e, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return MouseDown(hwnd, wParam, lParam);
    case WM_MOUSEMOVE: return MouseMove(hwnd, *e, lParam);
    case WM_LBUTTONUP: return MouseUp(hwnd, *e);
    case WM_KEYDOWN: return KeyDown(hwnd, *e, wParam);
    case WM_CHAR:
      Edited(hwnd, *e, EditCharInput(e->model, static_cast<char32_t>(wParam), FitsField(hwnd, *e)));
      return 0;
    case WM_GETDLGCODE: return EditDialogCode();
    case WM_ENABLE:
    case WM_SIZE: Reposition(hwnd, *e); return 0;
    case WM_SETFONT: e->font = static_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return e->font;
    case WM_COPY:
    case WM_CUT:
    case WM_CLEAR:
    case WM_PASTE: return Clipboard(hwnd, *e, message);
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_LIMITTEXT:
    case EM_REPLACESEL: return EditMessage(hwnd, *e, message, wParam, lParam);
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterEditClass() {
  // Registering again starts with an empty table, so no record of an earlier window can be found
  // under a reused handle.
  edits().clear();
  WNDCLASS wc;
  wc.lpfnWndProc = EditProc;
  wc.hCursor = LoadCursor(0, IDC_IBEAM);
  wc.lpszClassName = kEditClassName;
  RegisterClass(&wc);
}

}  // namespace host::dialog

/*
 * Connects BUTTON windows to their state machines. ButtonProc finds the window's Button in a
 * table, turns the message into a ButtonState event and hands the returned ButtonOutput to Apply,
 * which draws, moves the capture, unchecks the radio group and notifies the parent. Several of
 * these steps send messages that run other code at once, and that code may destroy the button, so
 * handlers check the window or look the entry up again before they go on.
 */
#include "host/controls/button_control.h"

#include "host/controls/button_paint.h"
#include "host/controls/control_common.h"
#include "host/controls/window_table.h"
#include "host/dialog/dialog_controls.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

struct Button {
  ButtonState state{BS_PUSHBUTTON};
  HFONT font = 0;
};

WindowTable<Button>& buttons() {
  static WindowTable<Button> table;
  return table;
}

// Only an owner-drawn button needs the separate draws. The others are painted once from their
// final state: a click by message on an automatic check box yields three draws but one paint.
void Redraw(HWND hwnd, const std::vector<ButtonDraw>& draws) {
  Button* b = buttons().find(hwnd);
  if (b == nullptr || draws.empty()) return;
  HDC dc = GetDC(hwnd);
  if (b->state.kind() == ButtonKind::OwnerDraw) {
    // Every transition is the parent's to draw, in order.
    for (const ButtonDraw& draw : draws) {
      // The parent runs its own code on WM_DRAWITEM and may destroy the button there, which ends
      // the loop and leaves no window to release the DC for.
      if (!IsWindow(hwnd)) break;
      SendDrawItem(hwnd, dc, draw);
    }
  } else {
    PaintButton(hwnd, dc, b->state.kind(), b->state.itemState());
  }
  if (IsWindow(hwnd)) ReleaseDC(hwnd, dc);
}

// The others get BM_SETCHECK, which never asks for a group to be unchecked, so this does not set
// off a further round.
void UncheckGroup(HWND hwnd) {
  const std::vector<HWND> controls = DialogControls(GetParent(hwnd));
  const std::size_t self = IndexHolding(controls, hwnd);
  for (std::size_t other : RadioGroupOthers(DescribeControls(controls), self)) {
    SendMessage(controls[other], BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

// The click goes last: the parent may destroy the button while it handles it.
void Apply(HWND hwnd, const ButtonOutput& out) {
  Redraw(hwnd, out.draws);
  if (out.capture) SetCapture(hwnd);
  // The draws before this may have moved the capture, and another window's capture must be left
  // alone.
  if (out.releaseCapture && GetCapture() == hwnd) ReleaseCapture();
  if (out.uncheckGroup) UncheckGroup(hwnd);
  if (out.clicked && IsWindow(hwnd)) NotifyParent(hwnd, BN_CLICKED);
}

// The coordinates are read as signed, because under capture the pointer can be left of or above
// the button. Right and bottom are outside: a button 75 wide takes x from 0 to 74.
bool Inside(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void Paint(HWND hwnd, const Button& b) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc != 0) PaintButton(hwnd, dc, b.state.kind(), b.state.itemState());
  EndPaint(hwnd, &ps);
}

// Makes the table entry on WM_NCCREATE, since ButtonProc passes messages of a window without one
// to DefWindowProc.
LRESULT Create(HWND hwnd, LPARAM lParam) {
  const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
  Button& b = buttons().make(hwnd);
  b.state = ButtonState(static_cast<DWORD>(cs->style));
  // The output is dropped on purpose: only the state matters here, and the first WM_PAINT shows
  // it.
  if (cs->style & static_cast<LONG>(WS_DISABLED)) b.state.enable(false);
  return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

// Replaces the type bits and keeps the rest of the window style. The state changes even when no
// redraw is asked for, and the new style is stored before Apply so that a parent asked to draw
// reads the new one.
LRESULT SetStyle(HWND hwnd, Button& b, WPARAM style, LPARAM redraw) {
  const auto current = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  const DWORD type = static_cast<DWORD>(style) & BS_TYPEMASK;
  const ButtonOutput out = b.state.setStyle(type);
  SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((current & ~BS_TYPEMASK) | type));
  if (redraw) Apply(hwnd, out);
  return 0;
}

LRESULT MouseDown(HWND hwnd) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // SetFocus has sent its messages by now and their handlers may have destroyed the button, so the
  // entry is looked up only after it.
  if (Button* b = buttons().find(hwnd)) Apply(hwnd, b->state.mouseDown());
  return 0;
}

LRESULT ButtonMessage(HWND hwnd, Button& b, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case BM_GETCHECK: return b.state.check();
    case BM_SETCHECK: Apply(hwnd, b.state.setCheck(static_cast<UINT>(wParam))); return 0;
    case BM_GETSTATE: return b.state.buttonState();
    case BM_SETSTATE: Apply(hwnd, b.state.setPressed(wParam != 0)); return 0;
    case BM_SETSTYLE: return SetStyle(hwnd, b, wParam, lParam);
    case kBmClick: Apply(hwnd, b.state.clickNow()); return 0;
  }
  return 0;
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK; }

// A group box lies above the controls of its group and stands for none of
// them: the mouse goes on to the control beneath it, as if it were not there.
LRESULT PassMouseThrough(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  // The mouse position is relative to the box but the siblings' rectangles are in screen
  // coordinates, so the point is converted once here and back for the control that is hit.
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(box, &p);
  const std::vector<HWND> siblings = DialogControls(GetParent(box));
  // Controls listed before the box are passed over. The first visible, enabled one after it that
  // holds the point gets the message, and with no such control the message ends here.
  bool below = false;
  for (HWND s : siblings) {
    if (s == box) {
      below = true;
      continue;
    }
    RECT r;
    if (!below || !IsWindowVisible(s) || !IsWindowEnabled(s) || !GetWindowRect(s, &r)) continue;
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
    ScreenToClient(s, &p);
    return SendMessage(s, message, wParam, MAKEPOINTLPARAM(p.x, p.y));
  }
  return 0;
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) return Create(hwnd, lParam);
  Button* b = buttons().find(hwnd);
  if (b == nullptr) return DefWindowProc(hwnd, message, wParam, lParam);
  if (IsSystemKey(message)) return PassSystemKey(hwnd, message, wParam, lParam);
  if (b->state.kind() == ButtonKind::GroupBox && IsMouseMessage(message)) {
    return PassMouseThrough(hwnd, message, wParam, lParam);
  }
  switch (message) {
    // The erase ends the life of the entry, so b must not be used after it.
    case WM_NCDESTROY: buttons().erase(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND: return 1;  // the paint covers the whole button
    case WM_PAINT: Paint(hwnd, *b); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return MouseDown(hwnd);
    case WM_MOUSEMOVE:
      // Moves matter only during a press that began on this button, which is when it holds the
      // capture.
      if (GetCapture() == hwnd) Apply(hwnd, b->state.mouseMove(Inside(hwnd, lParam)));
      return 0;
    case WM_LBUTTONUP: Apply(hwnd, b->state.mouseUp(Inside(hwnd, lParam))); return 0;
    case WM_KEYDOWN: Apply(hwnd, b->state.keyDown(static_cast<WORD>(wParam))); return 0;
    case WM_KEYUP: Apply(hwnd, b->state.keyUp(static_cast<WORD>(wParam))); return 0;
    case WM_SETFOCUS:
      Apply(hwnd, b->state.focusChanged(true));
      NoteControlFocus(hwnd);
      return 0;
    case WM_KILLFOCUS: Apply(hwnd, b->state.focusChanged(false)); return 0;
    case WM_ENABLE: Apply(hwnd, b->state.enable(wParam != 0)); return 0;
    case WM_GETDLGCODE: return b->state.dialogCode();
    case WM_SETFONT: b->font = static_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return b->font;
    case WM_SETTEXT: {
      // The new text is stored first, so the repaint asked for next shows it.
      const LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case BM_GETCHECK:
    case BM_SETCHECK:
    case BM_GETSTATE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case kBmClick: return ButtonMessage(hwnd, *b, message, wParam, lParam);
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterButtonClass() {
  // Registering again starts with an empty table, without entries of earlier windows.
  buttons().clear();
  WNDCLASS wc;
  wc.lpfnWndProc = ButtonProc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kButtonClassName;
  RegisterClass(&wc);
}

}  // namespace host::dialog

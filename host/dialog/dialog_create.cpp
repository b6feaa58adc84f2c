// Making a dialog from its template.
#include <algorithm>
#include <cstdint>

#include "host/dialog/dialog_controls.h"
#include "host/dialog/dialog_manager.h"
#include "host/dialog/dialog_plan.h"
#include "host/dialog/dialog_window.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

constexpr int kRoom = 200;  // more than any frame, caption and menu bar take

bool IsChildStyle(DWORD style) { return (style & WS_CHILD) != 0; }

// A child dialog lies in its parent's client area, a popup one relative to
// its owner's client area, an ownerless one on the screen.
POINT Origin(const DialogPlan& plan, HWND parent) {
  POINT at = plan.position;
  if (IsChildStyle(plan.style) || parent == 0) return at;
  POINT base{0, 0};
  ClientToScreen(parent, &base);
  return {at.x + base.x, at.y + base.y};
}

// Grows the window by its frame, caption and menu bar so that the client
// area gets the template's size; a top-level dialog is kept on the screen.
void FitToClient(HWND dialog, SIZE client, POINT at, bool onScreen) {
  int width = client.cx, height = client.cy;
  // A menu bar that wraps at the new width changes the frame once more.
  for (int pass = 0; pass < 3; ++pass) {
    RECT w, c;
    GetWindowRect(dialog, &w);
    GetClientRect(dialog, &c);
    width = client.cx + (w.right - w.left) - c.right;
    height = client.cy + (w.bottom - w.top) - c.bottom;
    if (width == w.right - w.left && height == w.bottom - w.top) break;
    MoveWindow(dialog, at.x, at.y, width, height, FALSE);
  }
  if (!onScreen) return;
  const int x = std::clamp(static_cast<int>(at.x), 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - width));
  const int y = std::clamp(static_cast<int>(at.y), 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - height));
  if (x != at.x || y != at.y) MoveWindow(dialog, x, y, width, height, FALSE);
}

int DefaultButtonId(const DialogPlan& plan) {
  for (const ControlPlan& c : plan.controls) {
    if (c.className == "BUTTON" && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return c.id;
  }
  return 0;
}

bool MakeControls(HWND dialog, const DialogPlan& plan, HINSTANCE instance) {
  for (const ControlPlan& c : plan.controls) {
    HWND control = CreateWindowEx(0, c.className.c_str(), c.text.c_str(), c.style, c.rect.left, c.rect.top,
                                  c.rect.right - c.rect.left, c.rect.bottom - c.rect.top, dialog,
                                  static_cast<HMENU>(static_cast<WORD>(c.id)), instance, nullptr);
    if (control == 0) return false;
    SendMessage(control, WM_SETFONT, GetDialogFont(), FALSE);
  }
  return true;
}

// WM_INITDIALOG answered TRUE: the first tab stop is where the focus goes
// (an edit field with its text selected), now if the dialog's window is the
// active one, else once it is activated.
void FocusFirst(HWND dialog, HWND first) {
  if (DialogInfo* info = FindDialog(dialog)) info->savedFocus = first;
  if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(first, EM_SETSEL, 0, -1);
  HWND top = TopLevelWindow(dialog);
  if (top != dialog && top == GetActiveWindow() && IsWindowVisible(dialog)) FocusControl(first);
}

HWND FirstTabStop(HWND dialog) {
  const std::vector<HWND> controls = DialogControls(dialog);
  const std::size_t first = FirstTabItem(DescribeControls(controls));
  return first == kNoItem ? 0 : controls[first];
}

}  // namespace

HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& tmpl, HWND parent, DLGPROC proc,
                              LPARAM initParam, bool modal) {
  const DialogPlan plan = PlanDialog(tmpl);
  const bool child = IsChildStyle(plan.style);
  if (child && !IsWindow(parent)) return 0;
  HMENU menu = (!child && tmpl.menuName != nullptr) ? LoadMenu(instance, tmpl.menuName) : 0;
  const POINT at = Origin(plan, parent);
  const DWORD exStyle = (plan.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
  // Made larger than it will be, so that its frame can be measured around
  // a client area of some size.
  HWND dialog = CreateWindowEx(exStyle, plan.className.c_str(), plan.caption.c_str(), plan.style & ~WS_VISIBLE, at.x,
                               at.y, plan.client.cx + kRoom, plan.client.cy + kRoom, parent, menu, instance, nullptr);
  if (dialog == 0) {
    if (menu != 0) DestroyMenu(menu);
    return 0;
  }
  FitToClient(dialog, plan.client, at, !child);
  DialogInfo& info = AddDialog(dialog, proc);
  info.modal = modal;
  info.defaultId = DefaultButtonId(plan);
  SetWindowLongPtr(dialog, DWL_DLGPROC, reinterpret_cast<std::intptr_t>(proc));
  SendMessage(dialog, WM_SETFONT, GetDialogFont(), FALSE);
  if (!IsWindow(dialog) || !MakeControls(dialog, plan, instance)) {
    DestroyWindow(dialog);
    return 0;
  }
  HWND first = FirstTabStop(dialog);
  const LRESULT focusFirst = SendMessage(dialog, WM_INITDIALOG, first, initParam);
  if (!IsWindow(dialog)) return 0;
  if (focusFirst && first != 0 && IsWindow(first)) FocusFirst(dialog, first);
  if ((plan.style & WS_VISIBLE) && !modal) ShowWindow(dialog, SW_SHOWNORMAL);
  return IsWindow(dialog) ? dialog : 0;
}

}  // namespace host::dialog

namespace host {

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                               LPARAM initParam) {
  if (tmpl == nullptr) return 0;
  return dialog::CreateDialogFromTemplate(instance, *tmpl, parent, proc, initParam, false);
}

}  // namespace host

/*
 * Turns a dialog's child windows into the plain items that the navigation functions work on, and
 * carries out focus moves on the real windows. Handles and items keep the same order, so an index
 * chosen among the items names the window at that index among the controls. Focus memory lives in
 * the dialog's DialogInfo: savedFocus is written when a control gains the focus or the dialog
 * loses activation, and read when the dialog gets the focus back.
 */
#include "host/dialog/dialog_controls.h"

#include <string>

#include "host/controls/button_control.h"
#include "host/detail/window_hooks.h"
#include "host/dialog/dialog_window.h"

namespace host::dialog {
namespace {

constexpr LRESULT kPushCodes = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;

bool Usable(HWND hwnd) { return IsWindow(hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd); }

// Controls that report neither push button code are left alone, and so is a button already in the
// wanted state, which spares it a needless redraw.
void ShowAsDefault(HWND button, bool isDefault) {
  const LRESULT code = SendMessage(button, WM_GETDLGCODE, 0, 0);
  if ((code & kPushCodes) == 0) return;
  if (((code & DLGC_DEFPUSHBUTTON) != 0) == isDefault) return;
  SendMessage(button, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

}  // namespace

std::vector<HWND> DialogControls(HWND dialog) { return detail::ChildWindows(dialog); }

std::vector<DialogItem> DescribeControls(const std::vector<HWND>& controls) {
  std::vector<DialogItem> items;
  items.reserve(controls.size());
  for (HWND c : controls) {
    DialogItem item;
    item.style = static_cast<DWORD>(GetWindowLong(c, GWL_STYLE));
    item.code = SendMessage(c, WM_GETDLGCODE, 0, 0);
    item.id = GetDlgCtrlID(c);
    // One more than the length leaves room for the terminator: "Close" gets 6 bytes, GetWindowText
    // reports 5, and the resize drops the terminator again.
    std::string text(static_cast<std::size_t>(GetWindowTextLength(c)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(c, text.data(), static_cast<int>(text.size()))));
    item.text = std::move(text);
    items.push_back(std::move(item));
  }
  return items;
}

// A window inside a control counts as that control: with hwnd somewhere within the third control
// the result is 2.
std::size_t IndexHolding(const std::vector<HWND>& controls, HWND hwnd) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (IsSelfOrDescendant(controls[i], hwnd)) return i;
  }
  return kNoItem;
}

void FocusControl(HWND control) {
  if (!IsWindow(control)) return;
  SetFocus(control);
  if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
    SendMessage(control, EM_SETSEL, 0, static_cast<LPARAM>(-1));
  }
}

void ClickControl(HWND control) { SendMessage(control, kBmClick, 0, 0); }

void NoteControlFocus(HWND control) {
  // Only a direct child of a dialog gets further; for a window nested inside a control, the parent
  // has no DialogInfo.
  HWND dialog = GetParent(control);
  DialogInfo* info = FindDialog(dialog);
  if (info == nullptr) return;
  info->savedFocus = control;
  // With defaultId 1, focus on a Cancel button makes Cancel the one default; focus on an edit
  // field gives the frame back to button 1. With no default the target is 0, and every push button
  // is shown plain.
  HWND target = (SendMessage(control, WM_GETDLGCODE, 0, 0) & kPushCodes) ? control
                : info->defaultId != 0                                   ? GetDlgItem(dialog, info->defaultId)
                                                                         : 0;
  for (HWND c : DialogControls(dialog)) ShowAsDefault(c, c == target);
}

void RestoreDialogFocus(HWND dialog) {
  DialogInfo* info = FindDialog(dialog);
  if (info == nullptr) return;
  // The saved control may since have been destroyed, hidden or disabled, in which case the first
  // suitable item is used. The dialog is ruled out by name because IsSelfOrDescendant accepts it
  // as itself.
  HWND saved = info->savedFocus;
  // As the dialog manager's own focus moves do, an edit field that gets the
  // focus back has its text selected.
  if (saved != dialog && Usable(saved) && IsSelfOrDescendant(dialog, saved)) {
    FocusControl(saved);
    return;
  }
  const std::vector<HWND> controls = DialogControls(dialog);
  const std::size_t first = FirstFocusItem(DescribeControls(controls));
  if (first != kNoItem) FocusControl(controls[first]);
}

void SaveDialogFocus(HWND dialog) {
  DialogInfo* info = FindDialog(dialog);
  HWND focus = GetFocus();
  // A focus outside the dialog, or on the dialog itself, leaves the earlier savedFocus in place.
  if (info != nullptr && focus != dialog && IsSelfOrDescendant(dialog, focus)) info->savedFocus = focus;
}

}  // namespace host::dialog

// IsDialogMessage: the dialog's keyboard. Tab and Shift+Tab walk the tab
// stops, arrows the group, Enter presses the focused or the default push
// button, Esc cancels, and a control's mnemonic chooses it. Keys inside a
// dialog nested in another (a toolbar in a main window) are the inner
// dialog's first; its mnemonics reach further out. Every message for the
// dialog is taken: what is not a dialog key is translated and dispatched.
#include "host/dialog/dialog_controls.h"
#include "host/dialog/dialog_window.h"

namespace host::dialog {
namespace {

struct Scene {
  HWND dialog = 0;
  std::vector<HWND> controls;
  std::vector<DialogItem> items;
  std::size_t focus = kNoItem;
};

Scene Look(HWND dialog, HWND focus) {
  Scene s;
  s.dialog = dialog;
  s.controls = DialogControls(dialog);
  s.items = DescribeControls(s.controls);
  s.focus = IndexHolding(s.controls, focus);
  return s;
}

void Command(HWND dialog, int id, HWND control) {
  SendMessage(dialog, WM_COMMAND, static_cast<WORD>(id), MAKELPARAM(control, BN_CLICKED));
}

bool MoveTab(const Scene& s, bool previous) {
  const std::size_t next = NextTabItem(s.items, s.focus, previous);
  if (next != kNoItem) FocusControl(s.controls[next]);
  return true;
}

// An arrow onto an automatic radio button checks it, as a click would.
bool MoveInGroup(const Scene& s, bool previous) {
  if (s.focus == kNoItem) return true;
  const std::size_t next = NextGroupItem(s.items, s.focus, previous);
  if (next == kNoItem || next == s.focus) return true;
  HWND target = s.controls[next];
  FocusControl(target);
  const DialogItem& item = s.items[next];
  if ((item.code & DLGC_RADIOBUTTON) && (item.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) ClickControl(target);
  return true;
}

bool PressEnter(const Scene& s) {
  const EnterCommand enter = ResolveEnter(s.items, s.focus);
  if (enter.refused) return true;
  Command(s.dialog, enter.id, enter.item == kNoItem ? 0 : s.controls[enter.item]);
  return true;
}

bool Choose(const Scene& s, const MnemonicChoice& choice) {
  HWND target = s.controls[choice.item];
  FocusControl(target);
  if (choice.action == MnemonicAction::Click && IsWindow(target)) ClickControl(target);
  return true;
}

// The innermost dialog first, then each one around it up to outer.
bool Mnemonic(HWND inner, HWND outer, HWND focus, char32_t typed) {
  for (HWND d = inner; d != 0;) {
    const Scene s = Look(d, focus);
    const MnemonicChoice choice = ResolveMnemonic(s.items, s.focus, typed);
    if (choice.item != kNoItem) return Choose(s, choice);
    if (d == outer) break;
    d = InnermostDialog(GetParent(d), outer);
  }
  return false;
}

bool IsKeyMessage(UINT message) { return message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSCHAR; }

// True when the key was the dialog's.
bool DialogKeyTaken(HWND outer, const MSG& msg) {
  HWND inner = InnermostDialog(msg.hwnd, outer);
  HWND focus = GetFocus();
  const bool inside = focus != 0 && focus != inner && IsSelfOrDescendant(inner, focus);
  const LRESULT code = inside ? SendMessage(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) : 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (ClassifyDialogKey(msg.message, msg.wParam, shift, code)) {
    case DialogKey::PassOn: return false;
    case DialogKey::NextTab: return MoveTab(Look(inner, focus), false);
    case DialogKey::PreviousTab: return MoveTab(Look(inner, focus), true);
    case DialogKey::NextInGroup: return MoveInGroup(Look(inner, focus), false);
    case DialogKey::PreviousInGroup: return MoveInGroup(Look(inner, focus), true);
    case DialogKey::Enter: return PressEnter(Look(inner, focus));
    case DialogKey::Cancel: Command(inner, IDCANCEL, GetDlgItem(inner, IDCANCEL)); return true;
    case DialogKey::Mnemonic: return Mnemonic(inner, outer, focus, static_cast<char32_t>(msg.wParam));
  }
  return false;
}

}  // namespace
}  // namespace host::dialog

namespace host {

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg == nullptr || !IsWindow(dialog) || !dialog::IsSelfOrDescendant(dialog, msg->hwnd)) return FALSE;
  if (!dialog::IsKeyMessage(msg->message) || !dialog::DialogKeyTaken(dialog, *msg)) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  return TRUE;
}

}  // namespace host

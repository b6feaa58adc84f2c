// Keyboard navigation of a dialog over its controls in creation order: the
// Tab order, the groups that WS_GROUP starts, the default push button and
// the controls that mnemonics choose. The dialog describes each control by
// its style, its WM_GETDLGCODE answer, its id and its text; only visible,
// enabled controls take part.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/types.h"

namespace host::dialog {

struct DialogItem {
  DWORD style = 0;   // window style: WS_VISIBLE, WS_DISABLED, WS_TABSTOP, WS_GROUP
  LRESULT code = 0;  // what the control answers to WM_GETDLGCODE
  int id = 0;
  std::string text;
};

inline constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);

// GetNextDlgTabItem: the next (or previous) visible, enabled WS_TABSTOP
// control after from, wrapping round. With from kNoItem the search starts
// at the first (or last) control. from itself when no other qualifies;
// kNoItem when nothing does.
std::size_t NextTabItem(const std::vector<DialogItem>& items, std::size_t from, bool previous);

// GetNextDlgGroupItem: the next (or previous) visible, enabled control of
// from's group, wrapping inside the group. A group starts at a control
// with WS_GROUP (or the first control) and ends before the next one.
std::size_t NextGroupItem(const std::vector<DialogItem>& items, std::size_t from, bool previous);

// Where the focus goes when the dialog's WM_INITDIALOG answers TRUE.
std::size_t FirstTabItem(const std::vector<DialogItem>& items);

// Where the focus goes when a dialog becomes active and no control of it
// had the focus before: the first tab stop, else the first visible, enabled
// control that takes keys (not a static text, and not a window that answers
// no dialog code at all, such as a picture window or a child dialog).
std::size_t FirstFocusItem(const std::vector<DialogItem>& items);

// The automatic radio buttons of index's group other than index: the ones
// to uncheck when index gets checked.
std::vector<std::size_t> RadioGroupOthers(const std::vector<DialogItem>& items, std::size_t index);

// Enter: the focused push button if there is one, else the default push
// button, else IDOK. refused: that control is disabled (nothing is sent).
struct EnterCommand {
  int id = 0;
  std::size_t item = kNoItem;  // the control that answers, kNoItem when none does
  bool refused = false;
};
EnterCommand ResolveEnter(const std::vector<DialogItem>& items, std::size_t focus);

// The control a mnemonic chooses: the next button or static after the focus
// (wrapping round) whose text marks the typed letter. A static hands the
// choice on to the next tab-stop control after it.
enum class MnemonicAction {
  None,
  Click,  // a button: focus it and click it
  Focus,  // any other control: focus it (an edit selects its whole text)
};
struct MnemonicChoice {
  std::size_t item = kNoItem;
  MnemonicAction action = MnemonicAction::None;
};
MnemonicChoice ResolveMnemonic(const std::vector<DialogItem>& items, std::size_t focus, char32_t typed);

// How IsDialogMessage treats a keyboard message, given what the focused
// control wants (its WM_GETDLGCODE answer, 0 when nothing has the focus).
enum class DialogKey {
  PassOn,  // not a dialog key: the control gets it
  NextTab,
  PreviousTab,
  NextInGroup,
  PreviousInGroup,
  Enter,
  Cancel,
  Mnemonic,
};
DialogKey ClassifyDialogKey(UINT message, WPARAM wParam, bool shift, LRESULT focusCode);

}  // namespace host::dialog

/*
 * Decides what a key does in a dialog, working only on item descriptions and never on windows. A
 * key is first classified; the matching search or resolver then returns an index or a small
 * result, which the caller turns into focus moves, clicks or commands. Tab, group and mnemonic
 * searches share one wrapping walk and differ in their range and in the test an item must pass.
 * kNoItem serves both as "no starting point" and as "nothing found".
 */
#include "host/dialog/dialog_nav.h"

#include "host/controls/mnemonic.h"
#include "host/messages.h"

namespace host::dialog {
namespace {

bool Usable(const DialogItem& item) { return (item.style & WS_VISIBLE) && !(item.style & WS_DISABLED); }
bool TabStop(const DialogItem& item) { return Usable(item) && (item.style & WS_TABSTOP); }

// Steps through [begin, end) with wrapping and returns the first index that ok accepts. The
// starting item is never tested: from 3 in 0 to 4 going forward, it tries 0, 1 and 2, then returns
// 3 whatever ok would say, so callers that care must check it. Without a start all n items are
// tested, and failure gives kNoItem. A given from must lie in the range.
template <typename Pred>
std::size_t Cycle(std::size_t begin, std::size_t end, std::size_t from, bool previous, Pred ok) {
  const std::size_t n = end - begin;
  // Must come before end - 1 is used below, which is no valid index for an empty range.
  if (n == 0) return kNoItem;
  // Starting "before the first" (or "after the last") when there is no from.
  std::size_t at = from == kNoItem ? (previous ? begin : end - 1) : from;
  for (std::size_t step = 0; step < n; ++step) {
    at = previous ? (at == begin ? end - 1 : at - 1) : (at + 1 == end ? begin : at + 1);
    if (at == from) return from;
    if (ok(at)) return at;
  }
  return from;
}

// WS_GROUP marks the first item of a group; item 0 starts one even without it.
std::size_t GroupBegin(const std::vector<DialogItem>& items, std::size_t index) {
  while (index > 0 && !(items[index].style & WS_GROUP)) --index;
  return index;
}

// Steps past index first, so an item that opens a group does not end it at once. With WS_GROUP on
// items 0 and 3 of 5, index 1 lies in [0, 3) and index 3 in [3, 5).
std::size_t GroupEnd(const std::vector<DialogItem>& items, std::size_t index) {
  ++index;
  while (index < items.size() && !(items[index].style & WS_GROUP)) ++index;
  return index;
}

bool IsPushButton(const DialogItem& item) { return item.code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON); }

bool HasMnemonicText(const DialogItem& item) {
  // The style bit is tested only for statics, as low style bits mean other things in other
  // classes.
  if ((item.code & DLGC_STATIC) && (item.style & SS_NOPREFIX)) return false;
  return item.code & (DLGC_BUTTON | DLGC_STATIC);
}

}  // namespace

std::size_t NextTabItem(const std::vector<DialogItem>& items, std::size_t from, bool previous) {
  if (from != kNoItem && from >= items.size()) from = kNoItem;
  return Cycle(0, items.size(), from, previous, [&](std::size_t i) { return TabStop(items[i]); });
}

std::size_t NextGroupItem(const std::vector<DialogItem>& items, std::size_t from, bool previous) {
  if (from >= items.size()) return kNoItem;
  return Cycle(GroupBegin(items, from), GroupEnd(items, from), from, previous,
               [&](std::size_t i) { return Usable(items[i]); });
}

std::size_t FirstTabItem(const std::vector<DialogItem>& items) { return NextTabItem(items, kNoItem, false); }

std::size_t FirstFocusItem(const std::vector<DialogItem>& items) {
  const std::size_t stop = FirstTabItem(items);
  if (stop != kNoItem) return stop;
  // With no tab stop at all, takes the first usable control that reports some dialog code and is
  // not a static.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (Usable(items[i]) && items[i].code != 0 && !(items[i].code & DLGC_STATIC)) return i;
  }
  return kNoItem;
}

std::vector<std::size_t> RadioGroupOthers(const std::vector<DialogItem>& items, std::size_t index) {
  std::vector<std::size_t> others;
  if (index >= items.size()) return others;
  for (std::size_t i = GroupBegin(items, index); i < GroupEnd(items, index); ++i) {
    if (i != index && (items[i].style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && (items[i].code & DLGC_RADIOBUTTON))
      others.push_back(i);
  }
  return others;
}

// The first match decides, even when it is unusable: a disabled default button refuses Enter
// rather than letting the IDOK item take it. With none of these present, a bare IDOK is sent
// without a control.
EnterCommand ResolveEnter(const std::vector<DialogItem>& items, std::size_t focus) {
  if (focus < items.size() && IsPushButton(items[focus])) return {items[focus].id, focus, !Usable(items[focus])};
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code & DLGC_DEFPUSHBUTTON) return {items[i].id, i, !Usable(items[i])};
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].id == IDOK) return {IDOK, i, !Usable(items[i])};
  }
  return {IDOK, kNoItem, false};
}

MnemonicChoice ResolveMnemonic(const std::vector<DialogItem>& items, std::size_t focus, char32_t typed) {
  if (focus != kNoItem && focus >= items.size()) focus = kNoItem;
  // Starting after the focus lets repeated presses of a shared letter move from one control to the
  // next.
  const std::size_t hit = Cycle(0, items.size(), focus, false, [&](std::size_t i) {
    return Usable(items[i]) && HasMnemonicText(items[i]) && MnemonicMatches(items[i].text, typed);
  });
  if (hit == kNoItem) return {};
  // The focused control itself counts only when its own letter was typed.
  if (hit == focus && !(HasMnemonicText(items[hit]) && MnemonicMatches(items[hit].text, typed))) return {};
  // A label hands its letter to the next tab stop: for a label at 2 and an edit field at 3, the
  // result is item 3 with Focus. Getting the label back means that there is no other stop.
  if (items[hit].code & DLGC_STATIC) {
    const std::size_t next = NextTabItem(items, hit, false);
    if (next == kNoItem || next == hit) return {};
    const bool button = (items[next].code & DLGC_BUTTON) != 0;
    return {next, button ? MnemonicAction::Click : MnemonicAction::Focus};
  }
  return {hit, MnemonicAction::Click};
}

// The order matters: WM_SYSCHAR comes first, so Alt with a letter works even from a control that
// wants all keys. DLGC_WANTALLKEYS comes next and keeps even Enter and Esc from the dialog.
DialogKey ClassifyDialogKey(UINT message, WPARAM wParam, bool shift, LRESULT focusCode) {
  if (message == WM_SYSCHAR) return DialogKey::Mnemonic;
  if (focusCode & DLGC_WANTALLKEYS) return DialogKey::PassOn;
  // A control that takes characters, such as an edit field, gets its letters; elsewhere a plain
  // letter acts as a mnemonic without Alt.
  if (message == WM_CHAR) return (focusCode & DLGC_WANTCHARS) ? DialogKey::PassOn : DialogKey::Mnemonic;
  if (message != WM_KEYDOWN) return DialogKey::PassOn;
  const bool wantsArrows = (focusCode & DLGC_WANTARROWS) != 0;
  switch (wParam) {
    case VK_TAB:
      if (focusCode & DLGC_WANTTAB) return DialogKey::PassOn;
      return shift ? DialogKey::PreviousTab : DialogKey::NextTab;
    case VK_LEFT:
    case VK_UP: return wantsArrows ? DialogKey::PassOn : DialogKey::PreviousInGroup;
    case VK_RIGHT:
    case VK_DOWN: return wantsArrows ? DialogKey::PassOn : DialogKey::NextInGroup;
    case VK_RETURN: return DialogKey::Enter;
    case VK_ESCAPE: return DialogKey::Cancel;
  }
  return DialogKey::PassOn;
}

}  // namespace host::dialog

#include "tools/drive/leave_out.h"

#include <algorithm>
#include <optional>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/user.h"
#include "tools/drive/targets.h"

namespace drive {
namespace {

// Deleting every figure this much rarer lets them reach their limit of 99
// between deletions.
constexpr int RARE_ONE_IN = 16;

template <typename T>
bool among(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool targetCommand(const Targets& l, host::UINT id) { return among(l.commands, id); }

bool popupHolds(const Targets& l, const std::vector<host::UINT>& popup) {
  return std::any_of(popup.begin(), popup.end(), [&](host::UINT id) { return targetCommand(l, id); });
}

bool onTargetControl(const Targets& l, host::HWND window) {
  return host::GetParent(window) != 0 && targetCommand(l, static_cast<host::UINT>(host::GetDlgCtrlID(window)));
}

// The system-menu box: a double-click there closes the window, and a click
// opens the menu whose Sulje does.
bool inSystemBox(const Targets& l, host::HWND window, host::POINT p) {
  if (l.closingWindow == nullptr || window != l.closingWindow()) return false;
  return host::SendMessage(window, host::WM_NCHITTEST, 0, host::MAKEPOINTLPARAM(p.x, p.y)) == host::HTSYSMENU;
}

bool inside(const host::RECT& r, host::POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool onTargetBarItem(const Targets& l, host::HWND window, host::POINT p) {
  for (const host::testing::MenuBarItem& item : host::testing::MenuBarItems(window)) {
    if (inside(item.rect, p) && popupHolds(l, item.commands)) return true;
  }
  return false;
}

bool onTargetPopupItem(const Targets& l, host::POINT p) {
  const std::optional<host::UINT> command = host::testing::OpenPopupCommandAt(p);
  return command && targetCommand(l, *command);
}

// A move with the button held over a bar item opens its popup as a press
// does, and the release may then choose from it.
bool onTargetBarItem(const Targets& l, host::POINT p) {
  for (host::HWND top : visibleTopLevelWindows()) {
    if (onTargetBarItem(l, top, p)) return true;
  }
  return false;
}

bool onTargetControl(const Targets& l, host::HWND window, host::POINT p) {
  host::RECT r;
  return onTargetControl(l, window) && host::GetWindowRect(window, &r) && inside(r, p);
}

// Whatever covers a target now may be gone by the action's next event (a
// click that closes a message box, then one more on what lay under it), so
// a target counts wherever it lies, covered or not.
bool reachedAt(const Targets& l, host::POINT p) {
  if (onTargetPopupItem(l, p)) return true;
  for (host::HWND top : visibleTopLevelWindows()) {
    if (inSystemBox(l, top, p) || onTargetBarItem(l, top, p)) return true;
    for (host::HWND part : visibleParts(top)) {
      if (onTargetControl(l, part, p)) return true;
    }
  }
  return false;
}

bool highlightedTarget(const Targets& l) {
  const std::optional<host::UINT> command = host::testing::HighlightedMenuCommand();
  return command && targetCommand(l, *command);
}

bool keyReaches(const Targets& l, const std::string& plain) {
  // A key left down earlier (Alt above all) makes a key a combination.
  std::string key = plain;
  if ((host::GetKeyState(host::VK_MENU) & 0x8000) != 0 && key.rfind("Alt+", 0) != 0) key = "Alt+" + key;
  const auto anyAmong = [&](const std::vector<std::string>& names) { return among(names, key) || among(names, plain); };
  if (anyAmong(l.keys)) return true;
  if (anyAmong(l.pressKeys) && host::GetFocus() != 0 && onTargetControl(l, host::GetFocus())) return true;
  if (anyAmong(l.chooseKeys) && highlightedTarget(l)) return true;
  return anyAmong(l.closeKeys) && l.closingWindow != nullptr && host::GetActiveWindow() == l.closingWindow();
}

bool reachedBy(const Targets& l, const host::InputEvent& e) {
  switch (e.type) {
    case host::InputEvent::Type::MouseDown:
    case host::InputEvent::Type::MouseUp: return reachedAt(l, {e.x, e.y});
    case host::InputEvent::Type::Text: return e.text.find_first_of(l.characters) != std::string::npos;
    case host::InputEvent::Type::MouseMove: return onTargetBarItem(l, {e.x, e.y});
    // The desktop's close reaches the window whose close gives the
    // commands unless a modal window keeps it disabled.
    case host::InputEvent::Type::CloseScreen:
      return l.closingWindow != nullptr && host::IsWindowEnabled(l.closingWindow()) != 0;
    case host::InputEvent::Type::KeyDown:
    case host::InputEvent::Type::KeyUp:
    case host::InputEvent::Type::Wheel:
    case host::InputEvent::Type::Resize: return false;
  }
  return false;
}

}  // namespace

const LeaveOut& programInput() {
  static const LeaveOut leaveOut{
      .ending =
          {
              .commands = {CMD_QUIT},
              // "l" is the accelerator; Alt+L and L the mnemonic of
              // "&Lopeta" on the toolbar and in an open menu.
              .keys = {"L", "Alt+L", "Shift+L"},
              .characters = "l",
              .pressKeys = {"Enter", "Space"},
              .chooseKeys = {"Enter"},
              .closingWindow = [] { return appState().mainDialog; },
              .closeKeys = {"Alt+F4"},
          },
      .rare =
          {
              .commands = {CMD_DELETE},
              .keys = {"I", "Alt+I", "Shift+I"},
              .characters = "i",
              .pressKeys = {"Enter", "Space"},
              .chooseKeys = {},
              .closeKeys = {},
          },
      .rareOneIn = RARE_ONE_IN,
  };
  return leaveOut;
}

bool reaches(const Action& action, const Targets& targets) {
  if (!action.key.empty() && keyReaches(targets, action.key)) return true;
  return std::any_of(action.events.begin(), action.events.end(),
                     [&](const host::InputEvent& e) { return reachedBy(targets, e); });
}

bool leftOut(const Action& action, const LeaveOut& leaveOut, ByteSource& bytes) {
  if (reaches(action, leaveOut.ending)) return true;
  return leaveOut.rareOneIn > 1 && reaches(action, leaveOut.rare) && bytes.next() % leaveOut.rareOneIn != 0;
}

}  // namespace drive

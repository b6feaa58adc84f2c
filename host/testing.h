// Hooks for tests, fuzzers and the tools that drive the program: watch the
// message boxes, beeps and program starts the program makes without a
// person there to answer them; see its menus as a user sees them; read help
// text as the help viewer does and drive the viewer on it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/types.h"

namespace host::testing {

struct MessageBoxCall {
  HWND owner = 0;
  std::string text;
  std::string caption;
  UINT type = 0;
};

// While an observer is set, MessageBox records the call, asks the observer
// for the answer and shows nothing. Pass nullptr to show real boxes again.
using MessageBoxObserver = std::function<int(const MessageBoxCall&)>;
void SetMessageBoxObserver(MessageBoxObserver observer);

// The message boxes asked for (shown or observed), oldest first: the
// newest MESSAGE_BOX_CALLS_KEPT of them, so that a program that runs for
// long does not grow by every box it ever showed.
inline constexpr std::size_t MESSAGE_BOX_CALLS_KEPT = 100;
const std::vector<MessageBoxCall>& MessageBoxCalls();
void ClearMessageBoxCalls();

// MessageBeep calls so far.
int BeepCount();

// While an observer is set, WinExec hands it the command, answers what it
// answers and starts nothing. Pass nullptr to start programs again.
using ProgramStartObserver = std::function<UINT(const std::string& command)>;
void SetProgramStartObserver(ProgramStartObserver observer);

// The characters of UTF-8 text as the host's text controls count them
// (a byte that starts no valid sequence counts as one).
std::size_t CountCodePoints(std::string_view text);

// The menus as the user sees them now, for whatever must know what an
// input will reach. Points and rectangles are in screen coordinates.
struct MenuBarItem {
  RECT rect;
  std::vector<UINT> commands;  // of the item's popup, top down (0 for a separator)
};
// A window's menu bar, left to right (empty when the window shows none).
std::vector<MenuBarItem> MenuBarItems(HWND window);
// The height of an item of a popup: an item's middle lies this much, halved,
// below the top of the popup (which opens just below its bar item).
int MenuPopupItemHeight();
// Whether a menu is being chosen from (its bar or one of its popups).
bool MenuOpen();
// The command of the open popup's item at p; nothing when no popup is open
// or no item lies there.
std::optional<UINT> OpenPopupCommandAt(POINT p);
// The command of the open popup's highlighted item; nothing when no popup
// is open or none of its items is highlighted.
std::optional<UINT> HighlightedMenuCommand();

// Help text as the help viewer reads it.
struct HelpTextSummary {
  std::size_t pages = 0;                 // the contents page is the first
  std::vector<std::size_t> linkTargets;  // the page each link leads to, page by page
  std::vector<std::string> problems;     // "line N: ..."
};
HelpTextSummary ReadHelpText(std::string_view text);
// Opens the viewer on help text (read as from the file called name) at its
// contents page. False when the window cannot be made.
bool ShowHelpText(const std::string& name, std::string_view text);
// What the open viewer shows: its window (0 when closed), page and scroll
// position; where the lines of its page start (client coordinates: the
// left edge of the text, the top of the page).
HWND HelpViewerWindow();
std::size_t ShownHelpPage();
int ShownHelpScroll();
POINT HelpPageOrigin();
void CloseHelpViewer();

}  // namespace host::testing

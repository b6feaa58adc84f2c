/*
 * Runs the loop in which a command is chosen from a window's menu bar or its system menu. A start
 * fills a Session on the stack; Run gives it a MenuTracker, which decides what the input means,
 * and publishes it through current(). Loop turns mouse and key messages into tracker calls,
 * dispatches the rest, and lets Sync bring the popup window and the bar in line with the tracker.
 * A choice is only stored at first: Finish takes down the popup, current() and the capture, then
 * sends the command. A start made while a session is running is dropped.
 */
#include "host/menu/menu_session.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "host/detail/menu_data.h"
#include "host/detail/window_hooks.h"
#include "host/dialog/dialog_manager.h"
#include "host/dialog/dialog_window.h"
#include "host/menu/menu_view.h"
#include "host/user.h"

namespace host::dialog {
namespace {

// Lives on the stack of the function that started the menu, so pointers into it are good only
// until that function returns. The tracker is built with the address of shape, so OpenPopup
// assigns new contents to shape and never moves it.
struct Session {
  HWND window = 0;
  HMENU menu = 0;
  MenuShape shape;
  std::unique_ptr<MenuTracker> tracker;
  HWND popup = 0;
  std::size_t popupFor = kNoMenuItem;
  PopupGeometry popupGeometry;
  POINT popupOrigin;
  // True from an Alt press, or from the start if Alt was already down, until Alt is released.
  bool altHeld = false;
  std::optional<UINT> command;
  // A window's system menu: one "bar item", its box (or its icon), whose
  // popup holds the window commands; its choice is a WM_SYSCOMMAND.
  bool system = false;
  // Set only for a system menu; BarRects reads it only when system is true.
  RECT box;              // screen
  DWORD pressTime = 0;   // of the press that opened it (0: a key did)
  UINT doubleClick = 0;  // what a second press on the box soon after does
  // What the bar and the popup show, to redraw only what changed.
  std::size_t shownBar = kNoMenuItem;
  std::size_t shownItem = kNoMenuItem;
  // Storage behind the pointer that CurrentMenuSession hands out.
  MenuSessionView view;
};

// Gives a reference to the pointer itself, so that Run can set it and Finish can clear it. Null
// means no menu is being chosen from.
Session*& current() {
  static Session* session = nullptr;
  return session;
}

// Covers 0x0200 to 0x0206. The wheel message, 0x020A, lies outside and is dispatched like other
// messages.
bool IsMouseMessage(UINT m) { return m >= WM_MOUSEMOVE && m <= WM_RBUTTONDBLCLK; }
bool IsPress(UINT m) { return m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDOWN; }
bool IsRelease(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP; }
// Covers 0x0100 to 0x0108, which takes in the dead-character messages too. Key ignores those it
// has no case for, so no key message gets past the menu.
bool IsKeyMessage(UINT m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR + 2; }

// Screen rectangles of the bar's items. A system menu gives a list of one, so its box is item 0
// and the same hit testing serves both kinds of menu.
std::vector<RECT> BarRects(const Session& s) {
  if (s.system) return {s.box};
  return MenuBarItemRects(s.window, s.shape);
}

std::size_t HitBar(const Session& s, POINT p) { return MenuItemAt(BarRects(s), p); }

// The popup's item rectangles count from its own corner, so the screen point is shifted first:
// with the popup at (100, 60), the point (110, 85) is looked up as (10, 25).
std::size_t HitPopup(const Session& s, POINT p) {
  if (s.popup == 0) return kNoMenuItem;
  return MenuItemAt(s.popupGeometry.items, {p.x - s.popupOrigin.x, p.y - s.popupOrigin.y});
}

// Tests the whole popup window, whether or not an item lies under the point; the right and bottom
// edges are outside.
bool InPopup(const Session& s, POINT p) {
  const RECT r{s.popupOrigin.x, s.popupOrigin.y, s.popupOrigin.x + s.popupGeometry.size.cx,
               s.popupOrigin.y + s.popupGeometry.size.cy};
  return s.popup != 0 && p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

void ClosePopup(Session& s) {
  if (s.popup != 0) DestroyWindow(s.popup);
  s.popup = 0;
  s.popupFor = kNoMenuItem;
}

// Below the item and flush with its left edge if there is room; otherwise moved left, or put above
// the item, but not past 0. On a 640 by 480 screen, an item with left 600, top 460 and bottom 478
// puts a 120 by 80 popup at (520, 380).
POINT PopupPlace(const RECT& item, SIZE size) {
  int x = item.left, y = item.bottom;
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  if (x + size.cx > sw) x = std::max(0, sw - size.cx);
  if (y + size.cy > sh) y = std::max(0, static_cast<int>(item.top) - size.cy);
  return {x, y};
}

void OpenPopup(Session& s, std::size_t index) {
  ClosePopup(s);
  if (!s.system) {
    const detail::MenuData* data = detail::GetMenuData(s.menu);
    if (data != nullptr && index < data->items.size()) {
      // Sent before the items are read, so the window can still grey, check or change them. The
      // high word FALSE says that this is not the system menu.
      SendMessage(s.window, WM_INITMENUPOPUP, data->items[index].popup, MAKELPARAM(static_cast<WORD>(index), FALSE));
    }
    s.shape = ShapeOfMenu(s.menu);  // the window may have changed its items just now
  }
  const std::vector<RECT> bar = BarRects(s);
  // The handler above may have removed items, so the index is checked against the new shape.
  // popupFor is still kNoMenuItem on this return, so Sync tries again after the next message.
  if (index >= bar.size() || index >= s.shape.popups.size()) return;
  s.popupGeometry = MenuPopupGeometry(s.shape.popups[index]);
  s.popupOrigin = PopupPlace(bar[index], s.popupGeometry.size);
  s.popupFor = index;
  s.popup = CreateWindowEx(0, kMenuPopupClassName, "", WS_POPUP, s.popupOrigin.x, s.popupOrigin.y,
                           s.popupGeometry.size.cx, s.popupGeometry.size.cy, s.window, 0, 0, nullptr);
  // Shown without activating it, so the menu's window stays the active one.
  if (s.popup != 0) ShowWindow(s.popup, SW_SHOWNOACTIVATE);
}

// Brings the screen in line with the tracker.
void Sync(Session& s) {
  const MenuTracker& t = *s.tracker;
  const bool open = t.mode() != MenuTracker::Mode::Closed;
  // Only Popup mode wants a popup. A bar that is merely highlighted gives kNoMenuItem, which
  // closes a popup left from before.
  const std::size_t wanted = t.mode() == MenuTracker::Mode::Popup ? t.barItem() : kNoMenuItem;
  if (wanted != s.popupFor) {
    if (wanted == kNoMenuItem) {
      ClosePopup(s);
    } else {
      OpenPopup(s, wanted);
    }
  } else if (s.popup != 0 && t.popupItem() != s.shownItem) {
    // Same popup, another item highlighted. No background erase is asked for, since PaintMenuPopup
    // fills the whole area itself.
    InvalidateRect(s.popup, nullptr, FALSE);
  }
  s.shownItem = t.popupItem();
  if (s.system) detail::ShowSystemMenuOpen(open ? s.window : 0);
  const std::size_t bar = open ? t.barItem() : kNoMenuItem;
  if (bar != s.shownBar && !s.system) DrawMenuBar(s.window);
  s.shownBar = bar;
}

// An outcome without a command leaves an earlier one in place.
void Take(Session& s, const MenuTracker::Outcome& out) {
  if (out.beep) MessageBeep(0);
  if (out.command) s.command = out.command;
}

// Works from msg.pt, which is in screen coordinates whatever window the message is addressed to.
void Mouse(Session& s, const MSG& msg) {
  MenuTracker& t = *s.tracker;
  const std::size_t bar = HitBar(s, msg.pt);
  const std::size_t item = HitPopup(s, msg.pt);
  if (msg.message == WM_MOUSEMOVE) {
    if (bar != kNoMenuItem) t.hoverBar(bar);
    if (item != kNoMenuItem) t.hoverPopup(item);
    return;
  }
  if (IsPress(msg.message)) {
    // A second press on the box: with pressTime 1000 and a double-click time of 500, a press at
    // 1400 counts and one at 1600 does not. The unsigned subtraction stays right when the tick
    // count wraps. A menu opened by a key has pressTime 0 and skips this.
    if (s.system && bar != kNoMenuItem && msg.message == WM_LBUTTONDOWN && s.pressTime != 0 &&
        msg.time - s.pressTime <= GetDoubleClickTime()) {
      Take(s, t.pressOutside());
      // Stored after Take, so it wins over whatever the outcome carried.
      s.command = s.doubleClick;
      return;
    }
    if (bar != kNoMenuItem) return Take(s, t.pressBar(bar));
    // A press inside the popup chooses nothing yet; the release does.
    if (!InPopup(s, msg.pt)) Take(s, t.pressOutside());
    return;
  }
  if (IsRelease(msg.message)) {
    if (bar != kNoMenuItem) Take(s, t.releaseBar(bar));
    if (item != kNoMenuItem) Take(s, t.releasePopup(item));
  }
}

void Key(Session& s, MSG& msg) {
  MenuTracker& t = *s.tracker;
  const auto key = static_cast<WORD>(msg.wParam);
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (key == VK_MENU || key == VK_F10) {
        // Alt (pressed anew, not held from the start) and F10 leave the menu.
        if (key == VK_F10 || !s.altHeld) Take(s, t.menuKey());
        s.altHeld = key == VK_MENU || s.altHeld;
        return;
      }
      // The range VK_LEFT to VK_DOWN is the four arrows. These keys skip TranslateMessage, so they
      // leave no character message behind to arrive as a letter.
      if (key == VK_ESCAPE || key == VK_RETURN || (key >= VK_LEFT && key <= VK_DOWN)) return Take(s, t.key(key));
      // Turns the key into a character message, which comes back through Loop to the WM_CHAR and
      // WM_SYSCHAR cases below.
      TranslateMessage(&msg);
      return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (key == VK_MENU) s.altHeld = false;
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      // Values below 0x20 are control characters, such as 0x09 for Tab, and not letters of an
      // item.
      if (msg.wParam >= 0x20) Take(s, t.letter(static_cast<char32_t>(msg.wParam)));
      return;
  }
}

// A child's system menu tells the top-level window, which owns the loop
// the menu interrupts.
void Idle(const Session& s) {
  HWND owner = s.system ? TopLevelWindow(s.window) : s.window;
  SendMessage(owner, WM_ENTERIDLE, MSGF_MENU, s.popup);
}

void Loop(Session& s) {
  MSG msg;
  // The window is checked on each round because a dispatched message may have destroyed it.
  while (s.tracker->mode() != MenuTracker::Mode::Closed && IsWindow(s.window)) {
    // Only looks, so a waiting message stays for GetMessage below; with none waiting, the window
    // gets its idle message before the wait.
    if (!PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) Idle(s);
    if (s.tracker->mode() == MenuTracker::Mode::Closed) break;
    if (!GetMessage(&msg, 0, 0, 0)) {
      // GetMessage took WM_QUIT out of the queue. It is posted again with its exit code so that
      // the loop outside the menu ends too.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsMouseMessage(msg.message)) {
      Mouse(s, msg);
    } else if (IsKeyMessage(msg.message)) {
      Key(s, msg);
    } else {
      DispatchMessage(&msg);
    }
    Sync(s);
  }
}

void Finish(Session& s) {
  ClosePopup(s);
  // Cleared before the command is sent, so a handler that opens another menu is not turned away by
  // the check in Run.
  current() = nullptr;
  if (s.system) detail::ShowSystemMenuOpen(0);
  if (GetCapture() == s.window) ReleaseCapture();
  if (s.system) {
    if (s.command && IsWindow(s.window)) SendMessage(s.window, WM_SYSCOMMAND, *s.command, 0);
    return;
  }
  if (IsWindow(s.window)) DrawMenuBar(s.window);
  if (s.command && IsWindow(s.window)) SendMessage(s.window, WM_COMMAND, *s.command, 0);
}

// The part common to both kinds of menu. The shape must be filled before the call; start makes the
// first tracker call and returns its outcome. Should that outcome already close the menu, Loop
// ends at once and Finish still sends any command.
template <typename Start>
void Run(Session& s, Start start) {
  HWND window = s.window;
  s.tracker = std::make_unique<MenuTracker>(&s.shape);
  s.altHeld = GetKeyState(VK_MENU) < 0;
  // Must come before Sync, which can create the popup window that draws from the current session.
  current() = &s;
  Take(s, start(*s.tracker));
  Sync(s);
  SetCapture(window);
  Loop(s);
  Finish(s);
}

template <typename Start>
void Run(HWND window, HMENU menu, Start start) {
  if (current() != nullptr || menu == 0) return;
  Session s;
  s.window = window;
  s.menu = menu;
  // Sent before the shape is read, so changes the window makes to its menu in answer are seen.
  SendMessage(window, WM_INITMENU, menu, 0);
  s.shape = ShapeOfMenu(menu);
  if (s.shape.bar.empty()) return;
  Run(s, start);
}

// The window commands, in the platform's order, greyed where the window's
// styles or its state leave nothing to do; a window that can neither be
// sized nor minimised nor maximised (a dialog) has Siirrä and Sulje alone.
std::vector<MenuItemView> SystemMenuItems(HWND window) {
  const auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const bool iconic = IsIconic(window) != FALSE, zoomed = IsZoomed(window) != FALSE;
  const bool child = (style & WS_CHILD) != 0;
  auto item = [](const char* text, UINT id, bool enabled) {
    return MenuItemView{text, static_cast<UINT>(enabled ? 0 : MF_GRAYED), id};
  };
  const char* close = child ? "Su&lje" : "Su&lje\tAlt+F4";
  const MenuItemView separator{"", MF_SEPARATOR, 0};
  // True when none of the three bits is set.
  if ((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0) {
    return {item("&Siirrä", SC_MOVE, !iconic), separator, item(close, SC_CLOSE, true)};
  }
  return {
      item("&Palauta", SC_RESTORE, iconic || zoomed),
      item("&Siirrä", SC_MOVE, !zoomed),
      item("&Muuta kokoa", SC_SIZE, (style & WS_THICKFRAME) && !iconic && !zoomed),
      item("Pie&nennä", SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic),
      item("Suu&renna", SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed),
      separator,
      item(close, SC_CLOSE, true),
  };
}

// The system-menu box on the screen: the caption's left end, or the icon.
RECT SystemBox(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  if (IsIconic(window)) return r;
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The client area's left inset is the frame's width, and it is used for the top as well. For a
  // window at (100, 50) with its client area starting at x 104 and a caption of 20, the box is
  // (104, 54) to (123, 73).
  const int frame = origin.x - r.left;
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  return {origin.x, r.top + frame, origin.x + caption - 1, r.top + frame + caption - 1};
}

void SystemMenuOpened(HWND window, bool byKey, DWORD pressTime) {
  if (current() != nullptr || !IsWindow(window)) return;
  Session s;
  s.window = window;
  s.system = true;
  s.box = SystemBox(window);
  s.pressTime = byKey ? 0 : pressTime;
  s.doubleClick = IsIconic(window) ? SC_RESTORE : SC_CLOSE;
  // A bar made by hand, with one nameless item whose popup is the command list, so the tracker and
  // the popup code work as for a real menu bar.
  s.shape.bar = {{"", MF_POPUP, 0}};
  s.shape.popups = {SystemMenuItems(window)};
  if (byKey) {
    Run(s, [](MenuTracker& t) {
      // This first outcome is dropped; only that of VK_DOWN reaches Take.
      t.menuKey();
      return t.key(VK_DOWN);
    });
    return;
  }
  Run(s, [](MenuTracker& t) { return t.pressBar(0); });
}

// Alt pressed alone: the bar is highlighted when Alt comes up with nothing
// between; any other key or a click makes Alt a modifier of that.
bool AltAlone(const MSG& m) { return (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) && m.wParam == VK_MENU; }
bool AltAgain(const MSG& m) { return m.message == WM_SYSKEYDOWN && m.wParam == VK_MENU; }
// Besides keys and client clicks, the non-client button messages 0x00A1 to 0x00A5 count. Mouse
// moves do not, so the pointer may drift while Alt is down.
bool EndsAlt(const MSG& m) {
  if (AltAlone(m) || AltAgain(m)) return false;
  return IsKeyMessage(m.message) || IsPress(m.message) || IsRelease(m.message) ||
         (m.message >= WM_NCLBUTTONDOWN && m.message <= WM_NCRBUTTONUP);
}

void AltPressed(HWND window, HMENU menu) {
  MSG m;
  for (;;) {
    // Peeked and not removed, so the key or click that makes Alt a modifier is handled by the
    // program's own loop, accelerators included.
    if (PeekMessage(&m, 0, 0, 0, PM_NOREMOVE) && EndsAlt(m)) return;  // left for the program's loop
    if (!GetMessage(&m, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    if (AltAlone(m)) return Run(window, menu, [](MenuTracker& t) { return t.menuKey(); });
    if (AltAgain(m)) continue;
    if (EndsAlt(m)) {
      // It came in between the two looks: taken now, it goes its own way.
      TranslateMessage(&m);
      DispatchMessage(&m);
      return;
    }
    DispatchMessage(&m);
  }
}

}  // namespace

// The view is filled anew on each call and points into the session, so it must not be kept past
// the menu's end. Its tracker is set, since Run creates the tracker before publishing the session.
const MenuSessionView* CurrentMenuSession() {
  Session* s = current();
  if (s == nullptr) return nullptr;
  s->view = {s->window, &s->shape, s->tracker.get(), s->popup, s->popupFor, s->popupOrigin, &s->popupGeometry};
  return &s->view;
}

void MenuPressedAt(HWND window, HMENU menu, POINT screen) {
  const MenuShape shape = ShapeOfMenu(menu);
  const std::size_t index = MenuItemAt(MenuBarItemRects(window, shape), screen);
  if (index == kNoMenuItem) return;
  Run(window, menu, [index](MenuTracker& t) { return t.pressBar(index); });
}

// True means the key is used up, also when Run declined to start a menu.
bool MenuKeyReached(HWND window, HMENU menu, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYSCHAR) {
    const auto c = static_cast<char32_t>(wParam);
    Run(window, menu, [c](MenuTracker& t) { return t.altLetter(c); });
    return true;
  }
  if (message != WM_SYSKEYDOWN) return false;
  if (wParam == VK_F10) {
    Run(window, menu, [](MenuTracker& t) { return t.menuKey(); });
    return true;
  }
  if (wParam != VK_MENU) return false;
  // A repeat of a held Alt starts nothing new.
  if (lParam & (LPARAM{1} << 30)) return true;
  AltPressed(window, menu);
  return true;
}

void OpenSystemMenu(HWND window, bool byKey, DWORD pressTime) { SystemMenuOpened(window, byKey, pressTime); }

void ForgetMenuSession() { current() = nullptr; }

}  // namespace host::dialog

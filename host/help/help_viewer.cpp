/*
 * Runs the one help window: a single static Viewer holds the document, the place in it and the
 * current layout, and both the window's messages and the public calls work on it. Input changes
 * nav; a new page or size goes through Relayout, which builds the layout again, while plain
 * scrolling goes through ScrollTo, which clamps and repaints. RegisterHelpViewerClass has to run
 * before ShowHelp, since the window is made from that class. Destroying the window resets the
 * state, history included.
 */
#include "host/help/help_viewer.h"

#include <algorithm>
#include <cstdint>

#include "host/controls/button_control.h"
#include "host/gdi.h"
#include "host/menu/accel_table.h"
#include "host/user.h"

namespace host::dialog {
namespace {

constexpr const char* kViewerClassName = "#help";
constexpr int kContentsId = 1;
constexpr int kBackId = 2;
constexpr int kLineStep = 16;   // a line of text
constexpr int kWheelLines = 3;  // a notch of the mouse wheel

struct Viewer {
  HWND hwnd = 0;
  HWND back = 0;
  std::string file;
  HelpDocument doc;
  HelpNavigation nav;
  HelpLayout layout;
  bool dragging = false;  // the scroll bar's thumb is held
  int grip = 0;           // where in the thumb it was taken
};

Viewer& viewer() {
  static Viewer v;
  return v;
}

// Has to split the client area just as PaintHelpView does, or text would wrap to another width
// than the one drawn.
RECT PageRect(HWND hwnd) {
  RECT c;
  GetClientRect(hwnd, &c);
  return {0, kHelpButtonStrip, std::max(0, static_cast<int>(c.right) - kHelpScrollBar), c.bottom};
}

RECT TrackRect(HWND hwnd) {
  RECT c;
  GetClientRect(hwnd, &c);
  return {std::max(0, static_cast<int>(c.right) - kHelpScrollBar), kHelpButtonStrip, c.right, c.bottom};
}

int ViewHeight(HWND hwnd) {
  const RECT p = PageRect(hwnd);
  return p.bottom - p.top;
}

void Relayout(Viewer& v) {
  v.layout = {};
  if (v.nav.page() < v.doc.pages.size()) {
    const RECT p = PageRect(v.hwnd);
    v.layout = LayoutHelpPage(v.doc.pages[v.nav.page()], p.right - p.left, HelpViewerFonts());
  }
  // Comes after the layout because the clamp needs the new height. Going back restores an old
  // scroll position, which may be too far down if the window has changed size since.
  v.nav.scrollTo(v.nav.scroll(), v.layout.height, ViewHeight(v.hwnd));
  EnableWindow(v.back, v.nav.canGoBack());
  InvalidateRect(v.hwnd, nullptr, FALSE);
}

void ScrollTo(Viewer& v, int scroll) {
  const int before = v.nav.scroll();
  v.nav.scrollTo(scroll, v.layout.height, ViewHeight(v.hwnd));
  // Compared after clamping, so pressing Down at the end of a page repaints nothing.
  if (v.nav.scroll() != before) InvalidateRect(v.hwnd, nullptr, FALSE);
}

void Paint(HWND hwnd, const Viewer& v) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT c;
  GetClientRect(hwnd, &c);
  if (dc != 0) PaintHelpView(dc, c, {&v.layout, v.nav.scroll()});
  EndPaint(hwnd, &ps);
}

void Key(Viewer& v, WPARAM key) {
  // A page step keeps one line of the old view in sight: a view of 400 moves by 384. The max keeps
  // the step at a line or more in a very low window.
  const int page = std::max(kLineStep, ViewHeight(v.hwnd) - kLineStep);
  switch (key) {
    case VK_UP: return ScrollTo(v, v.nav.scroll() - kLineStep);
    case VK_DOWN: return ScrollTo(v, v.nav.scroll() + kLineStep);
    case VK_PRIOR: return ScrollTo(v, v.nav.scroll() - page);
    case VK_NEXT:
    case VK_SPACE: return ScrollTo(v, v.nav.scroll() + page);
    case VK_HOME: return ScrollTo(v, 0);
    // Past the end on purpose: the clamp in ScrollTo brings it back to the last full view.
    case VK_END: return ScrollTo(v, v.layout.height);
    case VK_BACK: v.nav.back(); return Relayout(v);
  }
}

// Whole notches only, as a wheel gives them; a turn away from the user
// shows what is above.
void Wheel(Viewer& v, WPARAM wParam) {
  // The cast to 16 bits brings back the sign of the high word. A value of 240 is two notches and
  // scrolls up by 96 pixels; -120 scrolls down by 48.
  const int notches = static_cast<std::int16_t>(HIWORD(static_cast<LPARAM>(wParam))) / WHEEL_DELTA;
  ScrollTo(v, v.nav.scroll() - notches * kWheelLines * kLineStep);
}

void Command(Viewer& v, int id) {
  if (id == kContentsId) v.nav.showContents();
  if (id == kBackId) v.nav.back();
  Relayout(v);
  SetFocus(v.hwnd);  // the keys scroll the page again
}

void Press(Viewer& v, POINT p) {
  const RECT track = TrackRect(v.hwnd);
  if (p.x >= track.left) {
    const RECT thumb = HelpThumb(track, v.nav.scroll(), v.layout.height);
    const int page = std::max(kLineStep, ViewHeight(v.hwnd) - kLineStep);
    if (p.y < thumb.top) return ScrollTo(v, v.nav.scroll() - page);
    if (p.y >= thumb.bottom) return ScrollTo(v, v.nav.scroll() + page);
    v.dragging = true;
    // Remembering where the thumb was taken keeps it from jumping to put its top under the pointer
    // at the first move.
    v.grip = p.y - thumb.top;
    // With the capture, moves and the button's release still arrive when the pointer leaves the
    // window.
    SetCapture(v.hwnd);
    return;
  }
  // Undoes the two shifts made in painting: a click at y 130 with scroll 50 is at 150 on the page.
  const std::size_t target = HelpLinkAt(v.layout, p.x, p.y - kHelpButtonStrip + v.nav.scroll());
  if (target == kNoPage) return;
  v.nav.follow(target);
  Relayout(v);
}

void Drag(Viewer& v, POINT p) {
  const RECT track = TrackRect(v.hwnd);
  // The thumb's size does not depend on the scroll position, so 0 serves here. With a view of 400
  // and content of 1600, moving the thumb's top 150 down the track gives 150 * 1200 / 300 = scroll
  // 600.
  const RECT thumb = HelpThumb(track, 0, v.layout.height);
  const int room = std::max(1, static_cast<int>((track.bottom - track.top) - (thumb.bottom - thumb.top)));
  const int range = std::max(0, v.layout.height - ViewHeight(v.hwnd));
  ScrollTo(v, (p.y - v.grip - track.top) * range / room);
}

void MakeButtons(HWND hwnd) {
  const DWORD style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
  CreateWindowEx(0, kButtonClassName, "&Sisällys", style, 6, 4, 80, 22, hwnd, kContentsId, 0, nullptr);
  // This handle is kept because Relayout enables the button only while there is a page to go back
  // to.
  viewer().back = CreateWindowEx(0, kButtonClassName, "&Takaisin", style, 92, 4, 80, 22, hwnd, kBackId, 0, nullptr);
}

LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Viewer& v = viewer();
  // Arrives while CreateWindowEx is still running, before Open has stored the handle, so it has to
  // come before the test of v.hwnd.
  if (message == WM_CREATE) {
    MakeButtons(hwnd);
    return 0;
  }
  // Other messages sent during creation take the default way; ShowHelp makes the first layout once
  // the window exists.
  if (hwnd != v.hwnd) return DefWindowProc(hwnd, message, wParam, lParam);
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    // Claims the background is erased, since PaintHelpView fills the whole area itself; erasing
    // first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd, v); return 0;
    case WM_SIZE: Relayout(v); return 0;
    case WM_KEYDOWN: Key(v, wParam); return 0;
    case WM_MOUSEWHEEL: Wheel(v, wParam); return 0;
    case WM_SYSCHAR:
      // The buttons' mnemonics: the viewer is no dialog to find them itself.
      if (wParam == 's' || wParam == 't') {
        Command(v, wParam == 's' ? kContentsId : kBackId);
        return 0;
      }
      break;
    case WM_COMMAND: Command(v, LOWORD(static_cast<LPARAM>(wParam))); return 0;
    case WM_LBUTTONDOWN: Press(v, p); return 0;
    case WM_MOUSEMOVE:
      if (v.dragging) Drag(v, p);
      return 0;
    case WM_LBUTTONUP:
      if (v.dragging && GetCapture() == hwnd) ReleaseCapture();
      v.dragging = false;
      return 0;
    // From here on v.hwnd is 0, so later messages to this window get default handling and the next
    // ShowHelp makes a new one.
    case WM_DESTROY: v = Viewer{}; return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

std::string Caption(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  return "Ohje \xE2\x80\x93 " + (slash == std::string::npos ? file : file.substr(slash + 1));
}

// An open window is used again even for another file; ShowHelp then changes its caption.
bool Open(const std::string& name) {
  Viewer& v = viewer();
  if (v.hwnd != 0) return true;
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  const int width = std::min(520, sw), height = std::min(460, sh);
  HWND hwnd = CreateWindowEx(0, kViewerClassName, Caption(name).c_str(),
                             WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                             std::max(0, sw - width - 24), std::min(40, sh - height), width, height, 0, 0, 0, nullptr);
  if (hwnd == 0) return false;
  v.hwnd = hwnd;
  return true;
}

}  // namespace

void RegisterHelpViewerClass() {
  // Starts from an empty state, dropping whatever an earlier registration left behind.
  viewer() = Viewer{};
  WNDCLASS wc;
  wc.lpfnWndProc = ViewerProc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kViewerClassName;
  RegisterClass(&wc);
  SetOwnProgramWindows(IsHelpViewerWindow);
}

bool IsHelpViewerWindow(HWND hwnd) { return hwnd != 0 && hwnd == viewer().hwnd; }

bool ShowHelp(const std::string& name, HelpDocument document, std::size_t page) {
  Viewer& v = viewer();
  // Has to be worked out before Open, which sets v.hwnd when it makes a window.
  const bool reuse = v.hwnd != 0 && v.file == name;
  if (!Open(name)) return false;
  v.doc = std::move(document);
  if (!reuse) {
    SetWindowText(v.hwnd, Caption(name).c_str());
    v.file = name;
    v.nav = HelpNavigation();
  }
  if (page == 0) {
    v.nav.showContents();
  } else if (page < v.doc.pages.size()) {
    // In a fresh viewer this remembers the top of the contents page, so the back button leads
    // there. A page number beyond the document leaves the place unchanged.
    v.nav.follow(page);
  }
  Relayout(v);
  ShowWindow(v.hwnd, SW_SHOWNORMAL);
  return true;
}

HWND HelpViewerWindow() { return viewer().hwnd; }
std::size_t ShownHelpPage() { return viewer().nav.page(); }
int ShownHelpScroll() { return viewer().nav.scroll(); }

void CloseHelpViewer() {
  if (viewer().hwnd != 0) DestroyWindow(viewer().hwnd);
  viewer() = Viewer{};
}

}  // namespace host::dialog

// The window system's own data: classes, windows, the queues, focus and
// the screen. Internal to host/window.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/detail/framebuffer.h"
#include "host/detail/region.h"
#include "host/detail/window_hooks.h"
#include "host/presenter.h"
#include "host/user.h"

namespace host::window {

using detail::Region;

struct WindowClass {
  std::string name;
  std::string menuName;
  bool hasMenuName = false;
  WNDCLASS wc;  // lpszClassName and lpszMenuName point into the strings above
  WORD atom = 0;
  int windows = 0;  // live windows of the class
};

struct Window {
  HWND handle = 0;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HINSTANCE instance = 0;
  Window* parent = nullptr;  // the desktop for top-level windows
  HWND owner = 0;            // top-level windows only
  WORD id = 0;
  HMENU menu = 0;
  std::string text;
  RECT rect;  // in the parent's client coordinates (screen for top-level windows)
  std::vector<std::uint8_t> extra;
  std::vector<Window*> children;  // z-order, topmost first
  Window* activeChild = nullptr;  // the captioned child drawn active
  Region update;                  // client coordinates
  bool erase = false;
  bool ncDirty = false;
  bool ncActive = false;
  std::array<int, 3> scroll{};
  // Where the window lies when neither minimised nor maximised, while it is
  // one of them (WS_MINIMIZE, WS_MAXIMIZE in style).
  RECT normalRect;
  POINT iconPlace;  // where its icon lay last, once it has been minimised
  bool hasIconPlace = false;
  int beginPaints = 0;
  // A destroyed window keeps its object while a handler still runs on it.
  int busy = 0;
  bool destroying = false;
  bool dead = false;
  bool isDesktop = false;
};

struct LiveDC {
  enum class Kind { Client, Whole, NonClient, Paint };
  HDC dc = 0;
  HWND hwnd = 0;
  Kind kind = Kind::Client;
  Region paint;  // client coordinates, Paint only
  RECT bounds;   // screen: where it may have drawn
};

struct DragState {
  HWND hwnd = 0;
  LRESULT hit = 0;  // HTCAPTION, a frame part, HTMINBUTTON or HTMAXBUTTON
  POINT start;
  RECT startRect;
  bool keyboard = false;  // Siirrä or Muuta kokoa from the system menu: the arrows move it
  bool moved = false;
  DWORD pressTime = 0;  // of the press that started it
};

// The last press of the left button, to tell a double-click.
struct LastPress {
  HWND hwnd = 0;
  LRESULT hit = HTNOWHERE;
  POINT at;
  DWORD time = 0;
};
inline constexpr DWORD kDoubleClickTime = 500;  // milliseconds
inline constexpr int kDoubleClickReach = 4;     // pixels either way

// Feeds a program from somewhere other than the presenter when it waits
// for input (a replay script). Returns false when no input will come.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual bool Produce() = 0;
};

struct System {
  bool running = false;
  std::unique_ptr<Presenter> presenter;
  detail::Framebuffer screen;
  std::vector<std::shared_ptr<WindowClass>> classes;
  WORD nextAtom = 0xC000;
  Window* desktop = nullptr;
  std::vector<std::unique_ptr<Window>> objects;  // every window object, alive or finishing a handler
  int liveWindows = 0;
  int cascade = 0;

  std::deque<MSG> queue;
  std::deque<InputEvent> input;
  std::size_t textTyped = 0;  // bytes of the first input's text already typed
  bool quitPosted = false;
  int quitCode = 0;
  InputSource* source = nullptr;

  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  POINT mouse;
  LastPress lastPress;
  HWND systemMenuOpen = 0;  // its system-menu box is drawn pressed
  DWORD messageTime = 0;    // GetMessageTime
  std::array<bool, 256> keys{};
  DragState drag;

  std::vector<LiveDC> dcs;
  std::vector<RECT> dirty;
  long long lastPresent = 0;
  double zoom = 1;  // display pixels a screen pixel, as the presenter opened it

  HCURSOR cursor = 0;
  bool iconChosen = false;
};

System& sys();

// Starts the window system on presenter's screen (already open) of that
// size, and then, once the desktop exists, what the layers above add to
// every start (see SetStartAbove).
void Start(std::unique_ptr<Presenter> presenter, int width, int height);
// The layers above the window system (controls, dialogs, menus, the help
// viewer) have classes and hooks of their own that every start needs. The
// host's start (host/start/) names what starts them before it starts the
// window system.
void SetStartAbove(void (*startAbove)());
// Ends it: every window, class and cursor goes, silently.
void Stop();
// Starts a headless screen when nothing runs yet, so that code called
// without a run still has a desktop. The layers above start with it once
// the host's start has named them (a test's screen started and stopped
// before); until then it is the window system alone.
void EnsureRunning();

Window* Find(HWND hwnd);  // live windows only
bool IsTopLevel(const Window& w);
// Where a top-level window the program places lies wholly on the screen
// (at its top left corner when it is larger); other windows stay put.
RECT Reachable(const Window& w, const RECT& r);
// Moves a top-level window the screen left partly outside back inside.
void KeepReachable(Window* w);
Window* TopLevelOf(Window* w);
bool IsSelfOrAncestor(const Window* ancestor, const Window* w);
bool IsShown(const Window& w);  // it and all its ancestors visible

// Visits w and its descendants, parents before children and, among
// siblings, the bottom one first (the order painting needs).
template <typename F>
void VisitBottomUp(Window* w, const F& f) {
  f(w);
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) VisitBottomUp(*it, f);
}

// Calls the window's procedure; the object stays alive for the call even
// when the window is destroyed inside it.
LRESULT Call(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
// Holds a window object alive while internal code works on it.
class Pin {
 public:
  explicit Pin(Window* w);
  ~Pin();
  Pin(const Pin&) = delete;
  Pin& operator=(const Pin&) = delete;

 private:
  Window* w_;
};
void ReleaseObject(Window* w);  // frees a dead object nobody runs on

// Geometry (window coordinates: the window's top-left corner is 0, 0).
struct Layout {
  int frame = 0;  // width of the sizing frame or border on each side
  bool thick = false;
  bool iconic = false;  // minimised: the whole window is its icon and title
  RECT caption;         // empty when there is none
  RECT sysBox;          // the system-menu box at the caption's left; empty when there is none
  RECT minBox;          // the minimise and maximise (or restore) boxes at its right
  RECT maxBox;
  RECT menuBar;  // empty when there is none
  RECT client;
};
inline constexpr int kIconSize = 32;
inline constexpr int kIconCellWidth = 72;  // a minimised window: its icon above its title
inline constexpr int kIconCellHeight = 52;
Layout LayoutOf(const Window& w);
RECT WindowScreenRect(const Window& w);
RECT ClientScreenRect(const Window& w);
POINT ClientOrigin(const Window& w);    // screen
RECT ClientLocalRect(const Window& w);  // 0, 0, width, height
int MenuBarHeight(const Window& w);
bool Contains(const RECT& r, POINT p);
// The deepest visible window under a screen point (the desktop when none).
Window* WindowAt(POINT screen);

// Visible areas in screen coordinates.
Region VisibleWindowRegion(const Window& w);
Region VisibleClientRegion(const Window& w, bool excludeChildren);
// The pixels on screen that show this window and none of its children.
Region OwnPixels(const Window& w);

// Records what every window shows; on leaving, invalidates what a change
// uncovered (and all of a window that moved or appeared).
class ExposureScope {
 public:
  ExposureScope();
  ~ExposureScope();
  ExposureScope(const ExposureScope&) = delete;
  ExposureScope& operator=(const ExposureScope&) = delete;

 private:
  struct Seen;
  std::vector<Seen>* seen_;
};

// Painting.
void InvalidateClient(Window* w, Region area, bool erase);  // client coordinates
void InvalidateAll(Window* w, bool erase);                  // frame and client, with visible children
void MarkFrameDirty(Window* w);
bool NextPaint(HWND filter, MSG* out);  // sends pending WM_NCPAINTs on the way
void PaintNonClient(Window* w);
// A DC on the frame, caption and menu bar (window coordinates).
HDC MakeFrameDC(Window* w);
void EndFrameDC(Window* w, HDC dc);
void AddDirty(const RECT& screen);
void AddDirty(const Region& screen);
// Presents what was drawn; unless forced, at most once in 15 ms (the clock of NowMs).
void Flush(bool force);
long long NowMs();
void RefreshDCs();
void DropDCsOf(HWND hwnd);
void ScreenResized();

// Non-client.
LRESULT HitTest(const Window& w, POINT screen);
// Minimising, maximising and restoring (SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE).
void Minimize(Window* w, bool activateNext);
void Maximize(Window* w);
void Restore(Window* w);
// The screen's (or the parent's client) area a window is maximised into.
RECT MaximizedRect(const Window& w);
// The system menu of a window opens (SC_KEYMENU, a press on its box or a
// click on its icon); pressTime tells a double-click on the box apart.
void OpenSystemMenu(Window* w, bool byKey, DWORD pressTime);
// The icon a minimised window shows: its class's, or the system's.
bool IconImage(const Window& w, CursorImage* out);
// Activates the window that comes after `leaving` (its owner, else the
// topmost other one).
void ActivateNext(Window* leaving);
DWORD NowTime();

// Focus, activation, capture.
void Activate(Window* top, WORD how);
void MarkActiveChild(Window* clicked);
void WindowGoing(Window* w);  // before a window is hidden or destroyed

// Input.
// Puts a message at the end of the queue, at the mouse's place and the
// present time (PostMessage, and input as it turns into messages).
void QueueMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void TakeInput(const InputEvent& event);
// Types the next piece of a Text event's text from *at on; true when all of
// it is typed.
bool TypeText(const InputEvent& event, std::size_t* at);
bool PumpPresenter();  // moves waiting presenter input into the queue
bool WaitForInput();   // false: no input will come

// Moving and sizing by the mouse.
void StartTracking(Window* w, LRESULT hit);
void StartKeyboardTracking(Window* w, LRESULT hit);  // HTCAPTION moves, HTBORDER sizes
bool TrackingInput(const InputEvent& event);         // true when it took the event
void CancelTracking();

// Cursors.
void ShowCursorShape(HCURSOR cursor);
void FreeCursors();
// The host's window takes the icon of the first class registered with one.
void ChooseHostIcon(HICON icon);
int LoadedCursorCount();

// Menu bar hooks, set by the menu code.
const detail::MenuBarHooks& MenuHooks();
detail::MenuBarHooks& MutableMenuHooks();

// Moves a window to the top of its siblings (owned windows stay above
// their owner).
void Raise(Window* w);

// WM_MOVE and WM_SIZE for what changed since oldRect and oldClient.
void SendMoveAndSize(Window* w, const RECT& oldRect, const RECT& oldClient);

// The plain desktop colour, as a screen pixel.
inline constexpr std::uint32_t kDesktopPixel = 0x008080;
void PaintDesktop();
// MessageBeep's sound goes to the presenter.
void InstallSoundService();
// Resources loaded and not freed (LoadResource handles).
void FreeLoadedResources();

std::shared_ptr<WindowClass> FindClass(const char* name);

// Teardown of every window without messages.
void DropAllWindows();
void DropAllClasses();
void ResetQueues();

}  // namespace host::window

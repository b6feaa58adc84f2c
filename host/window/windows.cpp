// Creating and destroying windows, and the window tree.
#include <algorithm>

#include "host/detail/handles.h"
#include "host/window/state.h"

namespace host::window {
namespace {

constexpr int kCascadeStep = 24;
constexpr int kCascadeSteps = 8;

// CW_USEDEFAULT: a cascaded position and three quarters of the area.
void DefaultPlace(const RECT& area, int* x, int* y, int* width, int* height) {
  System& s = sys();
  // x decides for both coordinates: y is replaced only when x is CW_USEDEFAULT, and likewise
  // height only along with width.
  if (*x == CW_USEDEFAULT) {
    // The offset runs through 16, 40 and so on up to 184, and the ninth window starts again at 16.
    // The counter is shared by all windows placed this way.
    int k = s.cascade++ % kCascadeSteps;
    *x = area.left + 16 + kCascadeStep * k;
    *y = area.top + 16 + kCascadeStep * k;
  }
  if (*width == CW_USEDEFAULT) {
    *width = std::max(100, (area.right - area.left) * 3 / 4);
    *height = std::max(60, (area.bottom - area.top) * 3 / 4);
  }
}

// The front of a children list is the top of the z-order; Raise relies on the same convention.
void Link(Window* w, Window* parent) {
  w->parent = parent;
  // Top-level windows open above the others; children go below their
  // siblings, so that the first child made is the first in z-order (a
  // dialog's tab order).
  if (parent->isDesktop) {
    parent->children.insert(parent->children.begin(), w);
  } else {
    parent->children.push_back(w);
  }
}

// Drops messages still queued for a window, so that none is delivered to a handle that is about to
// be freed.
void PurgeQueue(HWND hwnd) {
  auto& queue = sys().queue;
  queue.erase(std::remove_if(queue.begin(), queue.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }), queue.end());
}

// Takes a window out of all shared bookkeeping. The handle is freed last among the steps that use
// it, as the DC and queue cleanup look windows up by it. The object itself is not deleted here,
// only marked dead, so callers up the stack can still test w->dead.
void Unlink(Window* w) {
  System& s = sys();
  Window* parent = w->parent;
  if (parent != nullptr) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
    if (parent->activeChild == w) parent->activeChild = nullptr;
  }
  DropDCsOf(w->handle);
  PurgeQueue(w->handle);
  if (w->menu != 0 && IsTopLevel(*w)) DestroyMenu(w->menu);
  w->menu = 0;
  --w->cls->windows;
  --s.liveWindows;
  detail::FreeHandle(w->handle);
  w->dead = true;
}

// Children first; each window gets WM_DESTROY and then WM_NCDESTROY while
// it is still in the tree, and its handle is refused from then on.
void DestroyTree(Window* w) {
  Pin pin(w);
  w->destroying = true;
  // Iterates over a copy, because Unlink erases each child from w->children.
  std::vector<Window*> children = w->children;
  for (Window* child : children) {
    // A handler run for one child may already have destroyed another, so each is checked just
    // before its turn.
    if (!child->dead && !child->destroying) DestroyTree(child);
  }
  Call(w, WM_DESTROY, 0, 0);
  Call(w, WM_NCDESTROY, 0, 0);
  Unlink(w);
}

// Gathers handles first, because destroying a window changes the desktop's list. If one owned
// window's handler destroys another, DestroyWindow simply returns FALSE for the handle that is
// gone.
void DestroyOwned(HWND owner) {
  System& s = sys();
  std::vector<HWND> owned;
  for (Window* top : s.desktop->children) {
    if (top->owner == owner && !top->destroying) owned.push_back(top->handle);
  }
  for (HWND h : owned) DestroyWindow(h);
}

Window* NewWindow(const std::shared_ptr<WindowClass>& cls, DWORD exStyle, DWORD style, HINSTANCE instance) {
  System& s = sys();
  auto object = std::make_unique<Window>();
  Window* w = object.get();
  w->handle = detail::AllocHandle(detail::HandleKind::Window, w);
  // Nothing has been counted or stored yet, so returning here needs no undoing; the unique_ptr
  // frees the object.
  if (w->handle == 0) return nullptr;
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  w->exStyle = exStyle;
  // Visibility is held back until CreateWindowEx calls ShowWindow, after the creation messages
  // have been answered.
  w->style = style & ~WS_VISIBLE;
  w->instance = instance != 0 ? instance : cls->wc.hInstance;
  w->extra.assign(static_cast<size_t>(cls->wc.cbWndExtra), 0);
  ++cls->windows;
  ++s.liveWindows;
  s.objects.push_back(std::move(object));
  return w;
}

// Tells a new window its client origin, in the coordinates of w->rect, and its client size.
void SendCreationSize(Window* w) {
  RECT client = ClientLocalRect(*w);
  Layout l = LayoutOf(*w);
  Call(w, WM_MOVE, 0, MAKEPOINTLPARAM(w->rect.left + l.client.left, w->rect.top + l.client.top));
  Call(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

}  // namespace

void Raise(Window* w) {
  Window* parent = w->parent;
  if (parent == nullptr) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
  siblings.insert(siblings.begin(), w);
  if (!parent->isDesktop) return;
  // Owned windows stay above their owner: raise them too, keeping their order.
  std::vector<Window*> bottomUp(siblings.rbegin(), siblings.rend());
  for (Window* other : bottomUp) {
    // Follows the whole owner chain, so windows owned indirectly through another owned window rise
    // as well.
    for (Window* o = Find(other->owner); o != nullptr; o = Find(o->owner)) {
      if (o != w) continue;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), other), siblings.end());
      siblings.insert(siblings.begin(), other);
      break;
    }
  }
}

}  // namespace host::window

namespace host {

using namespace window;

// Builds the window hidden, links it into the tree, lets its procedure accept or refuse it, then
// sends the first move and size and shows it if asked. Returns 0 for an unknown class, a child
// without a valid parent, a refused creation, or a window destroyed by its own handlers.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  EnsureRunning();
  System& s = sys();
  auto cls = FindClass(className);
  if (cls == nullptr) return 0;
  Window* parentWindow = s.desktop;
  HWND owner = 0;
  if (style & WS_CHILD) {
    parentWindow = Find(parent);
    if (parentWindow == nullptr) return 0;
  } else if (Window* o = TopLevelOf(Find(parent))) {
    owner = o->handle;
  }
  DefaultPlace(ClientLocalRect(*parentWindow), &x, &y, &width, &height);
  Window* w = NewWindow(cls, exStyle, style, instance);
  if (w == nullptr) return 0;
  HWND hwnd = w->handle;
  Pin pin(w);
  w->owner = owner;
  w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  // The same argument is a control id for a child and a menu handle otherwise. Only a non-child
  // without a menu of its own gets the class's menu.
  if (style & WS_CHILD) {
    w->id = static_cast<WORD>(menuOrId);
  } else {
    w->menu = menuOrId;
    if (w->menu == 0 && cls->hasMenuName && MenuHooks().load != nullptr) {
      w->menu = MenuHooks().load(w->instance, cls->menuName.c_str());
    }
  }
  w->text = windowName != nullptr ? windowName : "";
  Link(w, parentWindow);
  w->rect = Reachable(*w, w->rect);

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = w->instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.cx = w->rect.right - w->rect.left;
  cs.cy = w->rect.bottom - w->rect.top;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  LPARAM lp = reinterpret_cast<LPARAM>(&cs);
  // The order of the tests matters: WM_CREATE is sent only if WM_NCCREATE returned nonzero and the
  // window survived it. WM_CREATE refuses with -1. A handler may also have destroyed the window
  // itself, so dead is checked after each call and before cleaning up.
  if (!Call(w, WM_NCCREATE, 0, lp) || w->dead || Call(w, WM_CREATE, 0, lp) == -1 || w->dead) {
    if (!w->dead) DestroyWindow(hwnd);
    return 0;
  }
  SendCreationSize(w);
  if ((style & WS_VISIBLE) && !w->dead) ShowWindow(hwnd, SW_SHOW);
  return w->dead ? 0 : hwnd;
}

// Destroys owned windows first, then hides the window, then takes down its tree. The destroying
// flag is set before any handler can run, so a nested call for the same window returns FALSE
// instead of starting again.
BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->isDesktop || w->destroying) return FALSE;
  Pin pin(w);
  w->destroying = true;
  DestroyOwned(hwnd);
  if (w->style & WS_VISIBLE) {
    ExposureScope scope;
    w->style &= ~WS_VISIBLE;
  }
  WindowGoing(w);
  DestroyTree(w);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Find(hwnd) != nullptr ? TRUE : FALSE; }

// For a top-level window this is the owner, possibly 0, and never the desktop.
HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr || w->parent == nullptr) return 0;
  if (IsTopLevel(*w)) return w->owner;
  return w->parent->handle;
}

}  // namespace host

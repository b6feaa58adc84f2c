#include "host/window/state.h"

#include <algorithm>
#include <cassert>

#include "host/detail/handles.h"
#include "host/gdi.h"

namespace host::window {
namespace {

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintDesktop(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_SETCURSOR: SetCursor(LoadCursor(0, IDC_ARROW)); return TRUE;
  }
  (void)hwnd;
  (void)wParam;
  (void)lParam;
  return 0;
}

void MakeDesktop(int width, int height) {
  System& s = sys();
  auto cls = std::make_shared<WindowClass>();
  cls->name = "#desktop";
  cls->wc.lpszClassName = cls->name.c_str();
  cls->wc.lpfnWndProc = DesktopProc;
  auto object = std::make_unique<Window>();
  Window* w = object.get();
  w->cls = cls;
  w->proc = DesktopProc;
  w->style = WS_VISIBLE | WS_CLIPCHILDREN;
  w->rect = {0, 0, width, height};
  w->isDesktop = true;
  w->handle = detail::AllocHandle(detail::HandleKind::Window, w);
  assert(w->handle != 0 && "the handle table has room for the desktop at start");
  s.objects.push_back(std::move(object));
  s.desktop = w;
}

// Named by the host's start rather than by an initialiser of the layers
// above: a static library's initialisers may never run.
void (*startAbove)() = nullptr;

}  // namespace

void SetStartAbove(void (*start)()) { startAbove = start; }

System& sys() {
  // Never destroyed: when the display goes away the X library calls exit(),
  // and shutting a presenter down then would hang on the dead connection.
  // A normal run stops everything itself before it returns.
  static System* s = new System;
  return *s;
}

void Start(std::unique_ptr<Presenter> presenter, int width, int height) {
  Stop();
  System& s = sys();
  s.presenter = std::move(presenter);
  s.screen.resize(width, height, kDesktopPixel);
  MakeDesktop(width, height);
  s.running = true;
  s.mouse = {width / 2, height / 2};
  InstallSoundService();
  if (startAbove != nullptr) startAbove();
  InvalidateAll(s.desktop, true);
  AddDirty(RECT{0, 0, width, height});
  // The screen counts as shown just now, so that a program that pumps
  // messages while it builds its first screen shows it whole at its first
  // idle rather than half-drawn once before.
  s.lastPresent = NowMs();
}

void Stop() {
  System& s = sys();
  if (!s.running) return;
  CancelTracking();
  for (const LiveDC& dc : s.dcs) DeleteDC(dc.dc);
  s.dcs.clear();
  DropAllWindows();
  DropAllClasses();
  FreeCursors();
  FreeLoadedResources();
  ResetQueues();
  s.presenter.reset();
  s.screen = detail::Framebuffer();
  s.desktop = nullptr;
  s.focus = s.active = s.capture = 0;
  s.keys.fill(false);
  s.dirty.clear();
  s.cursor = 0;
  s.iconChosen = false;
  s.cascade = 0;
  s.source = nullptr;
  s.zoom = 1;
  s.running = false;
}

void EnsureRunning() {
  if (sys().running) return;
  Start(CreateHeadlessPresenter(), 1024, 768);
}

void ResetQueues() {
  System& s = sys();
  s.queue.clear();
  s.input.clear();
  s.textTyped = 0;
  s.quitPosted = false;
  s.quitCode = 0;
}

void DropAllWindows() {
  System& s = sys();
  for (auto& object : s.objects) {
    if (object->dead) continue;
    if (object->menu != 0 && IsTopLevel(*object)) DestroyMenu(object->menu);
    detail::FreeHandle(object->handle);
    object->dead = true;
  }
  s.objects.clear();
  s.liveWindows = 0;
  s.desktop = nullptr;
}

Window* Find(HWND hwnd) { return detail::Lookup<Window>(hwnd, detail::HandleKind::Window); }

bool IsTopLevel(const Window& w) { return w.parent != nullptr && w.parent->isDesktop; }

Window* TopLevelOf(Window* w) {
  while (w != nullptr && w->parent != nullptr && !w->parent->isDesktop) w = w->parent;
  if (w != nullptr && w->isDesktop) return nullptr;
  return w;
}

bool IsSelfOrAncestor(const Window* ancestor, const Window* w) {
  for (; w != nullptr; w = w->parent) {
    if (w == ancestor) return true;
  }
  return false;
}

bool IsShown(const Window& w) {
  for (const Window* a = &w; a != nullptr; a = a->parent) {
    if ((a->style & WS_VISIBLE) == 0) return false;
  }
  return true;
}

Pin::Pin(Window* w) : w_(w) { ++w_->busy; }

Pin::~Pin() {
  --w_->busy;
  if (w_->busy == 0 && w_->dead) ReleaseObject(w_);
}

void ReleaseObject(Window* w) {
  assert(w->dead && w->busy == 0 && "only a dead window nobody runs on is freed");
  auto& objects = sys().objects;
  auto it = std::find_if(objects.begin(), objects.end(), [w](const auto& o) { return o.get() == w; });
  if (it != objects.end()) objects.erase(it);
}

LRESULT Call(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
  if (w == nullptr || w->dead || w->proc == nullptr) return 0;
  Pin pin(w);
  return w->proc(w->handle, message, wParam, lParam);
}

}  // namespace host::window

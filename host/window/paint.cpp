// Invalid areas, WM_PAINT, and the device contexts of windows.
#include <algorithm>
#include <cassert>
#include <chrono>

#include "host/detail/surface_dc.h"
#include "host/gdi.h"
#include "host/window/state.h"

namespace host::window {
namespace {

bool HasFrame(const Window& w) {
  Layout l = LayoutOf(w);
  return l.frame > 0 || !detail::IsEmptyRect(l.caption) || !detail::IsEmptyRect(l.menuBar);
}

Region ToScreen(const Window& w, Region area) {
  POINT o = ClientOrigin(w);
  area.offset(o.x, o.y);
  return area;
}

// Works out, in screen coordinates, where the DC's 0,0 lies and which pixels it may touch, for a
// new DC in MakeDC and for open ones in RefreshDCs.
void Geometry(const Window& w, LiveDC& live, POINT* origin, Region* visible) {
  RECT screen = WindowScreenRect(w);
  switch (live.kind) {
    case LiveDC::Kind::Client:
      *origin = ClientOrigin(w);
      *visible = VisibleClientRegion(w, (w.style & WS_CLIPCHILDREN) != 0);
      break;
    case LiveDC::Kind::Paint:
      *origin = ClientOrigin(w);
      *visible = VisibleClientRegion(w, (w.style & WS_CLIPCHILDREN) != 0);
      // live.paint stays in client coordinates and is shifted anew here, so a BeginPaint DC keeps
      // its clip on the same part of the window after a move.
      visible->intersect(ToScreen(w, live.paint));
      break;
    case LiveDC::Kind::Whole:
      *origin = {screen.left, screen.top};
      *visible = VisibleWindowRegion(w);
      if ((w.style & WS_CLIPCHILDREN) && !w.isDesktop) {
        for (const Window* c : w.children) {
          if (c->style & WS_VISIBLE) visible->subtract(WindowScreenRect(*c));
        }
      }
      break;
    case LiveDC::Kind::NonClient:
      *origin = {screen.left, screen.top};
      *visible = VisibleWindowRegion(w);
      visible->subtract(ClientScreenRect(w));
      break;
  }
  // MakeDC, EndDC and Flush mark these bounds as dirty, so they must follow each change of
  // geometry.
  live.bounds = visible->bounds();
}

HDC MakeDC(Window* w, LiveDC::Kind kind, Region paint = Region()) {
  System& s = sys();
  LiveDC live;
  live.hwnd = w->handle;
  live.kind = kind;
  live.paint = std::move(paint);
  POINT origin;
  Region visible;
  Geometry(*w, live, &origin, &visible);
  live.dc = detail::CreateSurfaceDC(&s.screen, origin, visible);
  if (live.dc == 0) return 0;
  // Single drawing calls are not tracked: the whole bounds count as changed here, at a Flush while
  // the DC is open, and once more in EndDC.
  AddDirty(live.bounds);
  s.dcs.push_back(std::move(live));
  return s.dcs.back().dc;
}

// The kind must match too: ReleaseDC cannot end a DC from BeginPaint, nor EndPaint one from GetDC.
bool EndDC(HWND hwnd, HDC dc, bool paint) {
  System& s = sys();
  auto it = std::find_if(s.dcs.begin(), s.dcs.end(), [&](const LiveDC& d) {
    return d.dc == dc && d.hwnd == hwnd && (d.kind == LiveDC::Kind::Paint) == paint;
  });
  if (it == s.dcs.end()) return false;
  // Must come before the erase; once the entry is gone, Flush no longer knows where the last
  // drawing was.
  AddDirty(it->bounds);
  DeleteDC(dc);
  s.dcs.erase(it);
  return true;
}

// Sent means a procedure ran or the desktop was filled, so the window tree may have changed and
// the walk has to start over from the desktop.
enum class Step { None, Sent, Found };

// One pass in painting order: sends the first pending WM_NCPAINT, or finds
// the first window whose client area waits for WM_PAINT.
Step PaintStep(Window* w, HWND filter, Window** found) {
  if ((w->style & WS_VISIBLE) == 0) return Step::None;
  if (w->ncDirty) {
    // Cleared before the call, so a frame marked dirty again inside the handler stays marked.
    w->ncDirty = false;
    Call(w, WM_NCPAINT, 1, 0);
    return Step::Sent;
  }
  if (!w->update.empty()) {
    if (w->isDesktop) {
      PaintDesktop();
      return Step::Sent;
    }
    // Lets through the filter window and its descendants. A window outside keeps its update area,
    // and the walk goes on into its children. WM_NCPAINT above ignores the filter.
    if (filter == 0 || IsSelfOrAncestor(Find(filter), w)) {
      *found = w;
      return Step::Found;
    }
  }
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
    Step step = PaintStep(*it, filter, found);
    if (step != Step::None) return step;
  }
  return Step::None;
}

}  // namespace

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void MarkFrameDirty(Window* w) {
  if (!IsShown(*w) || !HasFrame(*w)) return;
  w->ncDirty = true;
}

// area is in client coordinates; it is clipped to the client area and added to what already waits.
void InvalidateClient(Window* w, Region area, bool erase) {
  if (!IsShown(*w)) return;
  area.intersect(ClientLocalRect(*w));
  if (area.empty()) return;
  for (const RECT& r : area.rects()) w->update.unite(r);
  if (erase) w->erase = true;
  if (w->style & WS_CLIPCHILDREN) return;
  // Without WS_CLIPCHILDREN the parent paints over its children, so they
  // must paint themselves again afterwards.
  for (Window* child : w->children) {
    if ((child->style & WS_VISIBLE) == 0) continue;
    Region part = area;
    part.intersect(child->rect);
    if (part.empty()) continue;
    MarkFrameDirty(child);
    Layout l = LayoutOf(*child);
    // From the parent's client coordinates to the child's: with rect.left 10 and client.left 3, x
    // 20 becomes 7.
    part.offset(-(child->rect.left + l.client.left), -(child->rect.top + l.client.top));
    InvalidateClient(child, part, erase);
  }
}

// Hidden windows drop out in the IsShown tests of the two calls. A child whose parent lacks
// WS_CLIPCHILDREN is reached twice, but uniting the same area again changes nothing.
void InvalidateAll(Window* w, bool erase) {
  MarkFrameDirty(w);
  InvalidateClient(w, Region(ClientLocalRect(*w)), erase);
  for (Window* child : w->children) InvalidateAll(child, erase);
}

// Takes nothing off: the update area stays until BeginPaint or ValidateRect removes it, so the
// same window is reported again until then.
bool NextPaint(HWND filter, MSG* out) {
  System& s = sys();
  for (;;) {
    if (s.desktop == nullptr) return false;
    Window* found = nullptr;
    Step step = PaintStep(s.desktop, filter, &found);
    if (step == Step::None) return false;
    if (step == Step::Sent) continue;
    *out = MSG{};
    out->hwnd = found->handle;
    out->message = WM_PAINT;
    out->pt = s.mouse;
    return true;
  }
}

void PaintDesktop() {
  System& s = sys();
  Window* d = s.desktop;
  if (d == nullptr) return;
  Region area = VisibleClientRegion(*d, true);
  area.intersect(d->update);
  d->update = Region();
  d->erase = false;
  for (const RECT& r : area.rects()) {
    for (int y = r.top; y < r.bottom; ++y) {
      std::fill(s.screen.row(y) + r.left, s.screen.row(y) + r.right, kDesktopPixel);
    }
  }
  AddDirty(area);
}

void AddDirty(const RECT& screen) {
  System& s = sys();
  RECT r = detail::IntersectRects(screen, RECT{0, 0, s.screen.width, s.screen.height});
  if (detail::IsEmptyRect(r)) return;
  // Keeps the list short: with 32 entries waiting, the next one is merged with them into a single
  // bounding rectangle, which may cover unchanged pixels too.
  if (s.dirty.size() >= 32) {
    RECT all = r;
    for (const RECT& d : s.dirty) all = detail::UnionRects(all, d);
    s.dirty.assign(1, all);
    return;
  }
  s.dirty.push_back(r);
}

void AddDirty(const Region& screen) {
  if (!screen.empty()) AddDirty(screen.bounds());
}

void Flush(bool force) {
  System& s = sys();
  if (!s.presenter) return;
  for (const LiveDC& dc : s.dcs) AddDirty(dc.bounds);
  if (s.dirty.empty()) return;
  long long now = NowMs();
  // Within 15 ms of the last present the list is kept for a later call: after a present at 1000,
  // 1014 returns here and 1015 presents.
  if (!force && now - s.lastPresent < 15) return;
  s.presenter->Present(s.screen, s.dirty);
  s.dirty.clear();
  s.lastPresent = now;
}

void RefreshDCs() {
  System& s = sys();
  for (LiveDC& live : s.dcs) {
    Window* w = Find(live.hwnd);
    if (w == nullptr) continue;
    POINT origin;
    Region visible;
    Geometry(*w, live, &origin, &visible);
    detail::SetSurfaceDCGeometry(live.dc, origin, visible);
  }
}

void DropDCsOf(HWND hwnd) {
  System& s = sys();
  for (auto it = s.dcs.begin(); it != s.dcs.end();) {
    if (it->hwnd != hwnd) {
      ++it;
      continue;
    }
    DeleteDC(it->dc);
    it = s.dcs.erase(it);
  }
}

void ScreenResized() {
  System& s = sys();
  for (const LiveDC& live : s.dcs) detail::RetargetSurfaceDC(live.dc, &s.screen);
  RefreshDCs();
  // The old entries were clipped to the former size, so one rectangle for the whole new screen
  // replaces them.
  s.dirty.assign(1, RECT{0, 0, s.screen.width, s.screen.height});
}

HDC MakeFrameDC(Window* w) { return MakeDC(w, LiveDC::Kind::NonClient); }
void EndFrameDC(Window* w, HDC dc) { EndDC(w->handle, dc, false); }

}  // namespace host::window

namespace host {

using namespace window;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  EnsureRunning();
  if (hwnd == 0) {
    InvalidateAll(sys().desktop, erase != FALSE);
    return TRUE;
  }
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  InvalidateClient(w, rect != nullptr ? Region(*rect) : Region(ClientLocalRect(*w)), erase != FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  if (rect == nullptr) {
    w->update = Region();
  } else {
    w->update.subtract(*rect);
  }
  if (w->update.empty()) w->erase = false;
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  Pin pin(w);
  if (w->ncDirty && IsShown(*w)) {
    w->ncDirty = false;
    Call(w, WM_NCPAINT, 1, 0);
  }
  if (w->dead || w->update.empty() || !IsShown(*w)) return TRUE;
  // BeginPaint raises this counter. Testing the update area instead would not do, since a handler
  // may call BeginPaint and then invalidate again.
  int before = w->beginPaints;
  Call(w, WM_PAINT, 0, 0);
  if (!w->dead && w->beginPaints == before) ValidateRect(hwnd, nullptr);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL erase) {
  Window* w = Find(hwnd);
  if (w == nullptr) return FALSE;
  if (out != nullptr) *out = w->update.bounds();
  if (w->update.empty()) return FALSE;
  if (erase && w->erase) {
    w->erase = false;
    // The DC gets a copy of the update area, which stays pending; the erase request alone is used
    // up.
    HDC dc = MakeDC(w, LiveDC::Kind::Paint, w->update);
    Call(w, WM_ERASEBKGND, dc, 0);
    EndDC(hwnd, dc, true);
  }
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  Window* w = Find(hwnd);
  if (w == nullptr || ps == nullptr) return 0;
  Pin pin(w);
  if (w->ncDirty && IsShown(*w)) {
    w->ncDirty = false;
    Call(w, WM_NCPAINT, 1, 0);
    if (w->dead) return 0;
  }
  // Taken out before WM_ERASEBKGND goes out, so whatever the handlers invalidate from here on
  // gathers in a fresh area and leads to another WM_PAINT.
  Region paint = std::move(w->update);
  w->update = Region();
  bool erase = w->erase;
  w->erase = false;
  ++w->beginPaints;
  HDC dc = MakeDC(w, LiveDC::Kind::Paint, paint);
  *ps = PAINTSTRUCT{};
  ps->hdc = dc;
  ps->rcPaint = paint.bounds();
  // A result of 0 means the background was not erased, and fErase tells the program to do it.
  if (dc != 0 && erase) ps->fErase = Call(w, WM_ERASEBKGND, dc, 0) == 0 ? TRUE : FALSE;
  return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (ps == nullptr) return FALSE;
  return EndDC(hwnd, ps->hdc, true) ? TRUE : FALSE;
}

HDC GetDC(HWND hwnd) {
  EnsureRunning();
  if (hwnd == 0) return MakeDC(sys().desktop, LiveDC::Kind::Whole);
  Window* w = Find(hwnd);
  if (w == nullptr) return 0;
  return MakeDC(w, LiveDC::Kind::Client);
}

int ReleaseDC(HWND hwnd, HDC dc) {
  // GetDC(0) files its DC under the desktop's handle, so 0 is mapped the same way, or EndDC would
  // not match it.
  if (hwnd == 0 && sys().desktop != nullptr) hwnd = sys().desktop->handle;
  return EndDC(hwnd, dc, false) ? 1 : 0;
}

}  // namespace host

// The frame, caption, close box and menu bar: where they are hit, and how
// they look (a classic 16-bit desktop: grey sizing frames with light and
// dark edges, a navy caption when active, grey when not).
#include <algorithm>

#include "host/gdi.h"
#include "host/window/state.h"

namespace host::window {
namespace {

constexpr int kCorner = 16;  // how far along a frame edge a corner reaches

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kDark = RGB(128, 128, 128);
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
constexpr COLORREF kInactiveCaption = RGB(128, 128, 128);
constexpr COLORREF kActiveText = RGB(255, 255, 255);
constexpr COLORREF kInactiveText = RGB(192, 192, 192);

LRESULT FrameHit(const Layout& l, POINT q, int width, int height) {
  bool left = q.x < l.frame;
  bool right = q.x >= width - l.frame;
  bool top = q.y < l.frame;
  bool bottom = q.y >= height - l.frame;
  if (top || bottom) {
    left = left || q.x < kCorner;
    right = right || q.x >= width - kCorner;
  }
  if (left || right) {
    top = top || q.y < kCorner;
    bottom = bottom || q.y >= height - kCorner;
  }
  if (top && left) return HTTOPLEFT;
  if (top && right) return HTTOPRIGHT;
  if (bottom && left) return HTBOTTOMLEFT;
  if (bottom && right) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  return HTBORDER;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Ring(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &r, brush);
  DeleteObject(brush);
}

RECT Inset(const RECT& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void DrawFrame(HDC dc, const Layout& l, int width, int height) {
  RECT r{0, 0, width, height};
  if (!l.thick && l.frame == 1) {
    Ring(dc, r, kBlack);
    return;
  }
  const COLORREF rings[] = {kBlack, kWhite, kLight, kDark};
  for (int i = 0; i < l.frame && i < 4; ++i) Ring(dc, Inset(r, i), rings[i]);
}

void DrawCross(HDC dc, const RECT& box) {
  HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
  HGDIOBJ old = SelectObject(dc, pen);
  int size = box.right - box.left;
  int a = size / 4 + 1;
  int b = size - size / 4 - 1;
  for (int d = 0; d < 2; ++d) {
    MoveToEx(dc, box.left + a + d, box.top + a, nullptr);
    LineTo(dc, box.left + b + d, box.top + b);
    MoveToEx(dc, box.left + b - 1 + d, box.top + a, nullptr);
    LineTo(dc, box.left + a - 1 + d, box.top + b);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawCloseBox(HDC dc, const RECT& box) {
  Fill(dc, box, kLight);
  Fill(dc, {box.left, box.top, box.right - 1, box.top + 1}, kWhite);
  Fill(dc, {box.left, box.top, box.left + 1, box.bottom - 1}, kWhite);
  Fill(dc, {box.left, box.bottom - 1, box.right, box.bottom}, kBlack);
  Fill(dc, {box.right - 1, box.top, box.right, box.bottom}, kBlack);
  DrawCross(dc, box);
}

void DrawCaption(HDC dc, const Window& w, const Layout& l) {
  bool active = w.ncActive;
  Fill(dc, l.caption, active ? kActiveCaption : kInactiveCaption);
  Fill(dc, {l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1}, kBlack);
  if (!detail::IsEmptyRect(l.closeBox)) DrawCloseBox(dc, l.closeBox);
  RECT text = l.caption;
  text.left += 4;
  text.right = detail::IsEmptyRect(l.closeBox) ? text.right - 4 : l.closeBox.left - 4;
  if (text.right <= text.left || w.text.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, active ? kActiveText : kInactiveText);
  // DrawText keeps the title inside text by itself; the frame DC's clip is
  // left whole, since the menu bar hook draws through it afterwards.
  DrawText(dc, w.text.c_str(), static_cast<int>(w.text.size()), &text,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

void DrawMenuBar(HDC dc, const Window& w, const Layout& l) {
  const auto& hooks = MenuHooks();
  if (hooks.paint != nullptr) {
    hooks.paint(w.handle, w.menu, dc, l.menuBar);
    return;
  }
  Fill(dc, l.menuBar, kWhite);
  Fill(dc, {l.menuBar.left, l.menuBar.bottom - 1, l.menuBar.right, l.menuBar.bottom}, kBlack);
}

}  // namespace

LRESULT HitTest(const Window& w, POINT p) {
  RECT wr = WindowScreenRect(w);
  if (!Contains(wr, p)) return HTNOWHERE;
  POINT q{p.x - wr.left, p.y - wr.top};
  Layout l = LayoutOf(w);
  if (Contains(l.client, q)) return HTCLIENT;
  if (Contains(l.closeBox, q)) return HTCLOSE;
  if (Contains(l.caption, q)) return HTCAPTION;
  if (Contains(l.menuBar, q)) return HTMENU;
  if (l.thick) return FrameHit(l, q, wr.right - wr.left, wr.bottom - wr.top);
  bool captionLine = !detail::IsEmptyRect(l.caption) && q.y == l.caption.bottom;
  if (captionLine) return HTCAPTION;
  return l.frame > 0 ? HTBORDER : HTNOWHERE;
}

void PaintNonClient(Window* w) {
  if (!IsShown(*w)) return;
  Layout l = LayoutOf(*w);
  HDC dc = MakeFrameDC(w);
  if (dc == 0) return;
  int width = w->rect.right - w->rect.left;
  int height = w->rect.bottom - w->rect.top;
  if (l.frame > 0) DrawFrame(dc, l, width, height);
  if (!detail::IsEmptyRect(l.caption)) DrawCaption(dc, *w, l);
  if (!detail::IsEmptyRect(l.menuBar)) DrawMenuBar(dc, *w, l);
  EndFrameDC(w, dc);
}

}  // namespace host::window

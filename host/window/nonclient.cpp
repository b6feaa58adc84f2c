// The frame, caption, caption boxes and menu bar: where they are hit, and
// how they look. The look is that of the 16-bit desktop the programs were
// written for: a grey sizing frame between black lines with notches at its
// corners, a navy caption when active and a white one when not, the
// system-menu box at the caption's left and the minimise and maximise
// boxes at its right. A minimised window is its icon with its title below.
#include <algorithm>

#include "host/gdi.h"
#include "host/window/state.h"

namespace host::window {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLight = RGB(192, 192, 192);
constexpr COLORREF kDark = RGB(128, 128, 128);
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
constexpr COLORREF kInactiveCaption = RGB(255, 255, 255);
constexpr COLORREF kActiveText = RGB(255, 255, 255);
constexpr COLORREF kInactiveText = RGB(0, 0, 0);
constexpr COLORREF kDesktop = RGB(0, 128, 128);
constexpr int kTitlePadding = 4;

// How far along a frame edge its corner reaches: to the caption's bottom.
int CornerReach(const Layout& l) { return l.frame + GetSystemMetrics(SM_CYCAPTION) - 1; }

LRESULT FrameHit(const Layout& l, POINT q, int width, int height) {
  const int corner = CornerReach(l);
  bool left = q.x < l.frame;
  bool right = q.x >= width - l.frame;
  bool top = q.y < l.frame;
  bool bottom = q.y >= height - l.frame;
  if (top || bottom) {
    left = left || q.x < corner;
    right = right || q.x >= width - corner;
  }
  if (left || right) {
    top = top || q.y < corner;
    bottom = bottom || q.y >= height - corner;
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
  if (r.right <= r.left || r.bottom <= r.top) return;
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

// Black lines across the sizing frame where its corners end.
void DrawNotches(HDC dc, const Layout& l, int width, int height) {
  const int c = CornerReach(l);
  if (width <= 2 * c || height <= 2 * c) return;
  const int f = l.frame;
  for (int x : {c, width - c - 1}) {
    Fill(dc, {x, 0, x + 1, f}, kBlack);
    Fill(dc, {x, height - f, x + 1, height}, kBlack);
  }
  for (int y : {c, height - c - 1}) {
    Fill(dc, {0, y, f, y + 1}, kBlack);
    Fill(dc, {width - f, y, width, y + 1}, kBlack);
  }
}

void DrawFrame(HDC dc, const Window& w, const Layout& l, int width, int height) {
  RECT r{0, 0, width, height};
  Ring(dc, r, kBlack);
  if (l.frame == 1) return;
  // A sizing frame is grey; a dialog's fixed frame takes the caption's colour.
  const COLORREF band = l.thick ? kLight : (w.ncActive ? kActiveCaption : kInactiveCaption);
  for (int i = 1; i < l.frame - 1; ++i) Ring(dc, Inset(r, i), band);
  Ring(dc, Inset(r, l.frame - 1), kBlack);
  if (l.thick) DrawNotches(dc, l, width, height);
}

// A black triangle of rows widening from the tip, pointing up or down.
void Triangle(HDC dc, int centreX, int tipY, int rows, bool up) {
  for (int i = 0; i < rows; ++i) {
    const int y = up ? tipY + i : tipY - i;
    Fill(dc, {centreX - i, y, centreX + i + 1, y + 1}, kBlack);
  }
}

// A raised grey button, or a pressed one, inside face.
void Button(HDC dc, const RECT& face, bool pressed) {
  Fill(dc, face, kLight);
  if (pressed) {
    Fill(dc, {face.left, face.top, face.right, face.top + 1}, kDark);
    Fill(dc, {face.left, face.top, face.left + 1, face.bottom}, kDark);
    return;
  }
  Fill(dc, {face.left, face.top, face.right - 1, face.top + 1}, kWhite);
  Fill(dc, {face.left, face.top, face.left + 1, face.bottom - 1}, kWhite);
  Fill(dc, {face.left, face.bottom - 2, face.right, face.bottom}, kDark);
  Fill(dc, {face.right - 2, face.top, face.right, face.bottom}, kDark);
}

bool BoxPressed(const Window& w, LRESULT box) {
  const DragState& d = sys().drag;
  return d.hwnd == w.handle && d.hit == box && !d.keyboard && HitTest(w, sys().mouse) == box;
}

// The minimise box points down, the maximise box up, and the restore box
// of a maximised window both ways.
void DrawCaptionBox(HDC dc, const Window& w, const RECT& box, LRESULT which) {
  Fill(dc, {box.left, box.top, box.left + 1, box.bottom}, kBlack);
  const RECT face{box.left + 1, box.top, box.right, box.bottom};
  const bool pressed = BoxPressed(w, which);
  Button(dc, face, pressed);
  const int shift = pressed ? 1 : 0;
  const int cx = (face.left + face.right - 2) / 2 + shift;
  const int cy = (face.top + face.bottom - 2) / 2 + shift;
  if (which == HTMINBUTTON) {
    Triangle(dc, cx, cy + 2, 4, false);
  } else if (w.style & WS_MAXIMIZE) {
    Triangle(dc, cx, cy - 5, 4, true);
    Triangle(dc, cx, cy + 5, 4, false);
  } else {
    Triangle(dc, cx, cy - 2, 4, true);
  }
}

// A bar to press: long for a window's own system menu (Alt+Space), short
// for a child's (Alt+-).
void DrawSystemBox(HDC dc, const Window& w, const RECT& box) {
  const RECT face{box.left, box.top, box.right - 1, box.bottom};
  const bool open = sys().systemMenuOpen == w.handle;
  Fill(dc, face, open ? kDark : kLight);
  Fill(dc, {face.right, box.top, box.right, box.bottom}, kBlack);
  const int width = face.right - face.left;
  const int inset = IsTopLevel(w) ? 3 : 5;
  const int y = face.top + (face.bottom - face.top) / 2 - 2;
  const RECT bar{face.left + inset, y, face.left + width - inset - 1, y + 3};
  if (bar.right - bar.left < 3) return;
  Fill(dc, {bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1}, kDark);
  Fill(dc, bar, kWhite);
  Ring(dc, bar, kBlack);
}

void DrawTitle(HDC dc, const std::string& title, RECT area, COLORREF colour) {
  if (area.right <= area.left || title.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint(dc, title.c_str(), static_cast<int>(title.size()), &size);
  // Centred when it fits, else from the left and cut at the right.
  const UINT along = size.cx <= area.right - area.left ? DT_CENTER : DT_LEFT;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  // The text keeps inside area by itself; the frame DC's clip is left
  // whole, since the menu bar hook draws through it afterwards.
  DrawText(dc, title.c_str(), static_cast<int>(title.size()), &area, along | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
}

void DrawCaption(HDC dc, const Window& w, const Layout& l) {
  const bool active = w.ncActive;
  Fill(dc, l.caption, active ? kActiveCaption : kInactiveCaption);
  Fill(dc, {l.caption.left, l.caption.bottom, l.caption.right, l.caption.bottom + 1}, kBlack);
  if (!detail::IsEmptyRect(l.sysBox)) DrawSystemBox(dc, w, l.sysBox);
  if (!detail::IsEmptyRect(l.minBox)) DrawCaptionBox(dc, w, l.minBox, HTMINBUTTON);
  if (!detail::IsEmptyRect(l.maxBox)) DrawCaptionBox(dc, w, l.maxBox, HTMAXBUTTON);
  RECT text = l.caption;
  if (!detail::IsEmptyRect(l.sysBox)) text.left = l.sysBox.right;
  if (!detail::IsEmptyRect(l.minBox)) {
    text.right = l.minBox.left;
  } else if (!detail::IsEmptyRect(l.maxBox)) {
    text.right = l.maxBox.left;
  }
  text.left += kTitlePadding;
  text.right -= kTitlePadding;
  DrawTitle(dc, w.text, text, active ? kActiveText : kInactiveText);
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

// A minimised window: its icon on the desktop, its title under it (on the
// caption's colour while it is active).
void DrawIconic(HDC dc, const Window& w, int width, int height) {
  Fill(dc, {0, 0, width, height}, kDesktop);
  CursorImage icon;
  const int x0 = (width - kIconSize) / 2;
  const int y0 = 2;
  if (IconImage(w, &icon)) {
    for (int y = 0; y < std::min(icon.height, kIconSize); ++y) {
      for (int x = 0; x < std::min(icon.width, kIconSize); ++x) {
        const std::uint32_t p = icon.pixels[static_cast<size_t>(y) * icon.width + x];
        if (p & 0xFF000000u) continue;
        SetPixel(dc, x0 + x, y0 + y, RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      }
    }
  }
  const RECT title{0, y0 + kIconSize + 2, width, height};
  HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SIZE size{};
  GetTextExtentPoint(dc, w.text.c_str(), static_cast<int>(w.text.size()), &size);
  SelectObject(dc, oldFont);
  if (w.ncActive && !w.text.empty()) {
    const int half = std::min(width, static_cast<int>(size.cx) + 4) / 2;
    Fill(dc, {width / 2 - half, title.top, width / 2 + half, title.bottom}, kActiveCaption);
  }
  DrawTitle(dc, w.text, title, w.ncActive ? kActiveText : kInactiveText);
}

}  // namespace

LRESULT HitTest(const Window& w, POINT p) {
  RECT wr = WindowScreenRect(w);
  if (!Contains(wr, p)) return HTNOWHERE;
  POINT q{p.x - wr.left, p.y - wr.top};
  Layout l = LayoutOf(w);
  if (l.iconic) return HTCAPTION;
  if (Contains(l.client, q)) return HTCLIENT;
  if (Contains(l.sysBox, q)) return HTSYSMENU;
  if (Contains(l.minBox, q)) return HTMINBUTTON;
  if (Contains(l.maxBox, q)) return HTMAXBUTTON;
  if (Contains(l.caption, q)) return HTCAPTION;
  if (Contains(l.menuBar, q)) return HTMENU;
  // A maximised window's frame lies off the area; where it shows, it sizes nothing.
  if (l.thick && (w.style & WS_MAXIMIZE) == 0) return FrameHit(l, q, wr.right - wr.left, wr.bottom - wr.top);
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
  if (l.iconic) {
    DrawIconic(dc, *w, width, height);
    EndFrameDC(w, dc);
    return;
  }
  if (l.frame > 0) DrawFrame(dc, *w, l, width, height);
  if (!detail::IsEmptyRect(l.caption)) DrawCaption(dc, *w, l);
  if (!detail::IsEmptyRect(l.menuBar)) DrawMenuBar(dc, *w, l);
  EndFrameDC(w, dc);
}

}  // namespace host::window

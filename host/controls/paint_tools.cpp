/*
 * Draws the pieces that controls are built from onto a device context. Frame, Bevel and Disc are
 * composed of calls to Fill, so its test for empty rectangles covers them as well. Rectangles are
 * half-open: right and bottom lie just outside, which is why the last column is right - 1.
 */
#include "host/controls/paint_tools.h"

#include <cstring>

#include "host/gdi.h"
#include "host/user.h"

namespace host::dialog::paint {

RECT Inset(const RECT& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

RECT Offset(const RECT& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  // Strips can come out empty when a frame or bevel is drawn on a tiny rectangle; they end here,
  // before a brush is made.
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Frame(HDC dc, const RECT& r, COLORREF colour) {
  Fill(dc, {r.left, r.top, r.right, r.top + 1}, colour);
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, colour);
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, colour);
}

void Bevel(HDC dc, const RECT& r, bool raised) {
  if (!raised) {
    Fill(dc, {r.left, r.top, r.right, r.top + 1}, kShadow);
    Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, kShadow);
    return;
  }
  // The light edges stop one pixel short, leaving the top-right and bottom-left corners to the
  // shadow.
  Fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, kHighlight);
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, kHighlight);
  // A raised face casts a shadow two pixels deep, as the desktop's buttons do.
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, kShadow);
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, kShadow);
  Fill(dc, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, kShadow);
  Fill(dc, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, kShadow);
}

void FocusRect(HDC dc, const RECT& r) {
  auto dot = [dc](int x, int y) {
    const COLORREF c = GetPixel(dc, x, y);
    if (c == CLR_INVALID) return;
    // A second XOR undoes the first: a grey of 192 becomes 63, then 192 again.
    SetPixel(dc, x, y, c ^ 0xFFFFFF);
  };
  for (int x = r.left; x < r.right; x += 2) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  // Keeps clear of the first and last rows, whose pixels the loop above may have inverted already;
  // inverting one twice would make its dot vanish.
  for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

void Disc(HDC dc, int x, int y, int size, COLORREF colour) {
  // Pixel centres inside the circle, one row at a time.
  const double radius = size / 2.0;
  for (int row = 0; row < size; ++row) {
    const double dy = row + 0.5 - radius;
    int first = -1, last = -1;
    for (int col = 0; col < size; ++col) {
      const double dx = col + 0.5 - radius;
      // With size 4 the radius is 2. In row 0 dy is -1.5, so column 0 gives 4.5 > 4 and is left
      // out, while columns 1 and 2 give 2.5 and form the span.
      if (dx * dx + dy * dy > radius * radius) continue;
      if (first < 0) first = col;
      last = col;
    }
    if (first >= 0) Fill(dc, {x + first, y + row, x + last + 1, y + row + 1}, colour);
  }
}

void ParentBackground(HWND control, HDC dc, const RECT& r) {
  HWND parent = GetParent(control);
  char name[64] = "";
  WNDCLASS wc;
  // The order matters: name is filled before it is looked up, and wc is read only after
  // GetClassInfo succeeded. A failure at any step falls through to the face colour.
  if (parent != 0 && GetClassName(parent, name, sizeof name) > 0 && GetClassInfo(0, name, &wc) &&
      wc.hbrBackground != 0) {
    FillRect(dc, &r, wc.hbrBackground);
    return;
  }
  Fill(dc, r, kFace);
}

int Text(HDC dc, const char* text, RECT r, unsigned format, COLORREF colour) {
  HGDIOBJ oldFont = SelectObject(dc, GetDialogFont());
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, colour);
  const int height = DrawText(dc, text, static_cast<int>(std::strlen(text)), &r, format);
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
  return height;
}

SIZE TextSize(HDC dc, const char* text, int width, unsigned format) {
  HGDIOBJ oldFont = SelectObject(dc, GetDialogFont());
  RECT r{0, 0, width, 0};
  // DT_CALCRECT draws nothing and rewrites r to the extent of the text, so the size can be read
  // from r afterwards.
  DrawText(dc, text, static_cast<int>(std::strlen(text)), &r, format | DT_CALCRECT);
  SelectObject(dc, oldFont);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace host::dialog::paint

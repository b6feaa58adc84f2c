/*
 * Draws the message box icons from discs, filled strips and one text character inside a square at
 * (x, y). PaintMessageBoxIcon chooses the shapes and paints from back to front, so the order of
 * calls within a case matters.
 */
#include "host/dialog/message_box.h"

#include "host/controls/paint_tools.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

using namespace paint;

constexpr int kSize = kMessageBoxIconSize;

void Cross(HDC dc, int x, int y) {
  // Two strokes, three pixels thick, across the middle of the disc.
  for (int i = 9; i < kSize - 9; ++i) {
    // The second stroke mirrors the first: at i = 9 they cover columns 8 to 10 and 21 to 23.
    Fill(dc, {x + i - 1, y + i, x + i + 2, y + i + 1}, kHighlight);
    Fill(dc, {x + kSize - 2 - i, y + i, x + kSize + 1 - i, y + i + 1}, kHighlight);
  }
}

// Point up; inset pixels inside the whole icon's triangle.
void Triangle(HDC dc, int x, int y, int inset, COLORREF colour) {
  // Each step of inset starts the shape two rows lower and ends it one row higher. Without inset,
  // row 2 is 2 pixels wide and row 30 is 30.
  for (int row = 2 + 2 * inset; row < kSize - 1 - inset; ++row) {
    const int half = (row - 1) / 2 + 1 - inset;
    if (half > 0) Fill(dc, {x + kSize / 2 - half, y + row, x + kSize / 2 + half, y + row + 1}, colour);
  }
}

// "!" and "i" share their strokes: a bar and a dot.
void Bar(HDC dc, int x, int y, int top, int bottom, COLORREF colour) {
  Fill(dc, {x + kSize / 2 - 2, y + top, x + kSize / 2 + 2, y + bottom}, colour);
}

void Question(HDC dc, int x, int y) {
  Disc(dc, x, y, kSize, RGB(0, 0, 160));
  HGDIOBJ old = SelectObject(dc, GetDialogBoldFont());
  // Transparent mode lets the disc show around the character.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kHighlight);
  RECT r{x, y, x + kSize, y + kSize};
  DrawText(dc, "?", 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
}

}  // namespace

void PaintMessageBoxIcon(HDC dc, int x, int y, MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::None: return;
    case MessageBoxIcon::Stop:
      Disc(dc, x, y, kSize, RGB(192, 0, 0));
      Cross(dc, x, y);
      return;
    case MessageBoxIcon::Question: return Question(dc, x, y);
    case MessageBoxIcon::Exclamation:
      Triangle(dc, x, y, 0, kFrame);
      // Painted over the larger triangle, this leaves a rim of the frame colour.
      Triangle(dc, x, y, 1, RGB(255, 255, 0));
      Bar(dc, x, y, 11, 22, kFrame);
      Bar(dc, x, y, 24, 28, kFrame);
      return;
    case MessageBoxIcon::Information:
      Disc(dc, x, y, kSize, RGB(0, 0, 160));
      Bar(dc, x, y, 7, 11, kHighlight);
      Bar(dc, x, y, 14, 26, kHighlight);
      return;
  }
}

}  // namespace host::dialog

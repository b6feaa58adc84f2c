/*
 * Measures text one code point at a time and paints the field in layers from the same offsets.
 * Those measured positions also serve scrolling, hit testing and the width check, so measuring and
 * drawing must use the same font. The painter expects positions measured from the model's current
 * text.
 */
#include "host/controls/edit_view.h"

#include <algorithm>

#include "host/controls/edit_control.h"
#include "host/controls/paint_tools.h"
#include "host/detail/utf8.h"
#include "host/gdi.h"

namespace host::dialog {
namespace {

using namespace paint;

// Text drawn from x in the field's clip.
void Run(HDC dc, int x, int y, const std::string& text, std::size_t from, std::size_t to, COLORREF colour) {
  // The bounds are byte offsets into the text, not code point positions.
  if (to <= from) return;
  SetTextColor(dc, colour);
  TextOut(dc, x, y, text.data() + from, static_cast<int>(to - from));
}

}  // namespace

std::vector<int> MeasureCaretPositions(const std::string& text) {
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, GetDialogFont());
  // Widths add up from 0, so widths of 7, 7 and 6 give 0, 7, 14, 20, and an empty text gives just
  // the 0 that callers rely on.
  std::vector<int> x{0};
  const std::vector<std::size_t> offsets = detail::CodePointOffsets(text);
  x.reserve(offsets.size());
  for (std::size_t i = 1; i < offsets.size(); ++i) {
    SIZE size;
    GetTextExtentPoint(dc, text.data() + offsets[i - 1], static_cast<int>(offsets[i] - offsets[i - 1]), &size);
    x.push_back(x.back() + size.cx);
  }
  // The previous font goes back first, so that the dialog font is no longer selected when the DC
  // is deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  return x;
}

void PaintEdit(HDC dc, const RECT& client, const EditPaint& p) {
  Fill(dc, client, kWindow);
  HGDIOBJ oldFont = SelectObject(dc, GetDialogFont());
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  const int left = static_cast<int>(client.left) + kEditMargin;
  // Centres the line vertically: a 13 pixel font in 19 pixels starts 3 down. A font taller than
  // the field starts at the top edge.
  const int y =
      static_cast<int>(client.top) + std::max(0, static_cast<int>((client.bottom - client.top - tm.tmHeight) / 2));
  const int x0 = left + p.origin;
  // The fill above had to cover the margins, so the clip is narrowed only now. It keeps scrolled
  // text out of them.
  IntersectClipRect(dc, left, client.top, std::max(left, static_cast<int>(client.right) - kEditMargin), client.bottom);
  SetBkMode(dc, TRANSPARENT);
  const std::string& text = p.model->text();
  const std::vector<std::size_t> offsets = detail::CodePointOffsets(text);
  Run(dc, x0, y, text, 0, text.size(), p.enabled ? kText : kGrayText);
  const std::size_t a = p.model->selectionStart(), b = p.model->selectionEnd();
  // The selected part is painted over the plain text: first the band, then the same bytes again in
  // the selection colour.
  if (p.focused && a < b) {
    const RECT band{x0 + p.caretX[a], y, x0 + p.caretX[b], y + tm.tmHeight};
    Fill(dc, band, kSelection);
    Run(dc, x0 + p.caretX[a], y, text, offsets[a], offsets[b], kSelectedText);
  }
  if (p.focused) {
    const int cx = x0 + p.caretX[std::min(p.model->caret(), p.caretX.size() - 1)];
    const RECT caret{cx, y, cx + 1, y + tm.tmHeight};
    // The caret comes last and inverts what lies beneath, so it shows on both the plain background
    // and the selection band.
    InvertRect(dc, &caret);
  }
  SelectObject(dc, oldFont);
}

}  // namespace host::dialog

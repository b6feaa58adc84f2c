/*
 * Draws the help viewer's client area from a finished layout and supplies the measurements such a
 * layout is made with. PaintHelpView fills the button strip, draws the scroll bar, then clips to
 * the page and draws the lines in view, shifted up by the scroll position. Measuring and drawing
 * both pick their font through FontOf; if they differed, wrapped lines could overrun the page and
 * link underlines would not match their text.
 */
#include <algorithm>

#include "host/controls/paint_tools.h"
#include "host/gdi.h"
#include "host/help/help_viewer.h"

namespace host::dialog {
namespace {

using namespace paint;

constexpr COLORREF kTitle = RGB(0, 0, 128);
constexpr COLORREF kLink = RGB(0, 0, 192);

HFONT FontOf(HelpLineKind kind) {
  return (kind == HelpLineKind::Title || kind == HelpLineKind::Heading) ? GetDialogBoldFont() : GetDialogFont();
}

COLORREF ColourOf(HelpLineKind kind) {
  switch (kind) {
    case HelpLineKind::Title: return kTitle;
    case HelpLineKind::Link: return kLink;
    case HelpLineKind::Heading:
    case HelpLineKind::Text: return kText;
  }
  return kText;
}

void Line(HDC dc, const HelpLine& line, int x0, int y0) {
  HGDIOBJ old = SelectObject(dc, FontOf(line.kind));
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  // Centres the text in its row: a 16 pixel font in a 24 pixel title row starts 4 pixels down.
  const int y = y0 + line.y + (line.height - tm.tmHeight) / 2;
  SetTextColor(dc, ColourOf(line.kind));
  TextOut(dc, x0 + line.x, y, line.text.data(), static_cast<int>(line.text.size()));
  // The bullet goes in the indent, at 10 from the page's left edge while the item's text starts at
  // 22. The 3 counts bytes of UTF-8, not characters.
  if (line.bullet) TextOut(dc, x0 + kHelpMargin + 2, y, "\xE2\x80\xA2", 3);
  if (line.kind == HelpLineKind::Link) {
    Fill(dc, {x0 + line.x, y + tm.tmAscent + 1, x0 + line.x + line.width, y + tm.tmAscent + 2}, kLink);
  }
  SelectObject(dc, old);
}

void ScrollBar(HDC dc, const RECT& track, const HelpView& view, int viewHeight) {
  Fill(dc, track, kFace);
  Fill(dc, {track.left, track.top, track.left + 1, track.bottom}, kShadow);
  if (view.layout->height <= viewHeight) return;
  const RECT thumb = HelpThumb(track, view.scroll, view.layout->height);
  Fill(dc, thumb, kFace);
  Bevel(dc, thumb, true);
}

}  // namespace

HelpFonts HelpViewerFonts() {
  return {[](HelpLineKind kind, std::string_view text) {
            // A memory device context is enough to measure with, so a layout can be made outside
            // painting. The old font is put back before the context is deleted.
            HDC dc = CreateCompatibleDC(0);
            HGDIOBJ old = SelectObject(dc, FontOf(kind));
            SIZE size;
            GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
            SelectObject(dc, old);
            DeleteDC(dc);
            return static_cast<int>(size.cx);
          },
          [](HelpLineKind kind) {
            switch (kind) {
              case HelpLineKind::Title: return 24;
              case HelpLineKind::Heading: return 18;
              case HelpLineKind::Text:
              case HelpLineKind::Link: return 16;
            }
            return 16;
          }};
}

RECT HelpThumb(const RECT& track, int scroll, int contentHeight) {
  const int length = track.bottom - track.top;
  if (contentHeight <= 0 || length <= 0) return track;
  // A track of 400 for content of 1600 gives a thumb of 100, leaving room 300 for a scrolling
  // range of 1200; scroll 600 then puts the thumb 150 below the track's top. Drag in the viewer
  // reverses this sum.
  const int size = std::clamp(length * length / std::max(1, contentHeight), 16, length);
  const int room = length - size;
  const int range = std::max(1, contentHeight - length);
  const int top = track.top + std::clamp(scroll * room / range, 0, room);
  return {track.left + 1, top, track.right, top + size};
}

void PaintHelpView(HDC dc, const RECT& client, const HelpView& view) {
  Fill(dc, {0, 0, client.right, kHelpButtonStrip - 1}, kFace);
  Fill(dc, {0, kHelpButtonStrip - 1, client.right, kHelpButtonStrip}, kShadow);
  const RECT page{0, kHelpButtonStrip, std::max(0, static_cast<int>(client.right) - kHelpScrollBar), client.bottom};
  const RECT track{page.right, kHelpButtonStrip, client.right, client.bottom};
  ScrollBar(dc, track, view, page.bottom - page.top);
  Fill(dc, page, kWindow);
  // Without the clip, a line partly scrolled out at the top would be drawn over the button strip.
  IntersectClipRect(dc, page.left, page.top, page.right, page.bottom);
  SetBkMode(dc, TRANSPARENT);
  const int y0 = page.top - view.scroll;
  for (const HelpLine& line : view.layout->lines) {
    if (y0 + line.y + line.height < page.top || y0 + line.y > page.bottom) continue;
    Line(dc, line, page.left, y0);
  }
}

}  // namespace host::dialog

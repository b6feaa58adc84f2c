/*
 * Checks the life of drawing objects behind handles: how they are selected into a DC, when they
 * may be deleted, and what a dead or wrong handle does. Tests create their own pens, brushes and
 * bitmaps, select them into a memory DC, and judge the outcome mostly by return values. Selection
 * ties the tests together, since a selected object cannot be deleted and a bitmap can sit in one
 * DC only. Objects must therefore be displaced, or their DC deleted, before DeleteObject is
 * expected to succeed.
 */
#include <gtest/gtest.h>

#include "host/detail/handles.h"
#include "host/gdi.h"
#include "support/pixel_art.h"

namespace {

using namespace host;
using testsupport::MemoryCanvas;

BITMAP Describe(HBITMAP bitmap) {
  BITMAP b;
  // GetObject returns the number of bytes written, so equality with sizeof b means the whole
  // struct was filled. The check is non-fatal because gtest's fatal assertions cannot be used in a
  // function that returns a value.
  EXPECT_EQ(GetObject(bitmap, sizeof b, &b), static_cast<int>(sizeof b));
  return b;
}

TEST(Objects, SelectObjectReturnsTheDisplacedObjectOfTheSameKind) {
  HDC dc = CreateCompatibleDC(0);
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 2);

  EXPECT_EQ(SelectObject(dc, red), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, blue), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetDialogBoldFont()), GetDialogFont());
  // The DC's own bitmap is kept so that it can be selected again below, which is what gets the 3x2
  // bitmap back out.
  const HBITMAP first = SelectObject(dc, bitmap);
  EXPECT_EQ(Describe(first).bmWidth, 1) << "a fresh memory DC holds a 1x1 bitmap";
  EXPECT_EQ(Describe(first).bmHeight, 1);
  // The second round returns the objects put in by the first. Each kind has its own slot: red
  // comes back although a brush, a font and a bitmap were selected after it.
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_PEN)), red);
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), blue);
  EXPECT_EQ(SelectObject(dc, GetDialogFont()), GetDialogBoldFont());
  EXPECT_EQ(SelectObject(dc, first), bitmap);

  EXPECT_EQ(Describe(bitmap).bmWidth, 3);
  EXPECT_EQ(Describe(bitmap).bmHeight, 2);
  EXPECT_EQ(GetObject(red, sizeof(BITMAP), nullptr), 0) << "only bitmaps are described";
  EXPECT_TRUE(DeleteDC(dc));
  // All three were displaced in the second round, so nothing holds them and deletion must succeed.
  for (HGDIOBJ o : {HGDIOBJ(red), HGDIOBJ(blue), HGDIOBJ(bitmap)}) EXPECT_TRUE(DeleteObject(o));
}

TEST(Objects, ABitmapIsSelectedIntoOneDCAtATime) {
  HDC a = CreateCompatibleDC(0);
  HDC b = CreateCompatibleDC(a);
  HBITMAP bitmap = CreateCompatibleBitmap(a, 2, 2);
  HGDIOBJ oldA = SelectObject(a, bitmap);
  // Fatal, because the refusal by b below proves nothing unless a really holds the bitmap.
  ASSERT_NE(oldA, 0);
  EXPECT_EQ(SelectObject(b, bitmap), 0);
  EXPECT_EQ(SelectObject(a, bitmap), bitmap) << "selecting it again into its own DC is harmless";
  EXPECT_TRUE(DeleteDC(a)) << "deleting the DC deselects the bitmap";
  // The same call returned 0 while a was alive, so this success shows that the DC's deletion
  // released its hold.
  EXPECT_NE(SelectObject(b, bitmap), 0);
  EXPECT_EQ(Describe(bitmap).bmWidth, 2) << "the bitmap survived its DC";
  EXPECT_TRUE(DeleteDC(b));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Objects, DeleteObjectRefusesUnknownStockAndSelectedObjects) {
  for (int stock : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                    NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT}) {
    EXPECT_FALSE(DeleteObject(GetStockObject(stock))) << stock;
    // Fetching the handle again after the refused deletion shows that the stock object is still
    // there.
    EXPECT_NE(GetStockObject(stock), 0) << stock;
  }
  EXPECT_FALSE(DeleteObject(GetDialogBoldFont()));
  EXPECT_FALSE(DeleteObject(0));

  MemoryCanvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  EXPECT_FALSE(DeleteObject(pen)) << "selected";
  EXPECT_FALSE(DeleteObject(canvas.bitmap())) << "selected";
  EXPECT_FALSE(DeleteObject(canvas.dc())) << "a DC is not an object";
  // Selecting the old pen back releases the new one. The deletion refused a moment ago now
  // succeeds, but only once.
  SelectObject(canvas.dc(), old);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(pen)) << "already deleted";
}

TEST(Objects, StaleAndForeignHandlesAreRefusedWithoutEffect) {
  HDC stale = CreateCompatibleDC(0);
  ASSERT_TRUE(DeleteDC(stale));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  MemoryCanvas canvas(2, 1);
  RECT r{0, 0, 2, 1};
  SIZE size;
  TEXTMETRIC tm;
  POINT p;
  // Four ways to be wrong: a deleted DC, a live handle of another kind (pen), null, and a live
  // bitmap that is itself selected in a DC.
  for (HDC bad : {stale, HDC(pen), HDC(0), HDC(canvas.bitmap())}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(MoveToEx(bad, 1, 1, nullptr));
    EXPECT_FALSE(LineTo(bad, 1, 0));
    EXPECT_FALSE(GetCurrentPositionEx(bad, &p));
    EXPECT_EQ(SetROP2(bad, R2_NOT), 0);
    EXPECT_EQ(SelectObject(bad, pen), 0);
    EXPECT_EQ(SetPixel(bad, 0, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
    EXPECT_EQ(FillRect(bad, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
    EXPECT_FALSE(InvertRect(bad, &r));
    EXPECT_FALSE(PatBlt(bad, 0, 0, 1, 1, WHITENESS));
    // The bad handle is tried as the destination and then as the source, because either side alone
    // must stop the copy. The intact canvas at the end covers the source cases.
    EXPECT_FALSE(BitBlt(bad, 0, 0, 1, 1, canvas.dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.dc(), 0, 0, 1, 1, bad, 0, 0, SRCCOPY));
    EXPECT_FALSE(StretchBlt(canvas.dc(), 0, 0, 2, 1, bad, 0, 0, 1, 1, SRCCOPY));
    EXPECT_EQ(SetTextColor(bad, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(bad, TRANSPARENT), 0);
    EXPECT_FALSE(TextOut(bad, 0, 0, "x", 1));
    EXPECT_FALSE(GetTextExtentPoint(bad, "x", 1, &size));
    EXPECT_FALSE(GetTextMetrics(bad, &tm));
    EXPECT_EQ(DrawText(bad, "x", 1, &r, DT_LEFT), 0);
    EXPECT_FALSE(IntersectClipRect(bad, 0, 0, 1, 1));
    // For the pen and the bitmap this must also leave the object alive, since both are used again
    // after the loop.
    EXPECT_FALSE(DeleteDC(bad));
    // Null is a valid argument here, as the first line of this test shows, so the stale handle
    // takes its place in that round.
    EXPECT_EQ(CreateCompatibleDC(bad == 0 ? stale : bad), 0);
    EXPECT_EQ(CreateCompatibleBitmap(bad == 0 ? stale : bad, 1, 1), 0);
  }
  // A DC handle, a brush or a stale pen where a pen or brush belongs.
  HGDIOBJ before = SelectObject(canvas.dc(), pen);
  EXPECT_EQ(SelectObject(canvas.dc(), canvas.dc()), 0);
  EXPECT_EQ(FillRect(canvas.dc(), &r, static_cast<HBRUSH>(pen)), 0);
  // The pen has to leave the DC first, or the fatal check on its deletion would fail.
  SelectObject(canvas.dc(), before);
  ASSERT_TRUE(DeleteObject(pen));
  EXPECT_EQ(SelectObject(canvas.dc(), pen), 0);
  EXPECT_EQ(detail::KindOf(pen), detail::HandleKind::Free);
  EXPECT_TRUE(canvas.Matches({".."})) << "nothing was drawn by any refused call";
}

TEST(Objects, GdiCountsFollowLiveObjectsButNotStockOnes) {
  // Checks compare with this baseline instead of fixed numbers, so objects that were alive before
  // the test do not matter.
  const GdiCounts before = GetGdiCounts();
  // Fetched after the baseline, so a stock object that was counted on first use would show up as
  // one pen or font too many.
  GetStockObject(WHITE_PEN);
  GetDialogBoldFont();
  HDC dc = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HBRUSH brush = CreateSolidBrush(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 1, 1);
  const GdiCounts during = GetGdiCounts();
  EXPECT_EQ(during.dcs, before.dcs + 1);
  EXPECT_EQ(during.pens, before.pens + 1);
  EXPECT_EQ(during.brushes, before.brushes + 1);
  // One more, not two: the 1x1 bitmap that comes with the new memory DC is not counted.
  EXPECT_EQ(during.bitmaps, before.bitmaps + 1);
  EXPECT_EQ(during.fonts, before.fonts);
  DeleteDC(dc);
  for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(brush), HGDIOBJ(bitmap)}) DeleteObject(o);
  const GdiCounts after = GetGdiCounts();
  EXPECT_EQ(after.dcs, before.dcs);
  EXPECT_EQ(after.pens, before.pens);
  EXPECT_EQ(after.brushes, before.brushes);
  EXPECT_EQ(after.bitmaps, before.bitmaps);
}

TEST(Objects, BitmapsRefuseSillySizesAndCopyTheirPixels) {
  EXPECT_EQ(CreateCompatibleBitmap(0, 0, 5), 0);
  EXPECT_EQ(CreateCompatibleBitmap(0, 5, -1), 0);
  // Each side alone fits an int, but the product is 2^40 pixels, which overflows 32 bits and would
  // need 4 TiB at four bytes each.
  EXPECT_EQ(CreateCompatibleBitmap(0, 1 << 20, 1 << 20), 0) << "refused, not attempted";
  EXPECT_EQ(CreateBitmapFromPixels(1, 1, nullptr), 0);
  const std::uint32_t pixels[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF123456};
  HBITMAP bitmap = CreateBitmapFromPixels(2, 2, pixels);
  std::uint32_t back[4] = {};
  // The size is counted in pixels, not bytes: a 2x2 bitmap needs 4, so 3 is refused.
  EXPECT_FALSE(GetBitmapPixels(bitmap, back, 3)) << "too small a buffer";
  ASSERT_TRUE(GetBitmapPixels(bitmap, back, 4));
  EXPECT_EQ(back[0], 0x00FF0000u);
  EXPECT_EQ(back[3], 0x00123456u) << "the unused top byte is dropped";
  DeleteObject(bitmap);
}

TEST(Objects, DCStartsWithTheDocumentedAttributes) {
  MemoryCanvas canvas(1, 1);
  // Setters return the value they replace, so the first call to each one reveals the initial
  // attribute. The colours passed in only need to differ from the expected defaults.
  EXPECT_EQ(SetTextColor(canvas.dc(), RGB(1, 1, 1)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkColor(canvas.dc(), RGB(1, 1, 1)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkMode(canvas.dc(), TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkMode(canvas.dc(), 7), 0);
  EXPECT_EQ(SetROP2(canvas.dc(), R2_NOT), R2_COPYPEN);
  // Seeded with values other than the expected origin, so the check fails if MoveToEx does not
  // write the old position.
  POINT previous{9, 9};
  EXPECT_TRUE(MoveToEx(canvas.dc(), 5, 6, &previous));
  EXPECT_EQ(previous, (POINT{0, 0}));
}

TEST(Objects, StockBrushesHaveTheirGreys) {
  MemoryCanvas canvas(6, 1, RGB(255, 0, 0));
  const int brushes[] = {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH};
  // Each brush fills one pixel, as the right edge is exclusive: i = 2 covers only x = 2. The null
  // brush paints nothing yet FillRect still returns 1, so the last pixel keeps the red background,
  // the r in the art.
  for (int i = 0; i < 6; ++i) {
    RECT r{i, 0, i + 1, 1};
    EXPECT_EQ(FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(brushes[i]))), 1);
  }
  EXPECT_TRUE(canvas.Matches({"#lGd.r"}));
}

}  // namespace

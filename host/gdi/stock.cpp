// Stock objects: made once, on first use, and never deleted.
#include <cassert>

#include "host/gdi.h"
#include "host/gdi/objects.h"

namespace host::gdi {
namespace {

// A slot's index is the stock number minus the first number of its group, so the order of the
// entries matters.
struct StockTable {
  HBRUSH brushes[6] = {};  // WHITE_BRUSH .. NULL_BRUSH
  HPEN pens[3] = {};       // WHITE_PEN .. NULL_PEN
  HFONT regular = 0;
  HFONT bold = 0;
  HBITMAP bitmap = 0;
};

// The handle table keeps the pointer from here on, and nothing in the stock code frees the object.
HANDLE Register(detail::HandleKind kind, void* object) {
  HANDLE handle = detail::AllocHandle(kind, object);
  assert(handle != 0 && "the stock objects are made while the handle table is still empty");
  return handle;
}

HBRUSH MakeBrush(int grey, bool null) {
  return Register(detail::HandleKind::Brush, new BrushObject{null, ToPixel(RGB(grey, grey, grey)), true, 0});
}

HPEN MakePen(int style, COLORREF colour) {
  return Register(detail::HandleKind::Pen, new PenObject{style, ToPixel(colour), true, 0});
}

StockTable MakeTable() {
  StockTable t;
  // In the order of the stock numbers from WHITE_BRUSH up; 192, for one, becomes the pixel
  // 0xC0C0C0. The sixth slot is the null brush, whose colour is only a filler.
  const int greys[5] = {255, 192, 128, 64, 0};
  for (int i = 0; i < 5; ++i) t.brushes[i] = MakeBrush(greys[i], false);
  t.brushes[5] = MakeBrush(0, true);
  t.pens[0] = MakePen(PS_SOLID, RGB(255, 255, 255));
  t.pens[1] = MakePen(PS_SOLID, RGB(0, 0, 0));
  t.pens[2] = MakePen(PS_NULL, RGB(0, 0, 0));
  t.regular = Register(detail::HandleKind::Font, new FontObject{false, true, 0});
  t.bold = Register(detail::HandleKind::Font, new FontObject{true, true, 0});
  // Made field by field because owner stays 0: this bitmap is shared, so no single DC owns it.
  auto* bitmap = new BitmapObject;
  bitmap->pixels.resize(1, 1);
  bitmap->stock = true;
  t.bitmap = Register(detail::HandleKind::Bitmap, bitmap);
  return t;
}

const StockTable& Stock() {
  // A function-local static is initialised once, even if threads race to the first call, so each
  // stock number keeps one handle for the whole run.
  static const StockTable table = MakeTable();
  return table;
}

}  // namespace

HPEN StockPen(int which) {
  assert(which >= WHITE_PEN && which <= NULL_PEN && "a stock pen number");
  // WHITE_PEN lands on index 0 and NULL_PEN on 2; a number outside that range would index past the
  // array, so callers check it first.
  return Stock().pens[which - WHITE_PEN];
}

HBRUSH StockBrush(int which) {
  assert(which >= WHITE_BRUSH && which <= NULL_BRUSH && "a stock brush number");
  return Stock().brushes[which - WHITE_BRUSH];
}

HFONT StockFont(bool bold) { return bold ? Stock().bold : Stock().regular; }

HBITMAP StockBitmap() { return Stock().bitmap; }

}  // namespace host::gdi

namespace host {

HGDIOBJ GetStockObject(int which) {
  // The range checks here keep a program's number from reaching the asserts in StockBrush and
  // StockPen.
  if (which >= WHITE_BRUSH && which <= NULL_BRUSH) return gdi::StockBrush(which);
  if (which >= WHITE_PEN && which <= NULL_PEN) return gdi::StockPen(which);
  // Both font numbers share the regular font. The bold one has no number here and is reached
  // through GetDialogBoldFont.
  if (which == SYSTEM_FONT || which == DEFAULT_GUI_FONT) return gdi::StockFont(false);
  return 0;
}

HFONT GetDialogFont() { return gdi::StockFont(false); }

HFONT GetDialogBoldFont() { return gdi::StockFont(true); }

}  // namespace host

// Memory device contexts, selecting objects into them, deleting objects,
// and the clipping every drawing call goes through.
#include <algorithm>

#include "host/gdi.h"
#include "host/gdi/objects.h"

namespace host {
namespace {

using gdi::BitmapObject;
using gdi::DCObject;

// The handle must name a live bitmap, as the lookup is not checked. The selection count makes
// DeleteObject refuse the bitmap while target points into it. A stock bitmap gets no owner, which
// lets many DCs share it. UpdateClip comes last because drawing goes by the clip, and visible has
// just changed.
void AttachBitmap(HDC handle, DCObject& dc, HBITMAP bitmap) {
  BitmapObject* object = gdi::LookupBitmap(bitmap);
  ++object->selections;
  if (!object->stock) object->owner = handle;
  dc.bitmap = bitmap;
  dc.target = &object->pixels;
  dc.visible = detail::Region(RECT{0, 0, object->pixels.width, object->pixels.height});
  gdi::UpdateClip(dc);
}

// Leaves target and visible as they were, so the caller must attach another bitmap or delete the
// DC straight afterwards.
void DetachBitmap(DCObject& dc) {
  BitmapObject* object = gdi::LookupBitmap(dc.bitmap);
  if (object == nullptr) return;
  --object->selections;
  object->owner = 0;
  dc.bitmap = 0;
}

HBITMAP SelectBitmap(HDC handle, DCObject& dc, HBITMAP bitmap) {
  if (!dc.memory) return 0;
  BitmapObject* object = gdi::LookupBitmap(bitmap);
  // A bitmap's pixels belong to one DC at a time.
  if (!object->stock && object->owner != 0 && object->owner != handle) return 0;
  HBITMAP previous = dc.bitmap;
  // Detaching comes first because AttachBitmap overwrites dc.bitmap, the only record of the old
  // selection. Selecting the bitmap already held passes the owner test and ends with the same
  // count.
  DetachBitmap(dc);
  AttachBitmap(handle, dc, bitmap);
  return previous;
}

template <typename Object>
HANDLE Swap(HANDLE& slot, HANDLE next, Object* (*lookup)(HANDLE)) {
  // next must be a live handle of the right kind, which SelectObject ensures by its switch.
  // Selecting the same object again lowers and raises one count, leaving it unchanged.
  HANDLE previous = slot;
  if (Object* old = lookup(previous)) --old->selections;
  ++lookup(next)->selections;
  slot = next;
  return previous;
}

template <typename Object>
BOOL DeleteCounted(HGDIOBJ handle, Object* object, int& live) {
  // A selected object is refused because a DC still holds its handle; it has to be swapped out, or
  // the DC deleted, first.
  if (object == nullptr || object->stock || object->selections > 0) return FALSE;
  detail::FreeHandle(handle);
  delete object;
  --live;
  return TRUE;
}

// Keeps offsetting by a DC's origin far from int overflow.
int ClampCoordinate(int v) {
  // Two values within this limit add up to at most 1 << 30, which still fits an int.
  constexpr int kLimit = 1 << 29;
  return std::clamp(v, -kLimit, kLimit);
}

}  // namespace

HDC CreateCompatibleDC(HDC dc) {
  if (dc != 0 && gdi::LookupDC(dc) == nullptr) return 0;
  auto* object = new DCObject;
  HDC handle = gdi::NewDC(object);
  if (handle == 0) return 0;
  // The stock bitmap gives the new DC a target at once, so drawing works before the program
  // selects a bitmap of its own.
  AttachBitmap(handle, *object, gdi::StockBitmap());
  return handle;
}

BOOL DeleteDC(HDC dc) {
  DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  // The selected objects are released, not deleted: they stay the program's, and DeleteObject can
  // accept them once no other DC holds them.
  if (auto* pen = gdi::LookupPen(object->pen)) --pen->selections;
  if (auto* brush = gdi::LookupBrush(object->brush)) --brush->selections;
  if (auto* font = gdi::LookupFont(object->font)) --font->selections;
  DetachBitmap(*object);
  detail::FreeHandle(dc);
  delete object;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DCObject* target = gdi::LookupDC(dc);
  if (target == nullptr) return 0;
  switch (detail::KindOf(object)) {
    case detail::HandleKind::Pen: {
      // Only a change of pen clears this flag; selecting a brush, font or bitmap leaves it alone.
      target->line.current = false;
      return Swap(target->pen, object, gdi::LookupPen);
    }
    case detail::HandleKind::Brush: return Swap(target->brush, object, gdi::LookupBrush);
    case detail::HandleKind::Font: return Swap(target->font, object, gdi::LookupFont);
    // Bitmaps do not go through Swap, since they also carry an owner and change the DC's target
    // and visible area.
    case detail::HandleKind::Bitmap: return SelectBitmap(dc, *target, object);
    // Naming the kinds instead of using a default lets the compiler warn when a new one is not
    // handled.
    case detail::HandleKind::Free:
    case detail::HandleKind::Window:
    case detail::HandleKind::DC:
    case detail::HandleKind::Menu:
    case detail::HandleKind::Cursor:
    case detail::HandleKind::Icon:
    case detail::HandleKind::Accel:
    case detail::HandleKind::Resource:
    case detail::HandleKind::Instance: return 0;
  }
  return 0;
}

BOOL DeleteObject(HGDIOBJ object) {
  // The counts behind the leak checks; DeleteCounted lowers the matching one only when the object
  // is really freed.
  gdi::LiveCounts& live = gdi::Live();
  switch (detail::KindOf(object)) {
    case detail::HandleKind::Pen: return DeleteCounted(object, gdi::LookupPen(object), live.pens);
    case detail::HandleKind::Brush: return DeleteCounted(object, gdi::LookupBrush(object), live.brushes);
    case detail::HandleKind::Font: return DeleteCounted(object, gdi::LookupFont(object), live.fonts);
    case detail::HandleKind::Bitmap: return DeleteCounted(object, gdi::LookupBitmap(object), live.bitmaps);
    case detail::HandleKind::Free:
    case detail::HandleKind::Window:
    case detail::HandleKind::DC:
    case detail::HandleKind::Menu:
    case detail::HandleKind::Cursor:
    case detail::HandleKind::Icon:
    case detail::HandleKind::Accel:
    case detail::HandleKind::Resource:
    case detail::HandleKind::Instance: return FALSE;
  }
  return FALSE;
}

BOOL IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  const RECT r{ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right), ClampCoordinate(bottom)};
  // The first call sets the clip and later ones can only narrow it: {0, 0, 100, 100} followed by
  // {50, 50, 200, 200} leaves {50, 50, 100, 100}. Selecting another bitmap does not reset it.
  if (!object->userClip) {
    object->userClip = detail::Region(r);
  } else {
    object->userClip->intersect(r);
  }
  gdi::UpdateClip(*object);
  return TRUE;
}

BOOL GetClipBox(HDC dc, RECT* out) {
  DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || out == nullptr) return FALSE;
  // One box around the whole clip, which may consist of several rectangles, so not every pixel
  // inside it need be drawable.
  RECT box = object->clip.bounds();
  // The clip is in target coordinates, so the origin is taken off again: {30, 40, 130, 90} with
  // origin (30, 40) is reported as {0, 0, 100, 50}. An empty box is passed on unshifted, still
  // with TRUE.
  if (!detail::IsEmptyRect(box)) {
    box.left -= object->origin.x;
    box.right -= object->origin.x;
    box.top -= object->origin.y;
    box.bottom -= object->origin.y;
  }
  *out = box;
  return TRUE;
}

}  // namespace host

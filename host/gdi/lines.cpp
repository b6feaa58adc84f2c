// The current position, lines from it, and the raster mode they use.
#include "host/gdi.h"
#include "host/gdi/line_walk.h"
#include "host/gdi/objects.h"

namespace host {

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  // The old position goes out before it is overwritten; a null previous just skips this.
  if (previous != nullptr) *previous = object->position;
  object->position = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  const POINT from = object->position;
  // The position moves before the style is looked at, so a null pen or a Nop raster mode still
  // advances it.
  object->position = {x, y};
  const gdi::LineStyle& style = gdi::CurrentLineStyle(*object);
  if (!style.draws) return TRUE;
  // 64-bit origins make the sums below 64-bit too, so a coordinate near INT_MAX cannot overflow
  // when the origin is added.
  const std::int64_t ox = object->origin.x;
  const std::int64_t oy = object->origin.y;
  // With a clip of one rectangle, box is already cut to the target and the clip's region need not
  // be consulted.
  if (style.oneBox) {
    gdi::DrawLineInBox(*object->target, style.box, from.x + ox, from.y + oy, x + ox, y + oy, style.pixel, style.op);
    return TRUE;
  }
  gdi::DrawLine(*object->target, object->clip, from.x + ox, from.y + oy, x + ox, y + oy, style.pixel, style.op);
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  // Unlike LineTo, this neither reads nor moves the current position.
  if (points == nullptr || count < 2) return FALSE;
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return FALSE;
  const gdi::LineStyle& style = gdi::CurrentLineStyle(*object);
  if (!style.draws) return TRUE;
  if (style.oneBox) {
    gdi::DrawPolylineInBox(*object->target, style.box, points, count, object->origin, style.pixel, style.op);
    return TRUE;
  }
  gdi::DrawPolyline(*object->target, object->clip, points, count, object->origin, style.pixel, style.op);
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC dc, POINT* out) {
  const gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || out == nullptr) return FALSE;
  *out = object->position;
  return TRUE;
}

int SetROP2(HDC dc, int mode) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  const auto op = gdi::Rop2FromMode(mode);
  // A mode that Rop2 does not list fails like a bad handle: 0, which is no Rop2 value, with the DC
  // unchanged.
  if (object == nullptr || !op) return 0;
  const int previous = static_cast<int>(object->rop2);
  object->rop2 = *op;
  // The cached style holds a copy of the raster mode; left current, it would keep lines drawing in
  // the old one.
  object->line.current = false;
  return previous;
}

int GetROP2(HDC dc) {
  const gdi::DCObject* object = gdi::LookupDC(dc);
  return object == nullptr ? 0 : static_cast<int>(object->rop2);
}

}  // namespace host

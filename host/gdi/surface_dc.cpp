// DCs on a framebuffer owned by the window system.
#include "host/detail/surface_dc.h"

#include "host/gdi/objects.h"

namespace host::detail {

HDC CreateSurfaceDC(Framebuffer* target, POINT origin, const Region& visible) {
  if (target == nullptr) return 0;
  auto* dc = new gdi::DCObject;
  // Marks a surface DC; the two setters below leave memory DCs alone.
  dc->memory = false;
  dc->target = target;
  dc->origin = origin;
  dc->visible = visible;
  // NewDC takes the object over, computes its clip from the fields just set, and deletes it if no
  // handle is left.
  return gdi::NewDC(dc);
}

void SetSurfaceDCGeometry(HDC dc, POINT origin, const Region& visible) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || object->memory) return;
  object->origin = origin;
  object->visible = visible;
  // The clip depends on both fields, and the user clip moves along with the new origin.
  gdi::UpdateClip(*object);
}

void RetargetSurfaceDC(HDC dc, Framebuffer* target) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr || object->memory) return;
  // A null target is allowed: UpdateClip then empties the clip.
  object->target = target;
  gdi::UpdateClip(*object);
}

Framebuffer* DCTarget(HDC dc, POINT* origin) {
  gdi::DCObject* object = gdi::LookupDC(dc);
  if (object == nullptr) return nullptr;
  if (origin != nullptr) *origin = object->origin;
  return object->target;
}

}  // namespace host::detail

// One table for every handle of the host. Handles are 16-bit indices into
// it; each slot records the kind of object it names, so a handle of the
// wrong kind, or one already freed, is refused. Freed slots are handed out
// again only after every other free slot has been used (round robin), so a
// stale handle stays invalid for as long as possible.
#pragma once

#include <cstdint>

#include "host/types.h"

namespace host::detail {

enum class HandleKind : std::uint8_t {
  Free,
  Window,
  DC,
  Pen,
  Brush,
  Font,
  Bitmap,
  Menu,
  Cursor,
  Icon,
  Accel,
  Resource,
  Instance,
};

// Returns 0 when the table is full.
HANDLE AllocHandle(HandleKind kind, void* object);
// The object of a live handle of that kind, or nullptr.
void* LookupHandle(HANDLE handle, HandleKind kind);
template <typename T>
T* Lookup(HANDLE handle, HandleKind kind) {
  return static_cast<T*>(LookupHandle(handle, kind));
}
HandleKind KindOf(HANDLE handle);  // Free for an unknown handle
void FreeHandle(HANDLE handle);
int CountHandles(HandleKind kind);

}  // namespace host::detail

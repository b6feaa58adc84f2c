// One table for every handle of the host. Handles are 16-bit indices into
// it; each slot records the kind of object it names, so a handle of the
// wrong kind, or one already freed, is refused. Freed slots are handed out
// again only after every other free slot has been used (round robin), so a
// stale handle stays invalid for as long as possible.
#pragma once

#include <array>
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

struct HandleSlot {
  HandleKind kind = HandleKind::Free;
  void* object = nullptr;
};
inline constexpr int HANDLE_SLOTS = 65536;  // every 16-bit handle has its slot
// The slots, here rather than hidden in the table's source so that the
// lookup every drawing call starts with is inline.
inline std::array<HandleSlot, HANDLE_SLOTS> handleSlots{};

// Returns 0 when the table is full.
HANDLE AllocHandle(HandleKind kind, void* object);
// The object of a live handle of that kind, or nullptr.
inline void* LookupHandle(HANDLE handle, HandleKind kind) {
  if (handle == 0) return nullptr;
  const HandleSlot& s = handleSlots[handle];
  return s.kind == kind ? s.object : nullptr;
}
template <typename T>
T* Lookup(HANDLE handle, HandleKind kind) {
  return static_cast<T*>(LookupHandle(handle, kind));
}
HandleKind KindOf(HANDLE handle);  // Free for an unknown handle
void FreeHandle(HANDLE handle);
int CountHandles(HandleKind kind);

}  // namespace host::detail

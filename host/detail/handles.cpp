/*
 * Gives out and takes back slots of the shared handle array and keeps a count of the live handles
 * of each kind, which stays right only while slots are claimed and freed through these functions.
 */
#include "host/detail/handles.h"

#include <array>

namespace host::detail {
namespace {

using Slot = HandleSlot;
constexpr int kSlots = HANDLE_SLOTS;

// The slots themselves are handleSlots, in the header.
struct Table {
  std::array<int, 16> counts{};
  int next = 1;  // 0 is never a handle
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

HANDLE AllocHandle(HandleKind kind, void* object) {
  Table& t = table();
  for (int tried = 0; tried < kSlots - 1; ++tried) {
    int i = t.next;
    // The search wraps from the last slot to 1, never to 0.
    t.next = t.next == kSlots - 1 ? 1 : t.next + 1;
    if (handleSlots[i].kind != HandleKind::Free) continue;
    handleSlots[i] = Slot{kind, object};
    ++t.counts[static_cast<int>(kind)];
    return static_cast<HANDLE>(i);
  }
  return 0;
}

HandleKind KindOf(HANDLE handle) {
  if (handle == 0) return HandleKind::Free;
  return handleSlots[handle].kind;
}

void FreeHandle(HANDLE handle) {
  if (handle == 0) return;
  Table& t = table();
  Slot& s = handleSlots[handle];
  // Freeing a slot that is already free must not lower a count twice.
  if (s.kind == HandleKind::Free) return;
  --t.counts[static_cast<int>(s.kind)];
  s = Slot{};
}

int CountHandles(HandleKind kind) { return table().counts[static_cast<int>(kind)]; }

}  // namespace host::detail

#include "host/detail/handles.h"

#include <array>

namespace host::detail {
namespace {

struct Slot {
  HandleKind kind = HandleKind::Free;
  void* object = nullptr;
};

constexpr int kSlots = 65536;

struct Table {
  std::array<Slot, kSlots> slots{};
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
    t.next = t.next == kSlots - 1 ? 1 : t.next + 1;
    if (t.slots[i].kind != HandleKind::Free) continue;
    t.slots[i] = Slot{kind, object};
    ++t.counts[static_cast<int>(kind)];
    return static_cast<HANDLE>(i);
  }
  return 0;
}

void* LookupHandle(HANDLE handle, HandleKind kind) {
  if (handle == 0) return nullptr;
  const Slot& s = table().slots[handle];
  if (s.kind != kind) return nullptr;
  return s.object;
}

HandleKind KindOf(HANDLE handle) {
  if (handle == 0) return HandleKind::Free;
  return table().slots[handle].kind;
}

void FreeHandle(HANDLE handle) {
  if (handle == 0) return;
  Table& t = table();
  Slot& s = t.slots[handle];
  if (s.kind == HandleKind::Free) return;
  --t.counts[static_cast<int>(s.kind)];
  s = Slot{};
}

int CountHandles(HandleKind kind) { return table().counts[static_cast<int>(kind)]; }

}  // namespace host::detail

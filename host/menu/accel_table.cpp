/*
 * Makes at most one table object per template and finds it again by template when a resource is
 * loaded, or by handle when a key is translated. Both maps sit in one static that is never
 * emptied, so handles and entry pointers stay good.
 */
#include "host/menu/accel_table.h"

#include <cassert>
#include <map>
#include <memory>

#include "host/detail/handles.h"

namespace host::dialog {
namespace {

struct Table {
  std::vector<ACCEL> entries;
};

struct Tables {
  // Keyed by address: two templates with equal entries get two handles.
  std::map<const AcceleratorTemplate*, HACCEL> byTemplate;
  std::map<HACCEL, std::unique_ptr<Table>> objects;
};

Tables& tables() {
  static Tables t;
  return t;
}

bool (*ownProgramTest)(HWND) = nullptr;

}  // namespace

HACCEL AcceleratorTableFor(const AcceleratorTemplate* tmpl) {
  assert(tmpl && "an accelerator table needs its template");
  Tables& t = tables();
  if (auto found = t.byTemplate.find(tmpl); found != t.byTemplate.end()) return found->second;
  auto table = std::make_unique<Table>(Table{tmpl->entries});
  const HACCEL handle = detail::AllocHandle(detail::HandleKind::Accel, table.get());
  // On failure the unique_ptr frees the copy and nothing is recorded, so a later call tries again.
  if (handle == 0) return 0;
  t.objects.emplace(handle, std::move(table));
  t.byTemplate.emplace(tmpl, handle);
  return handle;
}

const std::vector<ACCEL>* AcceleratorEntries(HACCEL table) {
  const Table* t = detail::Lookup<Table>(table, detail::HandleKind::Accel);
  return t ? &t->entries : nullptr;
}

void SetOwnProgramWindows(bool (*isOwnProgram)(HWND topLevel)) { ownProgramTest = isOwnProgram; }

bool IsOwnProgramWindow(HWND topLevel) { return ownProgramTest != nullptr && ownProgramTest(topLevel); }

}  // namespace host::dialog

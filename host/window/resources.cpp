// A program's resources: tables of constant structures registered at
// start and found by name. Every table belongs to the one program instance;
// the newest registration wins when two tables hold the same name.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>

#include "host/detail/handles.h"
#include "host/gdi.h"
#include "host/resources.h"
#include "host/window/state.h"

namespace host::window {
namespace {

// HRSRC and HGLOBAL both name a record: a found resource (one stable
// handle per entry), or a loaded one (freed by FreeResource).
struct ResourceRecord {
  const ResourceEntry* entry = nullptr;
  bool loaded = false;
  int locks = 0;
};

struct Resources {
  HINSTANCE instance = 0;
  std::vector<const std::vector<ResourceEntry>*> tables;  // newest first
  struct Found {
    std::unique_ptr<ResourceRecord> record;
    HRSRC handle = 0;
  };
  // Keyed by the entry's address, so a registered vector must stay alive and must not reallocate
  // while its entries are in use.
  std::map<const ResourceEntry*, Found> found;
  std::map<HANDLE, std::unique_ptr<ResourceRecord>> loaded;
};

Resources& resources() {
  static Resources r;
  return r;
}

HINSTANCE ProgramInstance() {
  Resources& r = resources();
  if (r.instance == 0) {
    // The handle needs an object to point at, and a static's address stays good for the whole run.
    // Should the allocation give 0, the next call tries again.
    static int marker = 0;
    r.instance = detail::AllocHandle(detail::HandleKind::Instance, &marker);
  }
  return r.instance;
}

bool SameName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  // Integer names are compared by value and not read as strings; an integer and a string don't
  // match. Nulls are turned away above, or two of them would count as equal integers.
  if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  }
  // Equal only when both end together: "icon" against "ICONS" stops at '\0' against 'S' and gives
  // false.
  return *a == *b;
}

const ResourceEntry* FindEntry(HINSTANCE instance, const char* name, std::uintptr_t type) {
  if (instance == 0 || instance != resources().instance) return nullptr;
  // Tables run newest first, so the first match is the newest registration; within one table the
  // earliest entry wins.
  for (const auto* table : resources().tables) {
    for (const ResourceEntry& entry : *table) {
      if (entry.type == type && SameName(entry.name, name)) return &entry;
    }
  }
  return nullptr;
}

ResourceRecord* Record(HANDLE h) { return detail::Lookup<ResourceRecord>(h, detail::HandleKind::Resource); }

}  // namespace

void FreeLoadedResources() {
  Resources& r = resources();
  // Only the loaded records go. Those in found keep their handles, so an HRSRC outlasts a stop of
  // the window system.
  for (const auto& [h, record] : r.loaded) detail::FreeHandle(h);
  r.loaded.clear();
}

}  // namespace host::window

namespace host {

using namespace window;

HINSTANCE RegisterResources(const std::vector<ResourceEntry>* entries) {
  HINSTANCE instance = ProgramInstance();
  if (entries == nullptr) return instance;
  auto& tables = resources().tables;
  // Registering a table again moves it to the front instead of listing it twice.
  tables.erase(std::remove(tables.begin(), tables.end(), entries), tables.end());
  tables.insert(tables.begin(), entries);
  return instance;
}

HINSTANCE GetProgramInstance() { return ProgramInstance(); }

HRSRC FindResource(HINSTANCE instance, const char* name, const char* type) {
  const ResourceEntry* entry = FindEntry(instance, name, reinterpret_cast<std::uintptr_t>(type));
  if (entry == nullptr) return 0;
  auto& found = resources().found;
  auto it = found.find(entry);
  if (it != found.end()) return it->second.handle;
  auto record = std::make_unique<ResourceRecord>();
  record->entry = entry;
  HRSRC h = detail::AllocHandle(detail::HandleKind::Resource, record.get());
  if (h == 0) return 0;
  // Moving the unique_ptr leaves the record where it is, so the address given to AllocHandle stays
  // right.
  found[entry] = {std::move(record), h};
  return h;
}

HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource) {
  (void)instance;
  ResourceRecord* found = Record(resource);
  if (found == nullptr || found->loaded) return 0;
  auto record = std::make_unique<ResourceRecord>();
  // Loading one resource twice gives two handles, each with its own lock count and freed on its
  // own.
  record->entry = found->entry;
  record->loaded = true;
  HGLOBAL h = detail::AllocHandle(detail::HandleKind::Resource, record.get());
  if (h == 0) return 0;
  resources().loaded[h] = std::move(record);
  return h;
}

const void* LockResource(HGLOBAL resource) {
  ResourceRecord* r = Record(resource);
  if (r == nullptr || !r->loaded) return nullptr;
  ++r->locks;
  return r->entry->data;
}

BOOL GlobalUnlock(HGLOBAL resource) {
  ResourceRecord* r = Record(resource);
  if (r == nullptr || !r->loaded || r->locks == 0) return FALSE;
  --r->locks;
  // After two locks the first unlock leaves 1 and returns TRUE, the second leaves 0 and returns
  // FALSE; a further one stops above, so the count can't go below 0.
  return r->locks > 0 ? TRUE : FALSE;  // still locked
}

// TRUE when the resource was freed.
BOOL FreeResource(HGLOBAL resource) {
  ResourceRecord* r = Record(resource);
  if (r == nullptr || !r->loaded) return FALSE;
  detail::FreeHandle(resource);
  resources().loaded.erase(resource);
  return TRUE;
}

HBITMAP LoadBitmap(HINSTANCE instance, const char* name) {
  const ResourceEntry* entry = FindEntry(instance, name, RT_BITMAP);
  if (entry == nullptr || entry->data == nullptr) return 0;
  const auto* t = static_cast<const BitmapTemplate*>(entry->data);
  if (t->width <= 0 || t->height <= 0) return 0;
  // The cast widens the product to size_t before multiplying. A 300 by 200 template must hold
  // exactly 60000 pixels, or no bitmap is made.
  if (t->pixels.size() != static_cast<size_t>(t->width) * t->height) return 0;
  return CreateBitmapFromPixels(t->width, t->height, t->pixels.data());
}

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance) {
  (void)instance;
  return proc;
}

void FreeProcInstance(FARPROC proc) { (void)proc; }

}  // namespace host

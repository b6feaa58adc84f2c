// LoadMenu and LoadAccelerators: resources found by name and turned into
// host objects. A menu is the caller's to destroy (or its window's); an
// accelerator table lives as long as the program.
#include "host/detail/menu_data.h"
#include "host/menu/accel_table.h"
#include "host/resources.h"

namespace host {
namespace {

// The resource's own structure, or nullptr; the loaded handle is given back at once,
// since the structure itself is the program's constant data.
const void* Resource(HINSTANCE instance, const char* name, std::uintptr_t type) {
  HRSRC found = FindResource(instance, name, MAKEINTRESOURCE(type));
  if (found == 0) return nullptr;
  HGLOBAL loaded = LoadResource(instance, found);
  const void* data = LockResource(loaded);
  GlobalUnlock(loaded);
  FreeResource(loaded);
  return data;
}

}  // namespace

HMENU LoadMenu(HINSTANCE instance, const char* name) {
  const auto* tmpl = static_cast<const MenuTemplate*>(Resource(instance, name, RT_MENU));
  return tmpl != nullptr ? detail::CreateMenuFromTemplate(*tmpl) : 0;
}

HACCEL LoadAccelerators(HINSTANCE instance, const char* name) {
  const auto* tmpl = static_cast<const AcceleratorTemplate*>(Resource(instance, name, RT_ACCELERATOR));
  return tmpl != nullptr ? dialog::AcceleratorTableFor(tmpl) : 0;
}

}  // namespace host

// Making, filling and destroying menus.
#include "host/detail/handles.h"
#include "host/menu/menu_store.h"
#include "host/user.h"

namespace host::menu {
namespace {

// The flags an item keeps; how it was addressed is not part of it.
constexpr UINT kItemFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK | MF_MENUBREAK | MF_SEPARATOR | MF_HELP;

HMENU NewMenu(bool popup) {
  auto* data = new detail::MenuData{popup, {}};
  HMENU handle = detail::AllocHandle(detail::HandleKind::Menu, data);
  if (handle == 0) delete data;
  return handle;
}

// Whether target is menu or one of the popups under it.
bool Reaches(HMENU menu, HMENU target) {
  if (menu == target) return true;
  const detail::MenuData* data = LookupMenu(menu);
  if (data == nullptr) return false;
  for (const detail::MenuItem& item : data->items) {
    if ((item.flags & MF_POPUP) && Reaches(item.popup, target)) return true;
  }
  return false;
}

}  // namespace

detail::MenuData* LookupMenu(HMENU menu) { return detail::Lookup<detail::MenuData>(menu, detail::HandleKind::Menu); }

detail::MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
  detail::MenuData* data = LookupMenu(menu);
  if (data == nullptr) return nullptr;
  if (flags & MF_BYPOSITION) return item < data->items.size() ? &data->items[item] : nullptr;
  for (detail::MenuItem& entry : data->items) {
    if (entry.flags & MF_POPUP) {
      if (detail::MenuItem* inner = FindItem(entry.popup, item, flags)) return inner;
      continue;
    }
    if (!(entry.flags & MF_SEPARATOR) && entry.id == item) return &entry;
  }
  return nullptr;
}

}  // namespace host::menu

namespace host {

HMENU CreateMenu() { return menu::NewMenu(false); }

HMENU CreatePopupMenu() { return menu::NewMenu(true); }

BOOL DestroyMenu(HMENU handle) {
  detail::MenuData* data = menu::LookupMenu(handle);
  if (data == nullptr) return FALSE;
  detail::FreeHandle(handle);
  for (const detail::MenuItem& item : data->items) {
    if (item.flags & MF_POPUP) DestroyMenu(item.popup);  // a popup shared by two menus goes once
  }
  delete data;
  return TRUE;
}

BOOL AppendMenu(HMENU handle, UINT flags, std::uintptr_t idOrPopup, const char* text) {
  detail::MenuData* data = menu::LookupMenu(handle);
  if (data == nullptr) return FALSE;
  detail::MenuItem item;
  item.flags = flags & menu::kItemFlags;
  if (flags & MF_SEPARATOR) {
    item.flags &= ~MF_POPUP;
    data->items.push_back(item);
    return TRUE;
  }
  item.text = text == nullptr ? "" : text;
  if (flags & MF_POPUP) {
    const HMENU popup = static_cast<HMENU>(idOrPopup);
    // A menu inside itself would make every search endless.
    if (idOrPopup > 0xFFFF || menu::LookupMenu(popup) == nullptr || menu::Reaches(popup, handle)) return FALSE;
    item.popup = popup;
  } else {
    item.id = static_cast<UINT>(idOrPopup);
  }
  data->items.push_back(std::move(item));
  return TRUE;
}

}  // namespace host

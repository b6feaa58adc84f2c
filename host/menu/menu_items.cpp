// Reading and changing the items of a menu.
#include <algorithm>
#include <cstring>

#include "host/menu/menu_store.h"
#include "host/user.h"

namespace host {
namespace {

// What GetMenuState reports for plain items and separators. MF_POPUP is not among them because
// popups are answered before this mask is used.
constexpr UINT kStateFlags =
    MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK | MF_HILITE | MF_SEPARATOR | MF_HELP;

// Copies at most size - 1 bytes without cutting a UTF-8 sequence.
int CopyText(const std::string& text, char* buffer, int size) {
  // The caller must pass a size of at least 1, which leaves room for the terminator. If the cut
  // would fall inside a character, n moves back to its first byte: "aé" is three bytes, so with
  // size 3 n starts at 2, finds a continuation byte there, and only "a" is copied.
  std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  detail::MenuItem* entry = menu::FindItem(menu, item, flags);
  if (entry == nullptr) return MENU_ITEM_NOT_FOUND;
  const DWORD previous = entry->flags & MF_CHECKED;
  // The same flags argument says how the item is addressed and what its new state is; without
  // MF_CHECKED the mark is removed.
  entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const detail::MenuItem* entry = menu::FindItem(menu, item, flags);
  if (entry == nullptr) return MENU_ITEM_NOT_FOUND;
  if (entry->flags & MF_POPUP) {
    // A popup: its flags in the low byte, its item count in the high byte.
    const detail::MenuData* popup = menu::LookupMenu(entry->popup);
    // A handle whose popup has been destroyed counts as 0 items. Five items add 0x500 to the
    // result. Only a lookup by position gets here, since FindItem searches inside popups for an id
    // and never returns the popup entry.
    const UINT count = popup == nullptr ? 0 : static_cast<UINT>(popup->items.size());
    return (count << 8) | (entry->flags & 0xFF);
  }
  return entry->flags & kStateFlags;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  detail::MenuItem* entry = menu::FindItem(menu, item, flags);
  // Not 0, because 0 is the answer for an item that was enabled before.
  if (entry == nullptr) return -1;
  constexpr UINT kEnable = MF_GRAYED | MF_DISABLED;
  const BOOL previous = static_cast<BOOL>(entry->flags & kEnable);
  // Both bits are replaced together, so flags with neither of them enable the item.
  entry->flags = (entry->flags & ~kEnable) | (flags & kEnable);
  return previous;
}

int GetMenuItemCount(HMENU menu) {
  const detail::MenuData* data = menu::LookupMenu(menu);
  return data == nullptr ? -1 : static_cast<int>(data->items.size());
}

UINT GetMenuItemID(HMENU menu, int position) {
  const detail::MenuItem* entry = position < 0 ? nullptr : menu::FindItem(menu, position, MF_BYPOSITION);
  if (entry == nullptr || (entry->flags & MF_POPUP)) return 0xFFFFFFFF;
  return entry->id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  const detail::MenuItem* entry = position < 0 ? nullptr : menu::FindItem(menu, position, MF_BYPOSITION);
  // Destroying a popup by itself leaves its handle in the parent's item, so the handle is looked
  // up again and a dead one gives 0.
  if (entry == nullptr || !(entry->flags & MF_POPUP) || menu::LookupMenu(entry->popup) == nullptr) return 0;
  return entry->popup;
}

int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
  const detail::MenuItem* entry = menu::FindItem(menu, item, flags);
  if (entry == nullptr) return 0;
  // Without a usable buffer the answer is the full length in bytes, not counting the terminator.
  if (buffer == nullptr || size <= 0) return static_cast<int>(entry->text.size());
  return CopyText(entry->text, buffer, size);
}

}  // namespace host

namespace host::detail {

// Null for a handle that is not a live menu. The menu keeps ownership, and DestroyMenu ends the
// pointer's life.
const MenuData* GetMenuData(HMENU menu) { return menu::LookupMenu(menu); }

}  // namespace host::detail

// Lookups shared by the menu functions.
#pragma once

#include "host/detail/menu_data.h"

namespace host::menu {

detail::MenuData* LookupMenu(HMENU menu);

// The item named by a command identifier (searched depth first, popups
// included) or, with MF_BYPOSITION in flags, by its position in menu.
detail::MenuItem* FindItem(HMENU menu, UINT item, UINT flags);

}  // namespace host::menu

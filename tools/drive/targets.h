// What a user can point at now: the visible windows of the screen, topmost
// first (the program's dialogs and picture windows, open modal dialogs,
// message boxes, menus, the help viewer), and the visible parts of each.
#pragma once

#include <vector>

#include "host/types.h"

namespace drive {

std::vector<host::HWND> visibleTopLevelWindows();
// The window itself first, then its visible descendants in tab order,
// depth first.
std::vector<host::HWND> visibleParts(host::HWND window);

}  // namespace drive

// The menu bar of top-level windows, plugged into the window system's
// non-client area (window_hooks.h), and the replay's `menus` command: one
// JSON line for each item of each window's bar and popups, with its screen
// rectangle while it is shown (null otherwise).
#pragma once

#include <iosfwd>

namespace host::dialog {

void InstallMenuBar();
void WriteMenuList(std::ostream& out);
void RegisterMenusReplayCommand();

}  // namespace host::dialog

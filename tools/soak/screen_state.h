// The state of the screen as the soak run compares it: which windows are
// open, and whether the program still takes input.
#pragma once

#include <string>

namespace soak {

// The class and caption of every visible top-level window, sorted.
std::string screenState();
// Only the program's own main dialog and coefficient dialog are open: no
// dialog, message box, menu or help viewer.
bool onlyProgramWindows();
// The main dialog takes input: it exists and is enabled.
bool mainDialogEnabled();

}  // namespace soak

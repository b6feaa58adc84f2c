// The state of the screen as the soak run compares it: which windows are
// open, and whether the program still takes input.
#pragma once

#include <string>

#include "host/testing.h"

namespace soak {

// The class and caption of every visible top-level window, sorted; a
// message box with its text, that of the newest box asked for.
std::string screenState(const host::testing::MessageBoxCall& newestBox = {});
// Only the program's own main dialog and coefficient dialog are open: no
// dialog, message box, menu or help viewer.
bool onlyProgramWindows();
// The main dialog takes input: it exists and is enabled.
bool mainDialogEnabled();
// A window keeps the mouse with no button held and no menu being chosen
// from: every click goes to it, whatever lies under the mouse.
bool strayCapture();

}  // namespace soak

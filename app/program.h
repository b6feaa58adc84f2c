// The program as the host runs it: the static start-up, the start routine
// of the main dialog and the static clean-up.
#pragma once

#include "host/types.h"

// Creates the main dialog with its accelerators and runs the message loop;
// 1 when the main dialog cannot be made, else the loop's exit code.
int vektraStart(host::HINSTANCE instance, host::HINSTANCE previous, const char* commandLine, int showCommand);

// What runs before the start routine (the shared state at its defaults,
// the pens made, the figure list and the window set empty, the placement
// points at the origin) and after it.
void staticInitialise();
void staticCleanUp();

// The host's program: static start-up, the resources, the start routine,
// static clean-up.
int vektraProgram(host::HINSTANCE instance, int showCommand);

// What the program shows at start, measured from the screen's corner: the
// main dialog and, beside it, the coefficient dialog as large as it grows
// (4x4). A real window is zoomed so that all of it fits on the display.
inline constexpr int START_LAYOUT_WIDTH = 790;
inline constexpr int START_LAYOUT_HEIGHT = 584;

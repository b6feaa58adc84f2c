// Accelerator tables as host objects: a handle (of the shared handle
// table) naming a copy of a table's entries. Tables made from a resource
// live until the program ends, as on the host, so loading the same
// resource twice gives the same handle.
#pragma once

#include <vector>

#include "host/resources.h"
#include "host/user.h"

namespace host::dialog {

// The handle of a table made from tmpl; the same handle for the same
// template every time. 0 when the handle table is full.
HACCEL AcceleratorTableFor(const AcceleratorTemplate* tmpl);
// The entries behind a handle, or nullptr for anything but a live table.
const std::vector<ACCEL>* AcceleratorEntries(HACCEL table);

// The help viewer stands for a program of its own on the host the program
// was written for, so the program's tables never see its keys. The help
// layer, above this one, names the test for its window when it registers
// its class; until then no window is one.
void SetOwnProgramWindows(bool (*isOwnProgram)(HWND topLevel));
bool IsOwnProgramWindow(HWND topLevel);

}  // namespace host::dialog

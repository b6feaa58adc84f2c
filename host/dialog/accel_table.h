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

}  // namespace host::dialog

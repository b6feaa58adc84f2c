// The program's resources: dialog templates, the menu, the accelerator
// tables, the bitmaps, the cursors and the icon, all found by name.
#pragma once

#include <vector>

#include "host/resources.h"
#include "host/types.h"

// The table that registerVektraResources hands to the host (static storage).
const std::vector<host::ResourceEntry>& vektraResourceEntries();

// Registers every resource with the host and returns the program's instance
// handle. The start routine calls it once, before the first dialog is made.
// Inline, so that code which only inspects the table does not link the
// window system.
inline host::HINSTANCE registerVektraResources() { return host::RegisterResources(&vektraResourceEntries()); }

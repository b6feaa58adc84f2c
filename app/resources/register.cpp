// Hands the resource table to the host. Kept apart from the table so that
// code which only inspects the resources does not need the window system.
#include "app/resources/resources.h"

host::HINSTANCE registerVektraResources() { return host::RegisterResources(&vektraResourceEntries()); }

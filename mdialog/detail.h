// What the framework's sources share among themselves: the registry's
// slots, the remembered instance, and the resets the tests use.
#pragma once

#include "mdialog/mdialog.h"

namespace mdialog::detail {

void rememberInstance(host::HINSTANCE instance);
int dialogCount();
// The record in a slot of the registry, 0 <= index < dialogCount().
MDialogRecord& dialogAt(int index);

void resetRegistry();
void resetAccelerators();
void resetBackgrounds();

}  // namespace mdialog::detail

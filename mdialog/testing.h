// For tests: forget every registered dialog, accelerator table, background
// and the remembered instance, without calling the window system (the
// backgrounds' bitmaps are deleted).
#pragma once

namespace mdialog::testing {

void reset();

}  // namespace mdialog::testing

// What the three ready-made mapping dialogs share.
#pragma once

#include <cstdint>

#include "core/linear.h"
#include "host/types.h"
#include "mdialog/mdialog.h"

// The check box is clear: b := b * C. Then the cells show b and the image
// window maps with it; a b that is not finite throughout only beeps.
void applyToCells(Matrix& b, host::HWND dialog, int replaceBox);
// A hidden field and its label: the dimension has no z for it.
void hideZField(host::HWND dialog, int field, int label);
// Every way out of these dialogs ends them with 1.
std::int32_t closeDialog(MDialogContext* context);
// A field that holds no number counts as 0.
double fieldOrZero(host::HWND dialog, int id);

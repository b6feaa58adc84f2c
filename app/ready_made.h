// The ready-made mapping dialogs KIERROT ("Kierto"), SIIRTO ("Siirto") and
// VAANTO ("Vääntö"), run modally from the main dialog's menu. Each builds a
// matrix B and either puts it into the coefficient cells as it is (the
// check box checked) or composes it as B * C with the mapping the cells
// hold, so that the mapping already there acts first.
#pragma once

#include <optional>

#include "host/types.h"
#include "mdialog/mdialog.h"

extern const MDialogEntry rotationDialogMap[];
extern const MDialogEntry translationDialogMap[];
extern const MDialogEntry shearDialogMap[];

host::BOOL KDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);
host::BOOL SDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);
host::BOOL VDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// The number in one of these dialogs' fields: at most 9 characters read
// with "%lf", as typed (a comma ends the number); none when the field holds
// no finite number.
std::optional<double> readField(host::HWND dialog, int id);
// A field that holds no number counts as 0.
double fieldOrZero(host::HWND dialog, int id);

// The main dialog LINDLG ("Vizorurarudidu", class cVecClass, menu MENU):
// it makes the toolbar, the coefficient dialog and the picture windows,
// answers the menu, routes the keys of the accelerator table PIKA to the
// window that acts on them, and ends the program.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "mdialog/mdialog.h"

extern const MDialogEntry mainDialogMap[];

host::BOOL MAINDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// The handlers of the map.
std::int32_t initialiseMainDialog(MDialogContext* context);
std::int32_t closeMainDialog(MDialogContext* context);
// What the main dialog's start made and its close gives back: the preview,
// the toolbar's bitmaps, the cursors, the background, the dialogs, the help
// viewer. A second call finds nothing left to give back.
void releaseMainDialog();
std::int32_t openRotationDialog(MDialogContext* context);
std::int32_t openTranslationDialog(MDialogContext* context);
std::int32_t openShearDialog(MDialogContext* context);
std::int32_t switchGrid(MDialogContext* context);
std::int32_t forwardDimension(MDialogContext* context);
std::int32_t chooseColour(MDialogContext* context);
std::int32_t showHelp(MDialogContext* context);
std::int32_t showAbout(MDialogContext* context);

// The help file, found next to the program by the help viewer.
inline constexpr const char* HELP_FILE = "vektra.hlp";
inline constexpr const char* MESSAGE_CAPTION = "Vizorurarudidu";

// The real message box: a modal dialog of the host's own with the caption,
// the text (lines broken at "\n", long ones wrapped), the icon the type
// names and its buttons (message_box_model.h). Its owner is disabled while
// it runs; it answers the id of the button chosen, Esc or its close box
// the box's escape answer. When the program is asked to end while a box
// is open, the box closes with that answer (0 for a Yes/No box).
#pragma once

#include "host/dialog/message_box_model.h"
#include "host/types.h"

namespace host::dialog {

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// Makes host::MessageBox show it (host/detail/services.h).
void InstallMessageBox();

// The icons, 32 pixels square with their top-left corner at (x, y).
inline constexpr int kMessageBoxIconSize = 32;
void PaintMessageBoxIcon(HDC dc, int x, int y, MessageBoxIcon icon);

}  // namespace host::dialog

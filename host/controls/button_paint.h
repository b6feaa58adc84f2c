// How each button looks in a given state (the ODS_* bits of its item
// state): push buttons raised, sunken while pressed, the default one with
// a heavier frame; check boxes and radio buttons as a box or a circle
// beside their text; group boxes as a frame under their title. Owner-drawn
// buttons are drawn by their parent, through WM_DRAWITEM.
#pragma once

#include "host/controls/button_state.h"
#include "host/user.h"

namespace host::dialog {

void PaintButton(HWND button, HDC dc, ButtonKind kind, UINT itemState);
// The WM_DRAWITEM an owner-drawn button sends its parent.
void SendDrawItem(HWND button, HDC dc, const ButtonDraw& draw);

}  // namespace host::dialog

// The BUTTON class: push, default push, check box, radio button, group box
// and owner-drawn buttons, all driven by one ButtonState (button_state.h).
// Each change of state is drawn at once: by the look's painter, or by the
// parent through WM_DRAWITEM for an owner-drawn button; a click reaches the
// parent as WM_COMMAND with BN_CLICKED.
#pragma once

#include "host/types.h"

namespace host::dialog {

inline constexpr const char* kButtonClassName = "BUTTON";
// A click without the mouse, as the dialog's keyboard handling makes one.
inline constexpr UINT kBmClick = 0x00F5;

void RegisterButtonClass();

}  // namespace host::dialog

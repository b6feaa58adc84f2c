// Which command of an accelerator table a keyboard message chooses.
//
// Virtual-key entries (FVIRTKEY) match WM_KEYDOWN and WM_SYSKEYDOWN of their
// key when Shift, Ctrl and Alt are down exactly as the entry's FSHIFT,
// FCONTROL and FALT say. Character entries match the character of WM_CHAR
// exactly, case and all ("X" and "x" differ); one with FALT matches the
// WM_SYSCHAR of Alt+character instead. The first matching entry wins.
#pragma once

#include <optional>
#include <vector>

#include "host/user.h"

namespace host::dialog {

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

std::optional<WORD> MatchAccelerator(const std::vector<ACCEL>& table, UINT message, WPARAM wParam,
                                     KeyModifiers modifiers);

}  // namespace host::dialog

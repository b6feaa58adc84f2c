// What every control of the host does alike: telling its parent, and
// passing the Alt keys on towards the top-level window, whose menu bar and
// system keys they belong to.
#pragma once

#include "host/user.h"

namespace host::dialog {

// WM_COMMAND to the parent: the id in wParam, the control and the code in lParam.
void NotifyParent(HWND control, WORD code);

// WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR of a child go to its parent;
// a top-level window's go to DefWindowProc.
LRESULT PassSystemKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
bool IsSystemKey(UINT message);

}  // namespace host::dialog

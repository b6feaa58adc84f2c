// The few window-system services that code below the window system needs
// (the view's zoom warning, the figure list's beep). They go through this
// table so that the model builds and runs without the window system; the
// window system installs the real message box when it starts.
#pragma once

#include "host/types.h"

namespace host::detail {

struct UserServices {
  int (*messageBox)(HWND owner, const char* text, const char* caption, UINT type) = nullptr;
  void (*beep)(UINT type) = nullptr;
};

// Replaces the services; a null member keeps the current one.
void InstallUserServices(const UserServices& services);

}  // namespace host::detail

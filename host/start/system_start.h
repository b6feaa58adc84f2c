// The dialog layer's part of starting the window system: the system's own
// window classes (BUTTON, EDIT, STATIC, the dialog class, menu popups, the
// help viewer), the menu bar, the real message box and the replay's
// `menus` command. The window system calls it each time it starts (a run
// or a test's screen), after the desktop exists; every start begins with
// no classes and no windows, so everything kept per window is forgotten too.
#pragma once

namespace host::dialog {

void StartDialogSystem();

}  // namespace host::dialog

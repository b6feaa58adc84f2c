// The host's start: the window system on a presenter's screen, and with
// every start of it what the layers above add: the system's own window
// classes (BUTTON, EDIT, STATIC, the dialog class, menu popups, the help
// viewer), the menu bar, the real message box and the replay's `menus`
// command. RunHost and the testing screen start the host here; every start
// begins with no classes and no windows, so everything kept per window is
// forgotten too.
#pragma once

#include <memory>

#include "host/presenter.h"

namespace host {

void StartSystem(std::unique_ptr<Presenter> presenter, int width, int height);

}  // namespace host

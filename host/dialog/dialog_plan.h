// What a dialog template turns into before any window exists: the
// dialog's own window class, style and client size in pixels, and each
// control's class, style, id and rectangle in pixels, in template order
// (which is the Tab order).
#pragma once

#include <string>
#include <vector>

#include "host/resources.h"

namespace host::dialog {

// The class of dialogs that name no private class.
inline constexpr const char* kDialogClassName = "#32770";

struct ControlPlan {
  std::string className;  // upper case: "BUTTON", "EDIT", "STATIC" or a class of the program
  std::string text;
  int id = -1;
  DWORD style = 0;  // with WS_CHILD | WS_VISIBLE added
  RECT rect;        // dialog client coordinates, pixels
};

struct DialogPlan {
  std::string className;
  std::string caption;
  DWORD style = 0;
  POINT position;  // pixels, relative to the owner's client area for a child dialog, else the screen
  SIZE client;     // pixels
  std::vector<ControlPlan> controls;
};

DialogPlan PlanDialog(const DialogTemplate& tmpl);

}  // namespace host::dialog

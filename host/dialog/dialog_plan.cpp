/*
 * Turns a dialog template into plain pixel values without creating a window, filling in defaults
 * for missing strings and walking the controls in template order.
 */
#include "host/dialog/dialog_plan.h"

#include <cctype>

#include "host/dialog/dialog_units.h"
#include "host/messages.h"

namespace host::dialog {
namespace {

// Class names compare without case on the host; keep one spelling.
std::string UpperClassName(const char* name) {
  std::string s = name ? name : CLASS_STATIC;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Edges are converted instead of the size, so controls that touch in units still touch in pixels.
// With x 1 and cx 1 the edges become 2 and 3, a width of 1, although 1 unit alone converts to 2.
RECT PixelRect(int x, int y, int cx, int cy) {
  RECT r{x, y, x + cx, y + cy};
  MapDialogUnits(&r);
  return r;
}

}  // namespace

DialogPlan PlanDialog(const DialogTemplate& tmpl) {
  DialogPlan plan;
  plan.className = tmpl.className ? tmpl.className : kDialogClassName;
  plan.caption = tmpl.caption ? tmpl.caption : "";
  plan.style = tmpl.style;
  plan.position = {DialogUnitsToPixelsX(tmpl.x), DialogUnitsToPixelsY(tmpl.y)};
  plan.client = {DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy)};
  for (const DialogControl& c : tmpl.controls) {
    plan.controls.push_back({UpperClassName(c.className), c.text ? c.text : "", c.id, c.style | WS_CHILD | WS_VISIBLE,
                             PixelRect(c.x, c.y, c.cx, c.cy)});
  }
  return plan;
}

}  // namespace host::dialog

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "windows/picture_window.h"

namespace {

// figureCursors is in the order CUR_KUUTIO, CUR_ELLIPSI, CUR_PARAABELI,
// CUR_SPIRAALI, CUR_KOLMIO, CUR_MOKKI.
int cursorSlot(std::int16_t tool) {
  switch (tool) {
    case CMD_CUBE: return 0;
    case CMD_ELLIPSE: return 1;
    case CMD_PARABOLA: return 2;
    case CMD_Z_SPIRAL:
    case CMD_Y_SPIRAL: return 3;
    case CMD_TRIANGLE: return 4;
    case CMD_COTTAGE: return 5;
  }
  return -1;
}

}  // namespace

host::HCURSOR cursorOfTool(std::int16_t tool) {
  const int slot = cursorSlot(tool);
  if (slot >= 0) return appState().figureCursors[slot];
  if (tool == CMD_FREE_LINE) return host::LoadCursor(0, host::IDC_UPARROW);
  return host::LoadCursor(0, host::IDC_ARROW);
}

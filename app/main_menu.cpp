// The main dialog's menu: the ready-made mappings, the dimension, the
// colour and the grid, help and About.
#include "app/main_dialog.h"
#include "app/ready_made.h"
#include "app/resources/about.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/pens.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

void send(host::HWND target, int command) { host::SendMessage(target, host::WM_COMMAND, command, 0); }

}  // namespace

std::int32_t openRotationDialog(MDialogContext* context) {
  MDialogModal(context->hwnd, "KIERROT", KDLGPROC, 0, nullptr);
  return 0;
}

// A translation of the plane needs the third coordinate of 3x3.
std::int32_t openTranslationDialog(MDialogContext* context) {
  if (appState().currentDimension == 2) {
    host::MessageBox(appState().mainDialog, "Tasossa ei voi siirtää!", MESSAGE_CAPTION, host::MB_OK);
    return 0;
  }
  MDialogModal(context->hwnd, "SIIRTO", SDLGPROC, 0, nullptr);
  return 0;
}

std::int32_t openShearDialog(MDialogContext* context) {
  MDialogModal(context->hwnd, "VAANTO", VDLGPROC, 0, nullptr);
  return 0;
}

// The check mark is the grid switch; the picture windows read it when
// they paint.
std::int32_t switchGrid(MDialogContext* context) {
  const host::HMENU menu = host::GetMenu(context->hwnd);
  const bool shown = host::GetMenuState(menu, CMD_GRID, host::MF_BYCOMMAND) == host::MF_CHECKED;
  host::CheckMenuItem(menu, CMD_GRID, shown ? host::MF_UNCHECKED : host::MF_CHECKED);
  send(windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT), CMD_GRID);
  send(windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT), CMD_GRID);
  return 0;
}

// The coefficient dialog sets the dimension; the toolbar then drops a
// figure type the new dimension cannot show.
std::int32_t forwardDimension(MDialogContext* context) {
  send(appState().coefficientDialog, context->id);
  send(appState().toolbarDialog, context->id);
  return 0;
}

// One check mark among the colours; new figures take its colour.
std::int32_t chooseColour(MDialogContext* context) {
  const host::HMENU menu = host::GetMenu(context->hwnd);
  const std::int16_t previous = ColourIndex(menu);
  host::CheckMenuItem(menu, CMD_FIRST_COLOUR + previous, host::MF_UNCHECKED);
  host::CheckMenuItem(menu, context->id, host::MF_CHECKED);
  send(appState().toolbarDialog, CMD_TOOLBAR_REDRAW);
  return 0;
}

std::int32_t showHelp(MDialogContext* context) { return host::WinHelp(context->hwnd, HELP_FILE, host::HELP_INDEX, 0); }

std::int32_t showAbout(MDialogContext*) {
  host::MessageBox(appState().mainDialog, ABOUT_TEXT, MESSAGE_CAPTION, host::MB_OK);
  return 0;
}

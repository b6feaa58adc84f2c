// The main dialog's message map and its routing handlers.
#include "app/main_dialog.h"

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

// Sends the command synchronously: the target has finished with it before the calling handler
// returns. The target's own answer is dropped and 0 returned in its place.
std::int32_t forward(host::HWND target, int command) {
  host::SendMessage(target, host::WM_COMMAND, command, 0);
  return 0;
}

std::int32_t placeWindows(MDialogContext* context) {
  placeAllPictureWindows(windowSet(), context->hwnd);
  return 0;
}

// WM_ERASEBKGND carries the device context in wParam; the background painted into it is the one
// initialiseMainDialog sets.
std::int32_t eraseBackground(MDialogContext* context) {
  MDialogPaintBackground(context->hwnd, static_cast<host::HDC>(context->wParam));
  return 0;
}

// Enter in the main dialog maps, as "&Kuvaa" does.
std::int32_t enterKey(MDialogContext*) { return forward(appState().toolbarDialog, CMD_MAP); }

// The id passes on unchanged, so one handler serves single commands and whole ranges alike.
std::int32_t toToolbar(MDialogContext* context) { return forward(appState().toolbarDialog, context->id); }

// Used for the arrow keys. The coefficient dialog looks up the focused cell itself and does
// nothing when the focus is outside its cells.
std::int32_t toCoefficients(MDialogContext* context) { return forward(appState().coefficientDialog, context->id); }

// Tab: PIKA takes it before any dialog sees it, so it only ever switches
// between the main dialog and the coefficient dialog.
std::int32_t switchFocus(MDialogContext*) {
  const ApplicationState& state = appState();
  // Only an active main dialog sends the focus to the cells; with any other window active, not
  // just the coefficient dialog, it comes back to the main dialog.
  if (host::GetActiveWindow() == state.mainDialog) {
    host::SetFocus(state.coefficientDialog);
    return 0;
  }
  host::SetFocus(state.mainDialog);
  return 0;
}

}  // namespace

// Each range entry names its first and last command, so the ids between them must stay contiguous
// in command_ids.h. The empty entry has to stay last: the table is handed over without a length.
const MDialogEntry mainDialogMap[] = {
    onMessage(host::WM_INITDIALOG, initialiseMainDialog),
    onMessage(host::WM_SIZE, placeWindows),
    onMessage(host::WM_ERASEBKGND, eraseBackground),
    onMessage(host::WM_CLOSE, closeMainDialog),
    onCommand(host::IDOK, enterKey),
    onCommand(CMD_QUIT, closeMainDialog),
    onCommand(CMD_HELP, showHelp),
    onCommand(CMD_ABOUT, showAbout),
    onCommands(CMD_FIRST_TOOL, CMD_LAST_TOOL, toToolbar),
    onCommand(CMD_MAP, toToolbar),
    onCommand(CMD_SWITCH_FOCUS, switchFocus),
    onCommands(CMD_CELL_DOWN, CMD_CELL_RIGHT, toCoefficients),
    onCommands(CMD_DELETE, CMD_ZOOM_RESET, toToolbar),
    onCommand(CMD_ROTATION_DIALOG, openRotationDialog),
    onCommand(CMD_TRANSLATION_DIALOG, openTranslationDialog),
    onCommand(CMD_SHEAR_DIALOG, openShearDialog),
    onCommand(CMD_GRID, switchGrid),
    onCommands(CMD_DIMENSION_2, CMD_DIMENSION_4, forwardDimension),
    onCommands(CMD_FIRST_COLOUR, CMD_LAST_COLOUR, chooseColour),
    {},
};

host::BOOL MAINDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(mainDialogMap, hwnd, message, wParam, lParam);
}

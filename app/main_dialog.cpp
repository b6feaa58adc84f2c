// The main dialog's message map and its routing handlers.
#include "app/main_dialog.h"

#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

std::int32_t forward(host::HWND target, int command) {
  host::SendMessage(target, host::WM_COMMAND, command, 0);
  return 0;
}

std::int32_t placeWindows(MDialogContext* context) {
  placeAllPictureWindows(windowSet(), context->hwnd);
  return 0;
}

std::int32_t eraseBackground(MDialogContext* context) {
  MDialogPaintBackground(context->hwnd, static_cast<host::HDC>(context->wParam));
  return 0;
}

// Enter in the main dialog maps, as "&Kuvaa" does.
std::int32_t enterKey(MDialogContext*) { return forward(appState().toolbarDialog, CMD_MAP); }

std::int32_t toToolbar(MDialogContext* context) { return forward(appState().toolbarDialog, context->id); }

std::int32_t toCoefficients(MDialogContext* context) { return forward(appState().coefficientDialog, context->id); }

// Tab: PIKA takes it before any dialog sees it, so it only ever switches
// between the main dialog and the coefficient dialog.
std::int32_t switchFocus(MDialogContext*) {
  const ApplicationState& state = appState();
  if (host::GetActiveWindow() == state.mainDialog) {
    host::SetFocus(state.coefficientDialog);
    return 0;
  }
  host::SetFocus(state.mainDialog);
  return 0;
}

}  // namespace

const MDialogEntry mainDialogMap[] = {
    {host::WM_INITDIALOG, MD_ANY, MD_ANY, initialiseMainDialog, 0, 0, 0, 0, nullptr},
    {host::WM_SIZE, MD_ANY, MD_ANY, placeWindows, 0, 0, 0, 0, nullptr},
    {host::WM_ERASEBKGND, MD_ANY, MD_ANY, eraseBackground, 0, 0, 0, 0, nullptr},
    {host::WM_CLOSE, MD_ANY, MD_ANY, closeMainDialog, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, host::IDOK, MD_ANY, enterKey, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_QUIT, MD_ANY, closeMainDialog, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_HELP, MD_ANY, showHelp, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_ABOUT, MD_ANY, showAbout, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, toToolbar, 0, 0, CMD_FIRST_TOOL, CMD_LAST_TOOL, nullptr},
    {host::WM_COMMAND, CMD_MAP, MD_ANY, toToolbar, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_SWITCH_FOCUS, MD_ANY, switchFocus, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, toCoefficients, 0, 0, CMD_CELL_DOWN, CMD_CELL_RIGHT, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, toToolbar, 0, 0, CMD_DELETE, CMD_ZOOM_RESET, nullptr},
    {host::WM_COMMAND, CMD_ROTATION_DIALOG, MD_ANY, openRotationDialog, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_TRANSLATION_DIALOG, MD_ANY, openTranslationDialog, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_SHEAR_DIALOG, MD_ANY, openShearDialog, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, CMD_GRID, MD_ANY, switchGrid, 0, 0, 0, 0, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, forwardDimension, 0, 0, CMD_DIMENSION_2, CMD_DIMENSION_4, nullptr},
    {host::WM_COMMAND, MD_RANGE, MD_ANY, chooseColour, 0, 0, CMD_FIRST_COLOUR, CMD_LAST_COLOUR, nullptr},
    {},
};

host::BOOL MAINDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(mainDialogMap, hwnd, message, wParam, lParam);
}

// The toolbar's message map: the tool and the point mode are kept here,
// everything else goes to the window that carries it out.
#include "app/toolbar.h"

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/factory.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"
#include "windows/preview_screen.h"

namespace {

void send(host::HWND target, int command) { host::SendMessage(target, host::WM_COMMAND, command, 0); }

void redraw(host::HWND toolbar) { host::InvalidateRect(toolbar, nullptr, host::TRUE); }

std::int32_t loadBitmaps(MDialogContext* context) {
  loadToolbarBitmaps(host::GetWindowWord(context->hwnd, host::GWW_HINSTANCE));
  return 0;
}

std::int32_t redrawToolbar(MDialogContext* context) {
  redraw(context->hwnd);
  return 0;
}

std::int32_t quit(MDialogContext*) {
  send(appState().mainDialog, CMD_QUIT);
  return 0;
}

std::int32_t mapFigures(MDialogContext*) {
  send(appState().coefficientDialog, host::IDOK);
  return 0;
}

std::int32_t deleteFigures(MDialogContext*) {
  send(windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT), CMD_DELETE);
  send(windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT), CMD_DELETE);
  return 0;
}

// A kind that takes no three-point placement, or needs more depth than the
// dimension gives, is refused silently.
std::int32_t chooseFigure(MDialogContext* context) {
  ApplicationState& state = appState();
  const int id = context->id;
  if (!toolAllowed(id, state.placementMode, state.currentDimension)) return 0;
  state.currentTool = static_cast<std::int16_t>(id);
  redraw(context->hwnd);
  return 0;
}

// A placement under way is dropped with its rubber band; the next click
// starts anew.
std::int32_t choosePointMode(MDialogContext* context) {
  ApplicationState& state = appState();
  state.placementMode = static_cast<std::int16_t>(context->id - CMD_ONE_POINT + 1);
  const FigureKind* kind = figureKindOf(state.currentTool);
  if (context->id == CMD_THREE_POINTS && kind != nullptr && !kind->threePoints) state.currentTool = CMD_CUBE;
  if (state.previewFigure != nullptr) discardPreview(0);
  state.pointsTaken = 0;
  state.previewActive = 0;
  state.firstPlacementPoint = UNSET_POINT;
  state.secondPlacementPoint = UNSET_POINT;
  redraw(context->hwnd);
  return 0;
}

std::int32_t viewCommand(MDialogContext* context) {
  send(activeWindow(windowSet()), context->id);
  return 0;
}

// The coefficient dialog has set the dimension already.
std::int32_t dimensionChanged(MDialogContext* context) {
  ApplicationState& state = appState();
  const FigureKind* kind = figureKindOf(state.currentTool);
  if (kind != nullptr && context->id - CMD_DIMENSION_2 + 2 < kind->dimension) state.currentTool = CMD_CUBE;
  redraw(context->hwnd);
  return 0;
}

std::int32_t identityMatrix(MDialogContext*) {
  send(appState().coefficientDialog, CMD_IDENTITY);
  return 0;
}

// Whether the calculator starts is not the toolbar's concern.
std::int32_t startCalculator(MDialogContext*) {
  host::WinExec("calc", host::SW_SHOW);
  return 0;
}

}  // namespace

const MDialogEntry toolbarMap[] = {
    onMessage(host::WM_INITDIALOG, loadBitmaps),
    onCommand(CMD_TOOLBAR_REDRAW, redrawToolbar),
    onMessage(host::WM_DRAWITEM, drawToolbarItem),
    onCommand(CMD_QUIT, quit),
    onCommand(CMD_MAP, mapFigures),
    onCommand(CMD_DELETE, deleteFigures),
    onCommands(CMD_FIRST_TOOL, CMD_LAST_TOOL, chooseFigure),
    onCommands(CMD_ONE_POINT, CMD_THREE_POINTS, choosePointMode),
    onCommands(CMD_FIRST_VIEW_COMMAND, CMD_LAST_VIEW_COMMAND, viewCommand),
    onCommands(CMD_DIMENSION_2, CMD_DIMENSION_4, dimensionChanged),
    onCommand(CMD_IDENTITY, identityMatrix),
    onCommand(CMD_CALCULATOR, startCalculator),
    {},
};

host::BOOL TKDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(toolbarMap, hwnd, message, wParam, lParam);
}

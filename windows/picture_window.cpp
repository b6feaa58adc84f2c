/*
 * Carries out the picture windows' commands. Most handlers change the shared figure list or the
 * window's own view and then invalidate the window, leaving the drawing to the next WM_PAINT.
 * Drawing the newest figure is the exception: it goes straight to the device context.
 */
#include "windows/picture_window.h"

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "figures/figure_list.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/projection.h"
#include "view/window_set.h"
#include "windows/placement.h"

namespace {

// Marks the whole client area for erasing and repainting; nothing is drawn before the handler
// returns.
std::int32_t invalidate(const MDialogContext* context) {
  host::InvalidateRect(context->hwnd, nullptr, host::TRUE);
  return 0;
}

// Any command but zooming in or out, the reset included, gives 0.
std::int16_t zoomStep(int command) {
  if (command == CMD_ZOOM_IN) return 2;
  if (command == CMD_ZOOM_OUT) return -2;
  return 0;
}

}  // namespace

// Painting skips figures with mapped == 0 outside the source window, so setting the flag makes
// them appear in the image.
std::int32_t mapFigures(MDialogContext* context) {
  for (cPiirrettava_objekti* f : figureList()) f->mapped = 1;
  return invalidate(context);
}

std::int32_t deleteFigures(MDialogContext* context) {
  figureList().clearFigures();
  return invalidate(context);
}

// May run inside pumpMessages while a picture is being drawn; that painting then sees abortPaint,
// stops before its next figure and invalidates its window.
std::int32_t rotateCommand(MDialogContext* context) {
  ApplicationState& state = appState();
  if (state.currentDimension == 2) {
    host::MessageBox(state.mainDialog, "Kierrot voi tehdä vasta korkeammissa \n ulottuvuuksissa!!!", "Vizorurarudidu",
                     host::MB_OK);
    return 0;
  }
  // A painting in progress would finish a picture that is about to change.
  state.abortPaint = 1;
  rotateViewStep(context->id, context->hwnd);
  return invalidate(context);
}

std::int32_t resetRotation(MDialogContext* context) {
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr) return 0;
  takeViewMatrix(*view);
  return invalidate(context);
}

std::int32_t zoomCommand(MDialogContext* context) {
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr) return 0;
  zoomView(*view, zoomStep(context->id));
  return invalidate(context);
}

// Adds one figure on top of the picture without erasing. The surface must be set before selectPen,
// which works on the view.
std::int32_t drawNewestFigure(MDialogContext* context) {
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr) return 0;
  cPiirrettava_objekti* f = figureList().lastFigure();
  if (f == nullptr) return 0;
  view->surface = context->hdc;
  selectPen(*view, f->pen);
  f->draw(*view);
  restorePen(*view);
  return 0;
}

std::int32_t repaint(MDialogContext* context) { return invalidate(context); }

std::int32_t titleBarClick(MDialogContext* context) {
  markActiveWindow(windowSet(), context->hwnd);
  return MD_NOT_HANDLED;
}

// WM_SIZE and CMD_GRID need only a repaint, since painting refits the view to the client area and
// reads the grid's menu check afresh.
const MDialogEntry pictureWindowMap[] = {
    onCommand(CMD_MAP, mapFigures),
    onCommand(CMD_DELETE, deleteFigures),
    onCommands(CMD_ROTATE_X, CMD_ROTATE_Z_BACK, rotateCommand),
    onCommand(CMD_RESET_ROTATION, resetRotation),
    onCommands(CMD_ZOOM_IN, CMD_ZOOM_RESET, zoomCommand),
    withDC(onCommand(CMD_DRAW_NEWEST, drawNewestFigure)),
    withDC(onMessage(host::WM_PAINT, paintPictureWindow)),
    withDC(onMessage(host::WM_LBUTTONDOWN, mouseDown)),
    withDC(onMessage(host::WM_MOUSEMOVE, mouseMove)),
    onMessage(host::WM_SIZE, repaint),
    onCommand(CMD_REPAINT, repaint),
    onCommand(CMD_GRID, repaint),
    withDC(onMessage(host::WM_NCLBUTTONDOWN, titleBarClick)),
    {},
};

host::LRESULT KUVAWNDPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogWindowProc(pictureWindowMap, hwnd, message, wParam, lParam);
}

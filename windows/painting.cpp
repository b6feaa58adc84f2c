#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/figure.h"
#include "figures/figure_list.h"
#include "figures/pens.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "host/user.h"
#include "mdialog/mdialog.h"
#include "view/axes.h"
#include "view/projection.h"
#include "view/window_set.h"
#include "windows/picture_window.h"
#include "windows/preview_screen.h"

namespace {

bool gridShown(host::HMENU menu) { return host::GetMenuState(menu, CMD_GRID, host::MF_BYCOMMAND) == host::MF_CHECKED; }

void drawAxes(cMuunnettuIkkuna& view, std::int16_t grid) {
  const host::HPEN white = penTable().penAt(PEN_WHITE);
  drawAxis(view, Vector(0, 0, 0, 1), AXIS_NUMBER_X, white, grid);
  drawAxis(view, Vector(0, 0, 0, 1), AXIS_NUMBER_Y, white, grid);
  if (appState().currentDimension > 2) drawAxis(view, Vector(0, 0, 0, 1), AXIS_NUMBER_Z, white, grid);
}

// Axes, then every figure the window shows; between two figures the
// waiting messages are served. False when a stop was asked for.
bool drawPicture(cMuunnettuIkkuna& view, host::HDC dc, host::HMENU menu) {
  view.surface = dc;
  fitToClient(view);
  drawAxes(view, gridShown(menu) ? 1 : 0);
  cOtukset::Pass pass = figureList().pass();
  for (;;) {
    if (pumpMessages()) return false;
    cPiirrettava_objekti* f = pass.next();
    if (f == nullptr) return true;
    // A handler served meanwhile may have drawn in this window through a
    // device context of its own, which is gone now.
    view.surface = dc;
    selectPen(view, f->pen);
    if (view.windowIndex == SOURCE_WINDOW_SLOT || f->mapped != 0) f->draw(view);
    restorePen(view);
  }
}

}  // namespace

std::int32_t paintPictureWindow(MDialogContext* context) {
  ApplicationState& state = appState();
  state.abortPaint = 0;
  const host::HMENU menu = host::GetMenu(state.mainDialog);
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr) return 0;
  const bool source = view->windowIndex == SOURCE_WINDOW_SLOT;
  if (source) beginSourcePainting(context->hwnd, context->hdc);
  const bool complete = drawPicture(*view, context->hdc, menu);
  if (source) endSourcePainting(complete);
  // A stopped painting leaves the picture half drawn; a full one follows.
  if (!complete && host::IsWindow(context->hwnd)) host::InvalidateRect(context->hwnd, nullptr, host::TRUE);
  return 0;
}

std::int16_t pumpMessages() {
  ApplicationState& state = appState();
  if (state.abortPaint) {
    state.abortPaint = 0;
    return 1;
  }
  host::MSG message;
  while (state.abortPaint == 0 && host::PeekMessage(&message, 0, 0, 0, host::PM_REMOVE)) {
    if (message.message == host::WM_QUIT) {
      // The program is ending; the message loop must still see the quit.
      host::PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    // Keys waiting here take the way the message loop gives them: under a
    // quick run of keys a program key would otherwise type into a cell.
    if (MDialogPreTranslate(&message)) continue;
    host::TranslateMessage(&message);
    host::DispatchMessage(&message);
  }
  if (!state.abortPaint) return 0;
  state.abortPaint = 0;
  return 1;
}

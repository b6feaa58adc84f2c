#include <new>
#include <optional>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "figures/factory.h"
#include "figures/pens.h"
#include "figures/shapes.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"
#include "windows/picture_window.h"
#include "windows/placement.h"
#include "windows/preview_screen.h"

namespace {

// The step that serves the click; none for a placement mode that is not
// 1, 2 or 3.
std::optional<PlacementResult> takeClick(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement) {
  const ApplicationState& state = appState();
  if (state.currentTool == CMD_FREE_LINE) return placeLine(position, view, placement, state.pointsTaken);
  switch (state.placementMode) {
    case 1: return placeOnePoint(position, view, placement);
    case 2: return placeTwoPoints(position, view, placement, state.pointsTaken);
    case 3: return placeThreePoints(position, view, placement, state.pointsTaken);
  }
  return std::nullopt;
}

// Back to idle: no preview, no clicks, no points.
void endPlacement(host::HDC dc) {
  ApplicationState& state = appState();
  discardPreview(dc);
  state.pointsTaken = 0;
  state.previewActive = 0;
  state.firstPlacementPoint = UNSET_POINT;
  state.secondPlacementPoint = UNSET_POINT;
}

void startPreview(cSateellinen* figure, host::HDC dc) {
  ApplicationState& state = appState();
  discardPreview(dc);
  state.previewFigure = figure;
  state.previewActive = figure != nullptr ? 1 : 0;
  showPreview(dc);
}

// The unit square at the placement so far; a corner follows the mouse.
cSateellinen* makeBoxPreview(const Matrix& placement) {
  return new (std::nothrow) cKuutio(Vector(), penTable().penAt(PEN_GREEN), placement, 1.0, Vector());
}

// A line from the clicked point at the placement depth.
cSateellinen* makeLinePreview(const Matrix& placement) {
  cSateellinen* line =
      new (std::nothrow) cViiva(Vector(), penTable().penAt(PEN_GREEN), Matrix::identity(), 1.0, Vector());
  if (line != nullptr) line->setFirstPoint(placement.column(3));
  return line;
}

// The last click: the preview goes, the figure is made and drawn at once.
void finishPlacement(const MDialogContext* context, const Matrix& placement) {
  ApplicationState& state = appState();
  state.pointsTaken = 0;
  state.previewActive = 0;
  discardPreview(context->hdc);
  createFigure(state.currentTool, placement);
  host::SendMessage(context->hwnd, host::WM_COMMAND, CMD_DRAW_NEWEST, 0);
}

}  // namespace

std::int32_t mouseDown(MDialogContext* context) {
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr) return 0;
  if (context->hwnd == windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT)) return 0;
  view->surface = context->hdc;
  ApplicationState& state = appState();
  Matrix placement = Matrix::identity();
  std::optional<PlacementResult> result = takeClick(context->lParam, *view, placement);
  if (!result) return 0;
  if (*result == PLACEMENT_OUT_OF_RANGE) {
    // The count ran past the step's clicks (the tool changed in the middle
    // of a placement): that placement ends, and this click starts anew.
    endPlacement(context->hdc);
    placement.setIdentity();
    result = takeClick(context->lParam, *view, placement);
  }
  if (*result == PLACEMENT_COMPLETE) {
    finishPlacement(context, placement);
    return 0;
  }
  if (*result == PLACEMENT_BOX_PREVIEW) startPreview(makeBoxPreview(placement), context->hdc);
  if (*result == PLACEMENT_LINE_PREVIEW) startPreview(makeLinePreview(placement), context->hdc);
  ++state.pointsTaken;
  if (*result == PLACEMENT_LAST_POINT) {
    finishPlacement(context, placement);
    state.firstPlacementPoint = UNSET_POINT;
    state.secondPlacementPoint = UNSET_POINT;
  }
  return 0;
}

std::int32_t mouseMove(MDialogContext* context) {
  cMuunnettuIkkuna* view = findView(windowSet(), context->hwnd);
  if (view == nullptr || context->hwnd == windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT)) {
    host::SetCursor(host::LoadCursor(0, host::IDC_ARROW));
    return 0;
  }
  view->surface = context->hdc;
  ApplicationState& state = appState();
  host::SetCursor(cursorOfTool(state.currentTool));
  if (!state.previewActive) return 0;
  erasePreviewIfShown(context->hdc);
  updatePreview(state, mouseToWorld(*view, context->lParam));
  showPreview(context->hdc);
  return 0;
}

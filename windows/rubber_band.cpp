/*
 * Reshapes the preview figure to follow the point m, through its second point or a whole new
 * matrix.
 */
#include "core/command_ids.h"
#include "figures/figure.h"
#include "windows/placement.h"

void updatePreview(ApplicationState state, const Vector& m) {
  // Previews are always made as cSateellinen (a box or a line).
  auto* preview = static_cast<cSateellinen*>(state.previewFigure);
  if (preview == nullptr) return;
  if (state.placementMode == 2) {
    preview->setSecondPoint(m);
    return;
  }
  if (state.placementMode != 3 && state.currentTool != CMD_FREE_LINE) return;
  // Until the second click is stored there is no three-point frame, so m itself serves as the end
  // point.
  if (state.secondPlacementPoint == UNSET_POINT) {
    preview->setSecondPoint(m);
    return;
  }
  Matrix frame = Matrix::identity();
  threePointFrame(state.firstPlacementPoint, state.secondPlacementPoint, m, frame);
  preview->exchangeMatrix(frame);
}

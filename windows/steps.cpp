#include "core/app_state.h"
#include "host/types.h"
#include "view/projection.h"
#include "windows/placement.h"

namespace {

// The clicked point carried to the placement depth.
void translateTo(Matrix& placement, const Vector& p) { setTranslation(placement, p.x(), p.y(), placementDepth()); }

// The first click of a step of several: the point is kept for the clicks
// to come, and the figure's origin follows it for the preview.
void takeFirstPoint(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement) {
  Vector& first = appState().firstPlacementPoint;
  first = mouseToWorld(view, position);
  translateTo(placement, first);
}

// The second click is kept as it is.
const Vector& takeSecondPoint(host::LPARAM position, const cMuunnettuIkkuna& view) {
  Vector& second = appState().secondPlacementPoint;
  second = mouseToWorld(view, position);
  return second;
}

}  // namespace

Vector mouseToWorld(const cMuunnettuIkkuna& view, host::LPARAM position) {
  const int x = host::GET_X_LPARAM(position);
  const int y = host::GET_Y_LPARAM(position);
  return pixelToWorld(view, Vector(x, y, 0.0, 1.0));
}

PlacementResult placeOnePoint(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement) {
  translateTo(placement, mouseToWorld(view, position));
  return PLACEMENT_COMPLETE;
}

PlacementResult placeTwoPoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                               std::int16_t clickIndex) {
  if (clickIndex == 0) {
    takeFirstPoint(position, view, placement);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 1) {
    twoPointFrame(appState().firstPlacementPoint, takeSecondPoint(position, view), placement, true);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeThreePoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                                 std::int16_t clickIndex) {
  if (clickIndex == 0) {
    takeFirstPoint(position, view, placement);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    takeSecondPoint(position, view);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 2) {
    const ApplicationState& state = appState();
    threePointFrame(state.firstPlacementPoint, state.secondPlacementPoint, mouseToWorld(view, position), placement);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeLine(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                          std::int16_t clickIndex) {
  if (clickIndex == 0) {
    // Only the preview line starts at the depth; the line itself keeps the
    // identity and lies at z = 0.
    takeFirstPoint(position, view, placement);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    takeSecondPoint(position, view);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

#include "core/app_state.h"
#include "host/types.h"
#include "view/projection.h"
#include "windows/placement.h"

namespace {

// The clicked point carried to the placement depth.
void translateTo(Matrix& placement, const Vector& p) { setTranslation(placement, p.x(), p.y(), placementDepth()); }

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
  ApplicationState& state = appState();
  if (clickIndex == 0) {
    state.firstPlacementPoint = mouseToWorld(view, position);
    translateTo(placement, state.firstPlacementPoint);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 1) {
    state.secondPlacementPoint = mouseToWorld(view, position);
    twoPointFrame(state.firstPlacementPoint, state.secondPlacementPoint, placement, true);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeThreePoints(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                                 std::int16_t clickIndex) {
  ApplicationState& state = appState();
  if (clickIndex == 0) {
    state.firstPlacementPoint = mouseToWorld(view, position);
    translateTo(placement, state.firstPlacementPoint);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    state.secondPlacementPoint = mouseToWorld(view, position);
    return PLACEMENT_BOX_PREVIEW;
  }
  if (clickIndex == 2) {
    threePointFrame(state.firstPlacementPoint, state.secondPlacementPoint, mouseToWorld(view, position), placement);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

PlacementResult placeLine(host::LPARAM position, const cMuunnettuIkkuna& view, Matrix& placement,
                          std::int16_t clickIndex) {
  ApplicationState& state = appState();
  if (clickIndex == 0) {
    state.firstPlacementPoint = mouseToWorld(view, position);
    // Only the preview line starts at the depth; the line itself keeps the
    // identity and lies at z = 0.
    translateTo(placement, state.firstPlacementPoint);
    return PLACEMENT_LINE_PREVIEW;
  }
  if (clickIndex == 1) {
    state.secondPlacementPoint = mouseToWorld(view, position);
    return PLACEMENT_LAST_POINT;
  }
  return PLACEMENT_OUT_OF_RANGE;
}

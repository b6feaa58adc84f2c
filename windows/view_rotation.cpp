/*
 * Turns a rotation command into one fixed step about an axis and applies it to the window's view.
 */
#include "core/command_ids.h"
#include "view/window_set.h"
#include "windows/placement.h"

void rotateViewStep(int command, host::HWND window) {
  Matrix r = Matrix::identity();
  if (command >= CMD_ROTATE_X && command <= CMD_ROTATE_Z) {
    // Offset 0, CMD_ROTATE_X itself, gives AXIS_X, so the command ids must follow the axis order.
    setRotation(r, ROTATION_STEP_DEGREES, static_cast<RotationAxis>(command - CMD_ROTATE_X + AXIS_X));
  }
  if (command >= CMD_ROTATE_X_BACK && command <= CMD_ROTATE_Z_BACK) {
    setRotation(r, -ROTATION_STEP_DEGREES, static_cast<RotationAxis>(command - CMD_ROTATE_X_BACK + AXIS_X));
  }
  cMuunnettuIkkuna* view = findView(windowSet(), window);
  if (view == nullptr) return;
  rotateView(*view, r);
}

// VAANTO: the three shears x' = x + kx y, y' = y + ky x, z' = z + kz y in
// one matrix.
#include "app/ready_made.h"
#include "app/ready_made_common.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

// Runs the shear dialog. On opening, hideZ removes the z field up to dimension 3; OK lets
// buildShear turn the fields into a matrix for applyToCells, and every exit goes through
// closeDialog.
std::int32_t hideZ(MDialogContext* context) {
  if (appState().currentDimension <= 3) hideZField(context->hwnd, ID_SHEAR_Z, ID_SHEAR_Z_LABEL);
  return 0;
}

std::int32_t buildShear(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  Matrix b = Matrix::identity();
  // Both shears use the old coordinates: kx = 2 and ky = 1 take (1, 3) to (7, 4).
  b[0][1] = fieldOrZero(dialog, ID_SHEAR_X);
  b[1][0] = fieldOrZero(dialog, ID_SHEAR_Y);
  // A hidden z field is empty and reads as 0, which leaves z unchanged.
  b[2][1] = fieldOrZero(dialog, ID_SHEAR_Z);
  applyToCells(b, dialog, ID_SHEAR_REPLACE);
  return closeDialog(context);
}

}  // namespace

const MDialogEntry shearDialogMap[] = {
    onMessage(host::WM_INITDIALOG, hideZ),
    onCommand(ID_SHEAR_OK, buildShear),
    onCommand(ID_SHEAR_CANCEL, closeDialog),
    onCommand(host::IDCANCEL, closeDialog),
    {},
};

host::BOOL VDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(shearDialogMap, hwnd, message, wParam, lParam);
}

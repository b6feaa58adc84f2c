// KIERROT: rotation about a coordinate axis by an angle in degrees. In the
// plane only the z axis turns anything.
#include "app/ready_made.h"
#include "app/ready_made_common.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

// Runs the rotation dialog. On WM_INITDIALOG presetAxis chooses an axis, so one is checked before
// the user acts. OK leads to buildRotation, which reads the angle and axis, fills a matrix and
// passes it to applyToCells before closing.
std::int32_t presetAxis(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  if (appState().currentDimension == 2) {
    // A plane turns about z alone, so the other two choices are disabled and z is checked.
    host::EnableWindow(host::GetDlgItem(dialog, ID_ROTATION_AXIS_X), host::FALSE);
    host::EnableWindow(host::GetDlgItem(dialog, ID_ROTATION_AXIS_Y), host::FALSE);
    host::CheckRadioButton(dialog, ID_ROTATION_AXIS_X, ID_ROTATION_AXIS_Z, ID_ROTATION_AXIS_Z);
    return 0;
  }
  host::CheckRadioButton(dialog, ID_ROTATION_AXIS_X, ID_ROTATION_AXIS_Z, ID_ROTATION_AXIS_X);
  return 0;
}

RotationAxis checkedAxis(host::HWND dialog) {
  if (host::IsDlgButtonChecked(dialog, ID_ROTATION_AXIS_X) == host::BST_CHECKED) return AXIS_X;
  if (host::IsDlgButtonChecked(dialog, ID_ROTATION_AXIS_Y) == host::BST_CHECKED) return AXIS_Y;
  // Z is the answer left over, also if no button were checked.
  return AXIS_Z;
}

// Without an angle there is nothing to turn: the dialog just closes.
std::int32_t buildRotation(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  const std::optional<double> angle = readField(dialog, ID_ROTATION_ANGLE);
  if (!angle) return closeDialog(context);
  Matrix b = Matrix::identity();
  // Starts from the identity, so the entries setRotation does not write keep a neutral value.
  setRotation(b, *angle, checkedAxis(dialog));
  applyToCells(b, dialog, ID_ROTATION_REPLACE);
  return closeDialog(context);
}

}  // namespace

// The empty entry ends the map, which is passed on without a length. IDCANCEL is what Esc and the
// close box send.
const MDialogEntry rotationDialogMap[] = {
    onMessage(host::WM_INITDIALOG, presetAxis),
    onCommand(ID_ROTATION_OK, buildRotation),
    onCommand(ID_ROTATION_CANCEL, closeDialog),
    onCommand(host::IDCANCEL, closeDialog),
    {},
};

host::BOOL KDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(rotationDialogMap, hwnd, message, wParam, lParam);
}

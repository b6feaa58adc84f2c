#include "app/ready_made.h"

#include <cmath>

#include "app/cell_number.h"
#include "app/coefficients.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

// ---- What the three dialogs share ----

namespace {

// What the fields of these dialogs are read up to.
constexpr int FIELD_TEXT_LIMIT = 9;

bool allFinite(const Matrix& m) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (!std::isfinite(m[row][column])) return false;
    }
  }
  return true;
}

// The check box is clear: b := b * C. Then the cells show b and the image
// window maps with it; a b that is not finite throughout only beeps.
void applyToCells(Matrix& b, host::HWND dialog, int replaceBox) {
  if (host::IsDlgButtonChecked(dialog, replaceBox) != host::BST_CHECKED) composeWithCells(b);
  // Finite factors can still overflow; a cell could not show such a
  // product and read it back, so the mapping there stays.
  if (!allFinite(b)) {
    host::MessageBeep(0);
    return;
  }
  showMatrix(b, appState().coefficientDialog);
}

// A hidden field and its label: the dimension has no z for it.
void hideZField(host::HWND dialog, int field, int label) {
  const host::HWND edit = host::GetDlgItem(dialog, field);
  host::ShowWindow(edit, host::SW_HIDE);
  host::EnableWindow(edit, host::FALSE);
  host::ShowWindow(host::GetDlgItem(dialog, label), host::SW_HIDE);
}

// Every way out of these dialogs ends them with 1.
std::int32_t closeDialog(MDialogContext* context) {
  MDialogClose(context->hwnd, 1);
  return 0;
}

}  // namespace

std::optional<double> readField(host::HWND dialog, int id) {
  char text[FIELD_TEXT_LIMIT + 1] = {};
  host::GetDlgItemText(dialog, id, text, sizeof text);
  return parseFieldText(text);
}

double fieldOrZero(host::HWND dialog, int id) { return readField(dialog, id).value_or(0.0); }

// ---- KIERROT ----
// Rotation about a coordinate axis by an angle in degrees. In the plane only
// the z axis turns anything.

namespace {

std::int32_t presetAxis(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  if (appState().currentDimension == 2) {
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
  return AXIS_Z;
}

// Without an angle there is nothing to turn: the dialog just closes.
std::int32_t buildRotation(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  const std::optional<double> angle = readField(dialog, ID_ROTATION_ANGLE);
  if (!angle) return closeDialog(context);
  Matrix b = Matrix::identity();
  setRotation(b, *angle, checkedAxis(dialog));
  applyToCells(b, dialog, ID_ROTATION_REPLACE);
  return closeDialog(context);
}

}  // namespace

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

// ---- SIIRTO ----
// Translation. In 3x3 the plane of the figures (z = 1) is moved through the
// third column; in 4x4 space is moved through the fourth.

namespace {

std::int32_t hideTranslationZ(MDialogContext* context) {
  if (appState().currentDimension <= 3) hideZField(context->hwnd, ID_TRANSLATION_Z, ID_TRANSLATION_Z_LABEL);
  return 0;
}

std::int32_t buildTranslation(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  const double tx = fieldOrZero(dialog, ID_TRANSLATION_X);
  const double ty = fieldOrZero(dialog, ID_TRANSLATION_Y);
  const double tz = fieldOrZero(dialog, ID_TRANSLATION_Z);
  Matrix b = Matrix::identity();
  if (appState().currentDimension == 3) {
    b[0][2] = tx;
    b[1][2] = ty;
  } else {
    setTranslation(b, tx, ty, tz);
  }
  applyToCells(b, dialog, ID_TRANSLATION_REPLACE);
  return closeDialog(context);
}

}  // namespace

const MDialogEntry translationDialogMap[] = {
    onMessage(host::WM_INITDIALOG, hideTranslationZ),
    onCommand(ID_TRANSLATION_OK, buildTranslation),
    onCommand(ID_TRANSLATION_CANCEL, closeDialog),
    onCommand(host::IDCANCEL, closeDialog),
    {},
};

host::BOOL SDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(translationDialogMap, hwnd, message, wParam, lParam);
}

// ---- VAANTO ----
// The three shears x' = x + kx y, y' = y + ky x, z' = z + kz y in one
// matrix.

namespace {

std::int32_t hideShearZ(MDialogContext* context) {
  if (appState().currentDimension <= 3) hideZField(context->hwnd, ID_SHEAR_Z, ID_SHEAR_Z_LABEL);
  return 0;
}

std::int32_t buildShear(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  Matrix b = Matrix::identity();
  b[0][1] = fieldOrZero(dialog, ID_SHEAR_X);
  b[1][0] = fieldOrZero(dialog, ID_SHEAR_Y);
  b[2][1] = fieldOrZero(dialog, ID_SHEAR_Z);
  applyToCells(b, dialog, ID_SHEAR_REPLACE);
  return closeDialog(context);
}

}  // namespace

const MDialogEntry shearDialogMap[] = {
    onMessage(host::WM_INITDIALOG, hideShearZ),
    onCommand(ID_SHEAR_OK, buildShear),
    onCommand(ID_SHEAR_CANCEL, closeDialog),
    onCommand(host::IDCANCEL, closeDialog),
    {},
};

host::BOOL VDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(shearDialogMap, hwnd, message, wParam, lParam);
}

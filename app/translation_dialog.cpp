// SIIRTO: translation. In 3x3 the plane of the figures (z = 1) is moved
// through the third column; in 4x4 space is moved through the fourth.
#include "app/ready_made.h"
#include "app/ready_made_common.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

namespace {

// Up to dimension 3 there is no z to move along, so the field and its label are hidden before the
// user sees them.
std::int32_t hideZ(MDialogContext* context) {
  if (appState().currentDimension <= 3) hideZField(context->hwnd, ID_TRANSLATION_Z, ID_TRANSLATION_Z_LABEL);
  return 0;
}

std::int32_t buildTranslation(MDialogContext* context) {
  const host::HWND dialog = context->hwnd;
  const double tx = fieldOrZero(dialog, ID_TRANSLATION_X);
  const double ty = fieldOrZero(dialog, ID_TRANSLATION_Y);
  const double tz = fieldOrZero(dialog, ID_TRANSLATION_Z);
  Matrix b = Matrix::identity();
  // A figure's point is (x, y, 1) here, so the third column is added once: with tx = 5 and ty = 2,
  // (1, 1, 1) goes to (6, 3, 1). tz has been read but plays no part.
  if (appState().currentDimension == 3) {
    b[0][2] = tx;
    b[1][2] = ty;
  } else {
    setTranslation(b, tx, ty, tz);
  }
  // applyToCells is given the dialog and its ID_TRANSLATION_REPLACE control, so it has to run
  // before closeDialog.
  applyToCells(b, dialog, ID_TRANSLATION_REPLACE);
  return closeDialog(context);
}

}  // namespace

const MDialogEntry translationDialogMap[] = {
    onMessage(host::WM_INITDIALOG, hideZ),
    onCommand(ID_TRANSLATION_OK, buildTranslation),
    onCommand(ID_TRANSLATION_CANCEL, closeDialog),
    onCommand(host::IDCANCEL, closeDialog),
    {},
};

host::BOOL SDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(translationDialogMap, hwnd, message, wParam, lParam);
}

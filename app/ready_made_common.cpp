#include "app/ready_made_common.h"

#include <cmath>

#include "app/cell_number.h"
#include "app/coefficients.h"
#include "app/ready_made.h"
#include "core/app_state.h"
#include "host/messages.h"
#include "host/user.h"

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

}  // namespace

std::optional<double> readField(host::HWND dialog, int id) {
  char text[FIELD_TEXT_LIMIT + 1] = {};
  host::GetDlgItemText(dialog, id, text, sizeof text);
  return parseFieldText(text);
}

double fieldOrZero(host::HWND dialog, int id) { return readField(dialog, id).value_or(0.0); }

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

void hideZField(host::HWND dialog, int field, int label) {
  const host::HWND edit = host::GetDlgItem(dialog, field);
  host::ShowWindow(edit, host::SW_HIDE);
  host::EnableWindow(edit, host::FALSE);
  host::ShowWindow(host::GetDlgItem(dialog, label), host::SW_HIDE);
}

std::int32_t closeDialog(MDialogContext* context) {
  MDialogClose(context->hwnd, 1);
  return 0;
}

// Moving matrices between the sixteen coefficient cells and the image
// window's view.
#include "app/cell_number.h"
#include "app/coefficients.h"
#include "app/resources/commands.h"
#include "core/app_state.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

// What a cell can hold: at most this many characters are read.
constexpr int CELL_TEXT_LIMIT = 39;
// Rounding leaves tiny remainders (cos 90° is 6.1e-17); shown they would
// read as noise, so they are put in as exact zeros.
constexpr double SNAP_LIMIT = 0.00001;

void setCellText(host::HWND dialog, int id, double value) {
  host::SetDlgItemText(dialog, id, formatNumber(value).c_str());
}

}  // namespace

void mapIntoImage(const Matrix& mapping) {
  const host::HWND image = windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT);
  cMuunnettuIkkuna* view = findView(windowSet(), image);
  if (view != nullptr) setMappingMatrix(*view, mapping);
  host::SendMessage(image, host::WM_COMMAND, CMD_MAP, 0);
}

void showMatrix(Matrix& m, host::HWND dialog) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      double& element = m[row][column];
      if (-SNAP_LIMIT < element && element < SNAP_LIMIT) element = 0.0;
      setCellText(dialog, cellId(row, column), element);
    }
  }
  mapIntoImage(m);
}

void readCell(int id, int row, int column, host::HWND dialog, Matrix& target) {
  char text[CELL_TEXT_LIMIT + 1] = {};
  host::GetDlgItemText(dialog, id, text, sizeof text);
  const std::optional<double> value = parseCellText(text);
  const double identityElement = row == column ? 1.0 : 0.0;
  target[row][column] = value.value_or(identityElement);
  setCellText(dialog, id, target[row][column]);
}

void readCells(Matrix& target, host::HWND dialog) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) readCell(cellId(row, column), row, column, dialog, target);
  }
}

void composeWithCells(Matrix& m) {
  Matrix cells = Matrix::identity();
  readCells(cells, appState().coefficientDialog);
  m *= cells;
}

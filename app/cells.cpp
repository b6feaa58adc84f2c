// Moving matrices between the sixteen coefficient cells and the image
// window's view.
#include <string>

#include "app/cell_number.h"
#include "app/coefficients.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

namespace {

// What a cell takes from the keyboard and the clipboard.
constexpr int CELL_TEXT_LIMIT = 39;
// Rounding leaves tiny remainders (cos 90° is 6.1e-17); shown they would
// read as noise, so they are put in as exact zeros.
constexpr double SNAP_LIMIT = 0.00001;

void setCellText(host::HWND dialog, int id, double value) {
  host::SetDlgItemText(dialog, id, formatNumber(value).c_str());
}

// The whole text: a text set from outside may be longer than the limit,
// and its first characters alone would read as another number.
std::string cellText(host::HWND dialog, int id) {
  const host::HWND cell = host::GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(host::GetWindowTextLength(cell)) + 1, '\0');
  text.resize(static_cast<std::size_t>(host::GetWindowText(cell, text.data(), static_cast<int>(text.size()))));
  return text;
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

void limitCellTexts(host::HWND dialog) {
  for (int id = ID_FIRST_CELL; id <= ID_LAST_CELL; ++id) {
    host::SendDlgItemMessage(dialog, id, host::EM_LIMITTEXT, CELL_TEXT_LIMIT, 0);
  }
}

void readCell(int id, int row, int column, host::HWND dialog, Matrix& target) {
  const std::optional<double> value = parseCellText(cellText(dialog, id).c_str());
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

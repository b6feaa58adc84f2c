#include "app/coefficients.h"

#include <string>

#include "app/cell_number.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"
#include "view/window_set.h"

// ---- The cells ----
// Moving matrices between the sixteen cells and the image window's view.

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

// ---- The dialog ----
// Its OK maps with the cells, "I-mat" writes the identity, the arrow keys
// (forwarded by the main dialog) move between the cells and the dimension
// commands show the block in use.

namespace {

// The dialog's client holds one block of cells; this much more is its
// margin and frame.
constexpr int CELL_WIDTH_MARGIN = 10;
constexpr int CELL_HEIGHT_MARGIN = 5;
constexpr int FRAME_HEIGHT = 30;
// Until the main dialog lays it out, the dialog is this small.
constexpr int START_SIZE = 30;
// How far in from the screen's edge the dialog goes when the main dialog
// reaches past the screen.
constexpr int SCREEN_EDGE_ROOM = 100;

void showCell(host::HWND dialog, int id, bool shown) {
  const host::HWND cell = host::GetDlgItem(dialog, id);
  host::ShowWindow(cell, shown ? host::SW_SHOW : host::SW_HIDE);
  host::EnableWindow(cell, shown ? host::TRUE : host::FALSE);
}

// Only the cells outside the 2x2 block ever change; hidden cells keep
// their text.
void showBlock(host::HWND dialog, int dimension) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (cellShown(row, column, 2)) continue;
      showCell(dialog, cellId(row, column), cellShown(row, column, dimension));
    }
  }
}

// The neighbour on the full 4x4 grid, whatever the dimension: rows and
// columns wrap around, Left and Right run on into the next row.
int neighbourCell(int command, int cell) {
  switch (command) {
    case CMD_CELL_DOWN: return cell >= cellId(3, 0) ? cell - 12 : cell + 4;
    case CMD_CELL_UP: return cell <= cellId(0, 3) ? cell + 12 : cell - 4;
    case CMD_CELL_LEFT: return cell == ID_FIRST_CELL ? ID_LAST_CELL : cell - 1;
    case CMD_CELL_RIGHT: return cell == ID_LAST_CELL ? ID_FIRST_CELL : cell + 1;
  }
  return cell;
}

bool isCell(int id) { return id >= ID_FIRST_CELL && id <= ID_LAST_CELL; }

std::int32_t initialPlacement(MDialogContext* context) {
  const int screenWidth = host::GetSystemMetrics(host::SM_CXSCREEN);
  host::RECT main;
  host::GetWindowRect(appState().mainDialog, &main);
  int x = main.right;
  if (x > screenWidth) x = screenWidth - SCREEN_EDGE_ROOM;
  host::MoveWindow(context->hwnd, x, main.top, START_SIZE, START_SIZE, host::TRUE);
  limitCellTexts(context->hwnd);
  showBlock(context->hwnd, 2);
  return 0;
}

std::int32_t mapWithCells(MDialogContext* context) {
  // No snapping on this path: the cells are used as they read.
  Matrix mapping = Matrix::identity();
  readCells(mapping, context->hwnd);
  mapIntoImage(mapping);
  return 0;
}

std::int32_t identityIntoCells(MDialogContext* context) {
  Matrix identity = Matrix::identity();
  showMatrix(identity, context->hwnd);
  host::SetFocus(context->hwnd);
  return 0;
}

// A focus outside the cells (the toolbar's depth field, the main dialog)
// has no neighbour here; it stays where it is.
std::int32_t moveBetweenCells(MDialogContext* context) {
  const int focused = host::GetDlgCtrlID(host::GetFocus());
  if (!isCell(focused) || host::GetParent(host::GetFocus()) != context->hwnd) return 0;
  const int target = neighbourCell(context->id, focused);
  host::SetFocus(host::GetDlgItem(context->hwnd, target));
  host::SendDlgItemMessage(context->hwnd, target, host::EM_SETSEL, 0, -1);
  return 0;
}

std::int32_t changeDimension(MDialogContext* context) {
  host::RECT frame;
  host::GetWindowRect(context->hwnd, &frame);
  const std::int16_t dimension = static_cast<std::int16_t>(context->id - CMD_DIMENSION_2 + 2);
  ApplicationState& state = appState();
  state.currentDimension = dimension;
  showBlock(context->hwnd, dimension);
  host::MoveWindow(context->hwnd, frame.left, frame.top, (state.cellRect.right + CELL_WIDTH_MARGIN) * dimension,
                   (state.cellRect.bottom + CELL_HEIGHT_MARGIN) * dimension + FRAME_HEIGHT, host::TRUE);
  host::SendMessage(windowOfIndex(windowSet(), SOURCE_WINDOW_SLOT), host::WM_COMMAND, CMD_REPAINT, 0);
  host::SendMessage(windowOfIndex(windowSet(), IMAGE_WINDOW_SLOT), host::WM_COMMAND, CMD_REPAINT, 0);
  return 0;
}

}  // namespace

const MDialogEntry coefficientDialogMap[] = {
    onMessage(host::WM_INITDIALOG, initialPlacement),
    onCommand(host::IDOK, mapWithCells),
    onCommand(CMD_IDENTITY, identityIntoCells),
    onCommands(CMD_CELL_DOWN, CMD_CELL_RIGHT, moveBetweenCells),
    onCommands(CMD_DIMENSION_2, CMD_DIMENSION_4, changeDimension),
    {},
};

host::BOOL OURDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam) {
  return MDialogDialogProc(coefficientDialogMap, hwnd, message, wParam, lParam);
}

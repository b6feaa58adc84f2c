// The coefficient dialog MATDLG ("KERTOIMET"): sixteen edit cells that are
// the only store of the mapping matrix. The upper-left block of the current
// dimension is shown; every read takes all sixteen cells.
#pragma once

#include <cstdint>

#include "core/linear.h"
#include "host/types.h"
#include "mdialog/mdialog.h"

extern const MDialogEntry coefficientDialogMap[];

host::BOOL OURDLGPROC(host::HWND hwnd, host::UINT message, host::WPARAM wParam, host::LPARAM lParam);

// Elements closer to 0 than 0.00001 become 0 in m itself; the cells then
// show m, it becomes the image window's mapping and the image is redrawn.
void showMatrix(Matrix& m, host::HWND dialog);
// Element (row, column) of target from the cell's text, and the cell is
// rewritten to show the value used: a cell that holds no finite number
// yields the identity's element.
void readCell(int cellId, int row, int column, host::HWND dialog, Matrix& target);
void readCells(Matrix& target, host::HWND dialog);
// Typing and pasting into a cell stop at its text limit, with a beep.
void limitCellTexts(host::HWND dialog);
// m := m * C, C read from the cells of the coefficient dialog: the mapping
// in the cells acts first.
void composeWithCells(Matrix& m);
// The image window takes the mapping and is sent the map command, which
// marks every figure mapped and repaints it.
void mapIntoImage(const Matrix& mapping);

// Whether the cell of the given row and column is shown in a dimension.
constexpr bool cellShown(int row, int column, int dimension) { return row < dimension && column < dimension; }

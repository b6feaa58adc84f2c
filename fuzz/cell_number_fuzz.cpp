// The numbers people type into the coefficient cells, the depth field and
// the ready-made dialogs' fields, read the way the program reads them: the
// input is a field's text (up to its first NUL), put into a real edit
// control, once set as a whole and once typed (where the cells' text limit
// cuts it), and read back through the program's own reading functions.
//
// What must hold: a reading is finite or none; a cell and the depth field
// read their whole text, and alike; what a cell shows afterwards reads
// again as the same number; a field that is no number shows a number
// after; typing stops at the cells' limit; the ready-made dialogs' fields
// read a whole-code-point prefix up to their limit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/cell_number.h"
#include "app/coefficients.h"
#include "app/ready_made.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/linear.h"
#include "host/messages.h"
#include "host/testing.h"
#include "host/testing_screen.h"
#include "host/user.h"
#include "windows/placement.h"

namespace {

// What a cell takes from the keyboard; what the ready-made dialogs' fields
// are read up to.
constexpr std::size_t CELL_LIMIT = 39;
constexpr int FIELD_LIMIT = 9;
constexpr int FIELD_ID = 1;
// A UTF-8 code point has at most four bytes, so a cut at a code point
// boundary loses at most three.
constexpr std::size_t LONGEST_CODE_POINT = 4;

struct Windows {
  host::HWND cells = 0;
  host::HWND toolbar = 0;
  host::HWND fields = 0;
};

void check(bool ok, const char* what, const std::string& text) {
  if (ok) return;
  std::fprintf(stderr, "cell_number_fuzz: %s for the text \"%s\"\n", what, text.c_str());
  std::abort();
}

host::HWND edit(host::HWND parent, int id) {
  return host::CreateWindowEx(0, "EDIT", "", host::WS_CHILD | host::ES_AUTOHSCROLL | host::WS_BORDER, 0, 0, 80, 20,
                              parent, static_cast<host::HMENU>(id), 0, nullptr);
}

host::HWND holder() {
  return host::CreateWindowEx(0, "VektraFuzzHolder", "", host::WS_POPUP, 0, 0, 100, 100, 0, 0, 0, nullptr);
}

// The cells' dialog, the toolbar with its depth field and a ready-made
// dialog's field, once for the whole run: hidden, so nothing is painted.
Windows& windows() {
  static Windows w = [] {
    host::testing::StartHeadlessScreen(160, 120);
    host::WNDCLASS wc;
    wc.lpfnWndProc = host::DefWindowProc;
    wc.lpszClassName = "VektraFuzzHolder";
    host::RegisterClass(&wc);
    Windows made{holder(), holder(), holder()};
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) edit(made.cells, cellId(row, column));
    }
    limitCellTexts(made.cells);
    edit(made.toolbar, ID_Z_COORDINATE);
    edit(made.fields, FIELD_ID);
    appState().toolbarDialog = made.toolbar;
    return made;
  }();
  return w;
}

std::string heldText(host::HWND dialog, int id) {
  const host::HWND field = host::GetDlgItem(dialog, id);
  std::string text(static_cast<std::size_t>(host::GetWindowTextLength(field)) + 1, '\0');
  text.resize(static_cast<std::size_t>(host::GetWindowText(field, text.data(), static_cast<int>(text.size()))));
  return text;
}

void setText(const std::string& text, host::HWND dialog, int id) {
  host::SetDlgItemText(dialog, id, text.c_str());
  check(heldText(dialog, id) == text, "a field does not hold the text set", text);
}

// As the user types or pastes it into an empty field.
void typeText(const std::string& text, host::HWND dialog, int id) {
  host::SetDlgItemText(dialog, id, "");
  host::SendDlgItemMessage(dialog, id, host::EM_REPLACESEL, 0, reinterpret_cast<host::LPARAM>(text.c_str()));
}

void checkParsers(const std::string& text) {
  const std::optional<double> cell = parseCellText(text.c_str());
  check(!cell || std::isfinite(*cell), "a cell reads as no finite number", text);
  const std::optional<double> field = parseFieldText(text.c_str());
  check(!field || std::isfinite(*field), "a field reads as no finite number", text);
  if (!cell) return;
  // The cell then shows the value in six digits; that text reads again as
  // a value shown the same way, off by the rounding to six digits and, for
  // subnormal values, the coarse spacing of the doubles down there.
  const std::string shown = formatNumber(*cell);
  const std::optional<double> again = parseCellText(shown.c_str());
  check(again && formatNumber(*again) == shown, "a shown value does not read back", text);
  check(std::fabs(*again - *cell) <= 5.0001e-6 * std::fabs(*cell) + 1e-323, "a shown value reads back far off", text);
}

// The cell holds its text already; it reads as its whole text says.
void readHeldCell(const std::string& text, int index) {
  const Windows& w = windows();
  const int row = index / 4;
  const int column = index % 4;
  const int id = cellId(row, column);
  const std::string held = heldText(w.cells, id);
  const double identity = row == column ? 1.0 : 0.0;
  const double expected = parseCellText(held.c_str()).value_or(identity);
  Matrix m = Matrix::identity();
  readCell(id, row, column, w.cells, m);
  check(m(row, column) == expected, "a cell reads another number than its text", text);
  const std::string shown = heldText(w.cells, id);
  check(shown == formatNumber(m(row, column)), "a cell does not show what was read", text);
  readCell(id, row, column, w.cells, m);
  check(heldText(w.cells, id) == shown, "a cell read twice changes", text);
}

void checkCell(const std::string& text, int index) {
  const Windows& w = windows();
  const int id = cellId(index / 4, index % 4);
  setText(text, w.cells, id);
  readHeldCell(text, index);
  typeText(text, w.cells, id);
  const std::string typed = heldText(w.cells, id);
  check(host::testing::CountCodePoints(typed) <= CELL_LIMIT, "typing goes past the cell's limit", text);
  readHeldCell(text, index);
}

void checkDepth(const std::string& text) {
  const Windows& w = windows();
  setText(text, w.toolbar, ID_Z_COORDINATE);
  const std::optional<double> expected = parseCellText(text.c_str());
  const double depth = readZCoordinate();
  check(std::isfinite(depth), "the depth is not finite", text);
  check(depth == expected.value_or(0.0), "the depth field reads unlike a cell", text);
  const std::string after = heldText(w.toolbar, ID_Z_COORDINATE);
  check(after == (expected ? text : "0"), "the depth field shows the wrong text", text);
}

void checkField(const std::string& text) {
  const Windows& w = windows();
  setText(text, w.fields, FIELD_ID);
  std::string seen(FIELD_LIMIT + 1, '\0');
  host::GetDlgItemText(w.fields, FIELD_ID, seen.data(), FIELD_LIMIT + 1);
  seen.resize(seen.find('\0'));
  const std::size_t whole = std::min(text.size(), static_cast<std::size_t>(FIELD_LIMIT));
  check(text.compare(0, seen.size(), seen) == 0 && seen.size() <= whole && seen.size() + LONGEST_CODE_POINT > whole,
        "a field is cut in the wrong place", text);
  const double value = fieldOrZero(w.fields, FIELD_ID);
  check(value == parseFieldText(seen.c_str()).value_or(0.0), "a field reads another number than its text", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  windows();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As a C string: a field holds nothing after a NUL.
  const std::string text = std::string(reinterpret_cast<const char*>(data), size).c_str();
  checkParsers(text);
  checkCell(text, static_cast<int>(size % 16));
  checkDepth(text);
  checkField(text);
  return 0;
}

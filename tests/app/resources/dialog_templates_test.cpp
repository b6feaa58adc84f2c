/*
 * Holds the program's dialog templates against expected values written out here: the frame of each
 * dialog, a sample of its controls, the number of controls and the layout of the coefficient grid.
 * Each test fetches its template by name through dialog(), and the two parameterised suites then
 * compare it field by field with one Frame or one Row. The rows name only some controls, so the
 * exact counts are what catches a control added or dropped elsewhere in a dialog. The tests only
 * read the templates and share no other state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "resource_lookup.h"

using namespace host;

namespace {

// A missing template is recorded as a failure under its name, and an empty one is returned so that
// the caller can go on comparing without a null check. ASSERT_NE would not compile here, because
// it returns without a value. The empty template is static since the reference handed out must
// outlive the call.
const DialogTemplate& dialog(const char* name) {
  const auto* t = findResource<DialogTemplate>(RT_DIALOG, name);
  EXPECT_NE(t, nullptr) << name;
  static const DialogTemplate empty;
  return t ? *t : empty;
}

// Expected frame of one dialog. The name serves both as the lookup key and as the end of the
// test's name; a null menu or className means the template must have none.
struct Frame {
  const char* name;
  const char* caption;  // nullptr: none
  int x, y, cx, cy;
  DWORD style;
  const char* menu;
  const char* className;
};

// LINDLG, SIIRTO and VAANTO use this as it stands and KIERROT adds the minimize and maximize
// boxes. MATDLG spells out its own style because it has no WS_SYSMENU, so a change here does not
// reach it.
constexpr DWORD kMainStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;

// By name: the default print of the bytes holds addresses, which would make
// the discovered test names differ from run to run.
void PrintTo(const Frame& f, std::ostream* out) { *out << f.name; }

class DialogFrame : public ::testing::TestWithParam<Frame> {};

TEST_P(DialogFrame, MatchesItsTable) {
  const Frame& f = GetParam();
  const DialogTemplate& t = dialog(f.name);
  // Null and an empty string are different results: a dialog expected to have no caption fails if
  // the template holds "".
  if (f.caption == nullptr) {
    EXPECT_EQ(t.caption, nullptr);
  } else {
    ASSERT_NE(t.caption, nullptr);
    EXPECT_STREQ(t.caption, f.caption);
  }
  EXPECT_EQ(t.x, f.x);
  EXPECT_EQ(t.y, f.y);
  EXPECT_EQ(t.cx, f.cx);
  EXPECT_EQ(t.cy, f.cy);
  EXPECT_EQ(t.style, f.style);
  // Size and face are the same for all six dialogs, so they are fixed here and not part of Frame.
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_STREQ(t.faceName, "MS Sans Serif");
  // Comparing presence first makes an unexpected menu fail too; the names are compared only where
  // one is expected. The class name below is treated the same way.
  EXPECT_EQ(t.menuName == nullptr, f.menu == nullptr);
  if (f.menu) {
    EXPECT_STREQ(t.menuName, f.menu);
  }
  EXPECT_EQ(t.className == nullptr, f.className == nullptr);
  if (f.className) {
    EXPECT_STREQ(t.className, f.className);
  }
}

// The lambda turns the dialog's name into the test's suffix, as in
// Templates/DialogFrame.MatchesItsTable/LINDLG. Such suffixes must be unique within the suite and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Templates, DialogFrame,
    ::testing::Values(Frame{"LINDLG", "Vizorurarudidu", 10, 30, 400, 300, kMainStyle, "MENU", "cVecClass"},
                      Frame{"TYOKALUT", nullptr, 5, 20, 394, 48, WS_CHILD | WS_VISIBLE | DS_SETFONT, nullptr, nullptr},
                      Frame{"MATDLG", "KERTOIMET", 181, -221, 96, 41,
                            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME | DS_SETFONT, nullptr, nullptr},
                      Frame{"KIERROT", "Kierto", 5, 18, 161, 110, kMainStyle | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, nullptr,
                            nullptr},
                      Frame{"SIIRTO", "Siirto", 6, 15, 167, 119, kMainStyle, nullptr, nullptr},
                      Frame{"VAANTO", "Vääntö", 6, 15, 167, 119, kMainStyle, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<Frame>& info) { return std::string(info.param.name); });

TEST(DialogTemplates, MainDialogHasNoControls) { EXPECT_TRUE(dialog("LINDLG").controls.empty()); }

struct Row {
  const char* dialog;
  int id;
  const char* text;  // also names a control whose id is -1
  const char* className;
  int x, y, cx, cy;
  // Compared as a whole, so a row must give every bit the template's control holds, not just the
  // interesting ones.
  DWORD style;
};

// Labels can share the id -1, so those are told apart by their text, while any other id is enough
// on its own. The first match wins and null means no match. The result points into t and is valid
// only as long as t is.
const DialogControl* findControl(const DialogTemplate& t, const Row& row) {
  for (const DialogControl& c : t.controls) {
    if (c.id == row.id && (row.id != -1 || std::strcmp(c.text, row.text) == 0)) return &c;
  }
  return nullptr;
}

void PrintTo(const Row& r, std::ostream* out) { *out << r.dialog << " " << r.id << " " << r.text; }

class DialogControlRow : public ::testing::TestWithParam<Row> {};

TEST_P(DialogControlRow, MatchesItsTable) {
  const Row& row = GetParam();
  const DialogControl* c = findControl(dialog(row.dialog), row);
  // Stops before the pointer is used. For a control with id -1 a changed text ends here as "not
  // found", since the text was its key; for other ids it shows up in the text comparison below.
  ASSERT_NE(c, nullptr) << row.dialog << " " << row.id << " " << row.text;
  EXPECT_STREQ(c->text, row.text);
  EXPECT_STREQ(c->className, row.className);
  EXPECT_EQ(c->x, row.x);
  EXPECT_EQ(c->y, row.y);
  EXPECT_EQ(c->cx, row.cx);
  EXPECT_EQ(c->cy, row.cy);
  EXPECT_EQ(c->style, row.style);
}

// Style sets shared by the rows below. The owner-drawn buttons have no WS_TABSTOP, unlike the push
// buttons and check boxes.
constexpr DWORD kOwner = BS_OWNERDRAW;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefault = BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
constexpr DWORD kAxisEdit = ES_LEFT | WS_BORDER | WS_TABSTOP;

INSTANTIATE_TEST_SUITE_P(
    Rows, DialogControlRow,
    ::testing::Values(
        // The toolbar: first and last of a row, the wide buttons, the "Ö" text, the edit and its label.
        Row{"TYOKALUT", 131, "K&uutio", CLASS_BUTTON, 1, 0, 23, 23, kOwner},
        Row{"TYOKALUT", 137, "M&Ökki", CLASS_BUTTON, 139, 0, 23, 23, kOwner},
        Row{"TYOKALUT", 142, "&Kuvaa", CLASS_BUTTON, 270, 0, 32, 23, kDefault},
        Row{"TYOKALUT", 143, "&Lopeta", CLASS_BUTTON, 330, 0, 32, 23, kPush},
        Row{"TYOKALUT", 144, "Po&ista", CLASS_BUTTON, 1, 24, 23, 23, kPush},
        Row{"TYOKALUT", 153, "&-", CLASS_BUTTON, 139, 24, 23, 23, kOwner},
        Row{"TYOKALUT", 157, "1", CLASS_EDIT, 238, 35, 25, 11, ES_RIGHT | WS_BORDER | WS_TABSTOP},
        Row{"TYOKALUT", -1, "z-koord:", CLASS_STATIC, 238, 23, 25, 11, SS_CENTER | WS_GROUP},
        Row{"TYOKALUT", 158, "", CLASS_BUTTON, 272, 24, 23, 23, kOwner},
        // The coefficient cells: corners of the grid.
        Row{"MATDLG", 401, "", CLASS_EDIT, 5, 5, 20, 11, ES_AUTOHSCROLL | WS_BORDER},
        Row{"MATDLG", 416, "", CLASS_EDIT, 71, 41, 20, 11, ES_AUTOHSCROLL | WS_BORDER},
        // Rotation.
        Row{"KIERROT", 452, "&X-akseli", CLASS_BUTTON, 92, 5, 60, 12, BS_AUTORADIOBUTTON | WS_TABSTOP},
        Row{"KIERROT", 454, "&Z-akseli", CLASS_BUTTON, 92, 64, 60, 12, BS_AUTORADIOBUTTON | WS_TABSTOP},
        Row{"KIERROT", -1, "&Kiertokulma:", CLASS_STATIC, 16, 13, 50, 10, kLabel},
        Row{"KIERROT", 451, "", CLASS_EDIT, 16, 28, 30, 13, ES_RIGHT | WS_BORDER | WS_TABSTOP},
        Row{"KIERROT", 450, "&Matriisiin sijoitus", CLASS_BUTTON, 17, 59, 66, 21, kCheck},
        Row{"KIERROT", 455, "&OK", CLASS_BUTTON, 33, 82, 38, 19, kDefault},
        Row{"KIERROT", 456, "&Peruuta", CLASS_BUTTON, 91, 82, 38, 19, kPush},
        // Translation and shear: the same layout under different numbers and check box texts.
        Row{"SIIRTO", -1, "&y-akseli", CLASS_STATIC, 51, 45, 61, 13, kLabel},
        Row{"SIIRTO", 461, "", CLASS_EDIT, 16, 62, 30, 13, kAxisEdit},
        Row{"SIIRTO", 465, "&z-akseli", CLASS_STATIC, 51, 62, 61, 13, kLabel},
        Row{"SIIRTO", 464, "&Matriisiin sijoitus", CLASS_BUTTON, 17, 99, 66, 21, kCheck},
        Row{"SIIRTO", 462, "&OK", CLASS_BUTTON, 121, 17, 40, 22, kDefault},
        Row{"VAANTO", 453, "", CLASS_EDIT, 16, 28, 30, 13, kAxisEdit},
        Row{"VAANTO", 466, "&z-akseli", CLASS_STATIC, 51, 62, 61, 13, kLabel},
        Row{"VAANTO", 456, "&Matriisin sijoitus", CLASS_BUTTON, 17, 99, 66, 21, kCheck},
        Row{"VAANTO", 458, "&Peruuta", CLASS_BUTTON, 121, 53, 40, 22, kPush}),
    [](const ::testing::TestParamInfo<Row>& info) {
      // Several labels may have id -1, and test names must not repeat, so a label is named by its
      // position in the list. The button 142 becomes "TYOKALUT_142", and "z-koord:", the eighth
      // row, becomes "TYOKALUT_label7".
      std::string id = info.param.id < 0 ? "label" + std::to_string(info.index) : std::to_string(info.param.id);
      return std::string(info.param.dialog) + "_" + id;
    });

struct Count {
  const char* dialog;
  size_t controls;
};

// A control added to a template needs its count raised here even if it gets no row above. LINDLG
// is left to MainDialogHasNoControls.
TEST(DialogTemplates, HoldNoControlBeyondTheirTables) {
  for (Count c :
       {Count{"TYOKALUT", 26}, Count{"MATDLG", 16}, Count{"KIERROT", 8}, Count{"SIIRTO", 9}, Count{"VAANTO", 9}}) {
    EXPECT_EQ(dialog(c.dialog).controls.size(), c.controls) << c.dialog;
  }
}

// The ids run row by row from 401, four to a row. Id 408 gives index 7, so column 7 % 4 = 3 and
// row 7 / 4 = 1, and the cell must sit at x 71, y 17.
TEST(DialogTemplates, CoefficientCellsFollowRowAndColumn) {
  const DialogTemplate& t = dialog("MATDLG");
  ASSERT_EQ(t.controls.size(), 16u);
  const int columnX[] = {5, 27, 49, 71};
  const int rowY[] = {5, 17, 29, 41};
  for (const DialogControl& c : t.controls) {
    int index = c.id - 401;
    // Must stop the test, not just report: an id outside 401 to 416 would index past the two
    // arrays. A label with id -1 would give -402.
    ASSERT_TRUE(index >= 0 && index < 16) << c.id;
    EXPECT_EQ(c.x, columnX[index % 4]) << c.id;
    EXPECT_EQ(c.y, rowY[index / 4]) << c.id;
    EXPECT_EQ(c.style & WS_TABSTOP, 0u) << "Tab only switches dialogs: " << c.id;
  }
}

}  // namespace

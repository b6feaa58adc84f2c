// The ready-made mapping dialogs, opened from the menu and filled in as a
// user does: each builds its matrix, and replaces the cells with it (check
// box checked) or composes it with the mapping already there.
#include <string>
#include <vector>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/messages.h"
#include "host/user.h"

using namespace session;

namespace {

void fill(Input& in, int id, const char* text) {
  in.clickControl(activeDialog(), id);
  in.type(text);
}

bool shown(int id) { return host::IsWindowVisible(host::GetDlgItem(activeDialog(), id)) != 0; }

// The identity with the given elements changed.
Matrix identityWith(std::initializer_list<std::tuple<int, int, double>> elements) {
  Matrix m = Matrix::identity();
  for (const auto& [row, column, value] : elements) m[row][column] = value;
  return m;
}

TEST_F(AppSession, RotationInThePlaneTurnsAboutZOnly) {
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_ROTATION_DIALOG); },
                [](Input& in) {
                  const host::HWND dialog = activeDialog();
                  EXPECT_EQ(text(dialog), "Kierto");
                  EXPECT_FALSE(host::IsWindowEnabled(host::GetDlgItem(dialog, ID_ROTATION_AXIS_X)));
                  EXPECT_FALSE(host::IsWindowEnabled(host::GetDlgItem(dialog, ID_ROTATION_AXIS_Y)));
                  EXPECT_EQ(host::IsDlgButtonChecked(dialog, ID_ROTATION_AXIS_Z), host::BST_CHECKED);
                  fill(in, ID_ROTATION_ANGLE, "90");
                  in.clickControl(dialog, ID_ROTATION_OK);
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog()) << "the dialog has closed";
                  // The tiny cosine is put in as 0, also in the image window.
                  EXPECT_EQ(cellTexts(), cellTextsOf(identityWith({{0, 0, 0}, {0, 1, -1}, {1, 0, 1}, {1, 1, 0}})));
                  EXPECT_EQ(imageMapping()(0, 0), 0.0);
                  EXPECT_EQ(imageMapping()(1, 1), 0.0);
                  in.key("l");
                },
            }),
            0);
}

// In 3x3 the axis starts at x; an empty angle closes without effect, and
// so do Peruuta and Esc.
TEST_F(AppSession, RotationWithoutAnAngleOrCancelledChangesNothing) {
  std::vector<std::string> before;
  EXPECT_EQ(run({
                [](Input& in) {
                  in.menu(CMD_DIMENSION_3);
                  setCellText(0, 1, "3");
                  in.key("k");
                },
                [](Input& in) { in.menu(CMD_ROTATION_DIALOG); },
                [&](Input& in) {
                  const host::HWND dialog = activeDialog();
                  EXPECT_TRUE(host::IsWindowEnabled(host::GetDlgItem(dialog, ID_ROTATION_AXIS_X)));
                  EXPECT_EQ(host::IsDlgButtonChecked(dialog, ID_ROTATION_AXIS_X), host::BST_CHECKED);
                  before = cellTexts();
                  in.clickControl(dialog, ID_ROTATION_OK);
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog());
                  in.menu(CMD_ROTATION_DIALOG);
                },
                // Beyond the range of a double: no angle either.
                [](Input& in) {
                  fill(in, ID_ROTATION_ANGLE, "1e999");
                  in.clickControl(activeDialog(), ID_ROTATION_OK);
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog());
                  in.menu(CMD_ROTATION_DIALOG);
                },
                [](Input& in) {
                  fill(in, ID_ROTATION_ANGLE, "45");
                  in.clickControl(activeDialog(), ID_ROTATION_CANCEL);
                },
                [](Input& in) { in.menu(CMD_ROTATION_DIALOG); },
                [](Input& in) {
                  fill(in, ID_ROTATION_ANGLE, "45");
                  in.key("Esc");
                },
                [&](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog());
                  EXPECT_EQ(cellTexts(), before);
                  EXPECT_EQ(imageMapping()(0, 1), 3.0);
                  in.key("l");
                },
            }),
            0);
}

// A translation in 3x3 moves the plane z = 1 through the third column and
// stays in effect in 2x2, where those cells are hidden.
TEST_F(AppSession, TranslationInThreeDimensionsReplacingTheCells) {
  EXPECT_EQ(run({
                [](Input& in) {
                  setCellText(0, 0, "5");
                  in.menu(CMD_DIMENSION_3);
                  in.menu(CMD_TRANSLATION_DIALOG);
                },
                [](Input& in) {
                  EXPECT_EQ(text(activeDialog()), "Siirto");
                  EXPECT_FALSE(shown(ID_TRANSLATION_Z));
                  EXPECT_FALSE(shown(ID_TRANSLATION_Z_LABEL));
                  fill(in, ID_TRANSLATION_X, "2");
                  fill(in, ID_TRANSLATION_Y, "3");
                  in.clickControl(activeDialog(), ID_TRANSLATION_REPLACE);
                  in.clickControl(activeDialog(), ID_TRANSLATION_OK);
                },
                [](Input& in) {
                  EXPECT_EQ(cellTexts(), cellTextsOf(identityWith({{0, 2, 2}, {1, 2, 3}})));
                  in.menu(CMD_DIMENSION_2);
                  in.key("k");
                },
                [](Input& in) {
                  EXPECT_EQ(imageMapping(), identityWith({{0, 2, 2}, {1, 2, 3}}));
                  in.key("l");
                },
            }),
            0);
}

// In 4x4 the translation is in the fourth column; an empty field, or one
// without a finite number, is 0.
TEST_F(AppSession, TranslationInFourDimensionsComposedWithTheIdentity) {
  EXPECT_EQ(run({
                [](Input& in) {
                  in.menu(CMD_DIMENSION_4);
                  in.menu(CMD_TRANSLATION_DIALOG);
                },
                [](Input& in) {
                  EXPECT_TRUE(shown(ID_TRANSLATION_Z));
                  fill(in, ID_TRANSLATION_X, "1");
                  // Not a finite number: counts as 0, like an empty field.
                  fill(in, ID_TRANSLATION_Y, "inf");
                  in.key("Enter");
                },
                [](Input& in) {
                  EXPECT_EQ(cellTexts(), cellTextsOf(identityWith({{0, 3, 1}})));
                  in.key("l");
                },
            }),
            0);
}

// A field reads as typed: "0,5" is 0. Unchecked, the shear is composed
// after the rotation already in the cells.
TEST_F(AppSession, ShearReadsAsTypedAndComposesAfterTheCells) {
  Matrix rotation;
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_SHEAR_DIALOG); },
                [](Input& in) {
                  EXPECT_EQ(text(activeDialog()), "Vääntö");
                  EXPECT_FALSE(shown(ID_SHEAR_Z));
                  fill(in, ID_SHEAR_X, "0,5");
                  in.clickControl(activeDialog(), ID_SHEAR_OK);
                },
                [](Input& in) {
                  EXPECT_EQ(cellTexts(), cellTextsOf(Matrix::identity()));
                  in.menu(CMD_ROTATION_DIALOG);
                },
                [](Input& in) {
                  fill(in, ID_ROTATION_ANGLE, "30");
                  in.clickControl(activeDialog(), ID_ROTATION_OK);
                },
                [&](Input& in) {
                  rotation = imageMapping();
                  in.menu(CMD_SHEAR_DIALOG);
                },
                [](Input& in) {
                  fill(in, ID_SHEAR_X, "2");
                  fill(in, ID_SHEAR_Y, "-1");
                  in.clickControl(activeDialog(), ID_SHEAR_OK);
                },
                [&](Input& in) {
                  // The rotation was read back from the cells' six digits.
                  Matrix cells = Matrix::identity();
                  for (int i = 0; i < 2; ++i) {
                    for (int j = 0; j < 2; ++j) cells[i][j] = std::stod(cellTextsOf(rotation)[4 * i + j]);
                  }
                  const Matrix expected = identityWith({{0, 1, 2}, {1, 0, -1}}) * cells;
                  EXPECT_EQ(cellTexts(), cellTextsOf(expected));
                  in.key("l");
                },
            }),
            0);
}

}  // namespace

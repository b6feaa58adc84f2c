// The coefficient dialog as the user meets it: its start, the keys that
// never reach a cell, moving between the cells, and the dimension.
#include <string>
#include <vector>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/user.h"

using namespace session;

namespace {

void selectWholeCell(Input& in, int row, int column) {
  in.clickControl(coefficients(), cellId(row, column));
  in.key("Home");
  in.key("Shift+End");
}

bool cellVisible(int row, int column) {
  return host::IsWindowVisible(host::GetDlgItem(coefficients(), cellId(row, column))) != 0;
}

int focusedCell() { return host::GetDlgCtrlID(host::GetFocus()); }

TEST_F(AppSession, StartsInThePlaneWithTheIdentity) {
  EXPECT_EQ(run({[](Input& in) {
              EXPECT_EQ(text(coefficients()), "KERTOIMET");
              EXPECT_EQ(cellTexts(), cellTextsOf(Matrix::identity()));
              for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 4; ++column) {
                  EXPECT_EQ(cellVisible(row, column), row < 2 && column < 2) << row << "," << column;
                }
              }
              EXPECT_EQ(imageMapping(), Matrix::identity());
              in.key("l");
            }}),
            0);
}

// "e" belongs to the accelerator table: it chooses the ellipse and never
// reaches the cell. A capital E does.
TEST_F(AppSession, LowerCaseEChoosesTheEllipseCapitalEReachesTheCell) {
  EXPECT_EQ(run({
                [](Input& in) {
                  selectWholeCell(in, 0, 1);
                  in.type("1e-5");
                },
                [](Input& in) {
                  EXPECT_EQ(appState().currentTool, CMD_ELLIPSE);
                  EXPECT_EQ(cellText(0, 1), "1-5");
                  selectWholeCell(in, 0, 1);
                  in.type("1E-5");
                  in.key("Enter");
                },
                [](Input& in) {
                  EXPECT_EQ(cellText(0, 1), "1e-05");
                  EXPECT_EQ(imageMapping()(0, 1), 1e-5);
                  in.key("l");
                },
            }),
            0);
}

// Cells that hold no finite number read as the identity's element.
TEST_F(AppSession, UnreadableCellsFallBackToTheIdentity) {
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_DIMENSION_3); },
                [](Input& in) {
                  setCellText(0, 0, "nan");
                  setCellText(0, 1, "1e999");
                  setCellText(2, 2, "");
                  setCellText(0, 2, "abc");
                  setCellText(1, 0, "0.123456789");
                  in.key("k");
                },
                [](Input& in) {
                  EXPECT_EQ(cellText(0, 0), "1");
                  EXPECT_EQ(cellText(0, 1), "0");
                  EXPECT_EQ(cellText(2, 2), "1");
                  EXPECT_EQ(cellText(0, 2), "0");
                  // Used with full precision once, then as the cell shows it.
                  EXPECT_EQ(imageMapping()(1, 0), 0.123456789);
                  EXPECT_EQ(cellText(1, 0), "0.123457");
                  in.key("k");
                },
                [](Input& in) {
                  EXPECT_EQ(imageMapping()(1, 0), 0.123457);
                  EXPECT_EQ(imageMapping()(0, 0), 1.0);
                  in.key("l");
                },
            }),
            0);
}

// The arrows run over the whole 4x4 grid whatever the dimension and wrap
// around; the cell reached has its whole text selected.
TEST_F(AppSession, ArrowsMoveBetweenCellsAndWrap) {
  struct Move {
    int fromRow, fromColumn;
    const char* key;
    int to;
  };
  const Move moves[] = {
      {3, 3, "Right", cellId(0, 0)}, {0, 0, "Left", cellId(3, 3)}, {3, 1, "Down", cellId(0, 1)},
      {0, 2, "Up", cellId(3, 2)},    {1, 0, "Left", cellId(0, 3)}, {0, 1, "Right", cellId(0, 2)},
  };
  std::vector<Step> steps = {[](Input& in) { in.menu(CMD_DIMENSION_4); }};
  for (const Move& m : moves) {
    steps.push_back([m](Input& in) {
      in.clickControl(coefficients(), cellId(m.fromRow, m.fromColumn));
      in.key(m.key);
    });
    steps.push_back([m](Input&) {
      EXPECT_EQ(focusedCell(), m.to) << m.fromRow << "," << m.fromColumn << " " << m.key;
      EXPECT_EQ(host::GetParent(host::GetFocus()), coefficients());
    });
  }
  // The whole text is selected: typing replaces it.
  steps.push_back([](Input& in) { in.type("7"); });
  steps.push_back([](Input& in) {
    EXPECT_EQ(cellText(0, 2), "7");
    in.key("l");
  });
  EXPECT_EQ(run(steps), 0);
}

// In the plane Right from the last shown cell of a row goes on into the
// hidden part of the grid.
TEST_F(AppSession, ArrowsReachHiddenCellsInThePlane) {
  EXPECT_EQ(run({
                [](Input& in) {
                  in.clickControl(coefficients(), cellId(0, 1));
                  in.key("Right");
                },
                [](Input& in) {
                  EXPECT_EQ(focusedCell(), cellId(0, 2));
                  in.key("l");
                },
            }),
            0);
}

// Hidden cells keep their text and still take part in the mapping.
TEST_F(AppSession, DimensionShowsItsBlockAndKeepsTheRest) {
  EXPECT_EQ(run({
                [](Input& in) { in.menu(CMD_DIMENSION_4); },
                [](Input& in) {
                  EXPECT_EQ(appState().currentDimension, 4);
                  EXPECT_TRUE(cellVisible(3, 3));
                  setCellText(3, 3, "5");
                  setCellText(0, 3, "2");
                  in.menu(CMD_DIMENSION_2);
                },
                [](Input& in) {
                  EXPECT_EQ(appState().currentDimension, 2);
                  EXPECT_FALSE(cellVisible(0, 2));
                  EXPECT_FALSE(cellVisible(3, 3));
                  EXPECT_FALSE(host::IsWindowEnabled(host::GetDlgItem(coefficients(), cellId(3, 3))));
                  in.key("k");
                },
                [](Input& in) {
                  EXPECT_EQ(imageMapping()(3, 3), 5.0);
                  EXPECT_EQ(imageMapping()(0, 3), 2.0);
                  in.menu(CMD_DIMENSION_3);
                },
                [](Input& in) {
                  EXPECT_TRUE(cellVisible(2, 2));
                  EXPECT_FALSE(cellVisible(2, 3));
                  EXPECT_FALSE(cellVisible(3, 0));
                  in.menu(CMD_DIMENSION_4);
                },
                [](Input& in) {
                  EXPECT_EQ(cellText(3, 3), "5");
                  EXPECT_EQ(cellText(0, 3), "2");
                  in.key("l");
                },
            }),
            0);
}

// The dialog's size follows the dimension: a block of cells plus margins.
TEST_F(AppSession, DialogSizeFollowsTheDimension) {
  std::vector<Step> steps;
  for (int dimension : {4, 3, 2}) {
    steps.push_back([dimension](Input& in) { in.menu(CMD_DIMENSION_2 + dimension - 2); });
    steps.push_back([dimension](Input&) {
      const host::RECT cell = appState().cellRect;
      host::RECT frame;
      host::GetWindowRect(coefficients(), &frame);
      EXPECT_EQ(frame.right - frame.left, (cell.right + 10) * dimension);
      EXPECT_EQ(frame.bottom - frame.top, (cell.bottom + 5) * dimension + 30);
    });
  }
  steps.push_back([](Input& in) { in.key("l"); });
  EXPECT_EQ(run(steps), 0);
}

// Tab switches between the main dialog and the coefficient dialog, also
// from inside a cell, and never moves on to the next cell.
TEST_F(AppSession, TabSwitchesBetweenMainAndCoefficientDialog) {
  EXPECT_EQ(run({
                [](Input& in) { in.key("Tab"); },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), coefficients());
                  in.clickControl(coefficients(), cellId(1, 0));
                },
                [](Input& in) {
                  EXPECT_EQ(focusedCell(), cellId(1, 0));
                  in.key("Tab");
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetFocus(), mainDialog());
                  in.key("Tab");
                },
                [](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), coefficients());
                  in.key("l");
                },
            }),
            0);
}

}  // namespace

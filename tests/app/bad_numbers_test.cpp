// Numbers the user gets wrong, typed where the program takes numbers: the
// coefficient cells, the toolbar's depth field, and a ready-made mapping
// whose product with the cells no double holds.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/testing.h"
#include "host/user.h"

using namespace session;

namespace {

// A text as the user types it, key by key, or as a program sets it.
struct Entry {
  std::string text;
  bool typed;
};

// Input is taken after the step, so a text that is set goes in at once
// and a typed one replaces the whole text when its turn comes.
void replaceText(Input& in, host::HWND dialog, int id, const Entry& entry) {
  if (!entry.typed) {
    host::SetDlgItemText(dialog, id, entry.text.c_str());
    return;
  }
  in.clickControl(dialog, id);
  in.key("Home");
  in.key("Shift+End");
  in.key("Delete");
  for (char c : entry.text) {
    if (c == ' ') in.key("Space");
    if (c != ' ') in.type(std::string(1, c));
  }
}

const std::string FORTY_FIVE_DIGITS = "123456789012345678901234567890123456789012345";
// 1.2e-39, written out.
const std::string LONG_SMALL_NUMBER = "0." + std::string(38, '0') + "12";

struct CellCase {
  Entry entry;
  const char* shownAfter;  // the cell after the mapping has read it
  double used;             // element (0, 0) of the image's mapping
  int beeps;
};

// A cell that holds no finite number gives the identity's element and is
// rewritten to show it; the cell takes no more than it can read.
TEST_F(AppSession, CellsReadBadTextsAsTheyShowThem) {
  const CellCase cases[] = {
      {{"1a", true}, "1", 1.0, 0},
      {{"ABC", true}, "1", 1.0, 0},
      {{"   ", true}, "1", 1.0, 0},
      {{"1,5", true}, "1.5", 1.5, 0},
      {{"1E999", true}, "1", 1.0, 0},
      {{"nan", true}, "1", 1.0, 0},
      {{"-0", true}, "-0", 0.0, 0},
      // Typing stops at 39 characters, with a beep for each refused one.
      {{FORTY_FIVE_DIGITS, true}, "1.23457e+38", 123456789012345678901234567890123456789.0, 6},
      // A longer text set from outside is read whole.
      {{FORTY_FIVE_DIGITS, false}, "1.23457e+44", 123456789012345678901234567890123456789012345.0, 0},
      {{LONG_SMALL_NUMBER, false}, "1.2e-39", 1.2e-39, 0},
  };
  std::vector<Step> steps;
  for (const CellCase& c : cases) {
    auto beepsBefore = std::make_shared<int>();
    steps.push_back([c, beepsBefore](Input& in) {
      *beepsBefore = host::testing::BeepCount();
      replaceText(in, coefficients(), cellId(0, 0), c.entry);
      in.key("Enter");
    });
    steps.push_back([c, beepsBefore](Input&) {
      SCOPED_TRACE(c.entry.text + (c.entry.typed ? " typed" : " set"));
      EXPECT_EQ(cellText(0, 0), c.shownAfter);
      EXPECT_DOUBLE_EQ(imageMapping()(0, 0), c.used);
      EXPECT_EQ(host::testing::BeepCount() - *beepsBefore, c.beeps);
      Matrix rest = imageMapping();
      rest(0, 0) = 1.0;
      EXPECT_EQ(rest, Matrix::identity()) << "only the cell changed takes part";
    });
  }
  steps.push_back([](Input& in) { in.key("l"); });
  EXPECT_EQ(run(steps), 0);
}

struct DepthCase {
  Entry entry;
  double depth;            // where the next figure is placed
  const char* shownAfter;  // the field once the click has read it
  int beeps;
};

// A field that holds no finite number is set to show 0, and 0 is used; a
// number followed by anything is the number, and the text stays.
TEST_F(AppSession, DepthFieldReadsBadTextsForTheNextFigure) {
  const DepthCase cases[] = {
      {{"1a", true}, 1.0, "1a", 0},
      {{"ABC", true}, 0.0, "0", 0},
      {{"   ", true}, 0.0, "0", 0},
      {{"1,5", true}, 1.5, "1,5", 0},
      {{"1E999", true}, 0.0, "0", 0},
      {{"nan", true}, 0.0, "0", 0},
      {{"-0", true}, 0.0, "-0", 0},
      // The field does not scroll: typing stops when it is full.
      {{"123456789", true}, 12345.0, "12345", 4},
      {{"000000000000000000000000000000000000000000002", false},
       2.0,
       "000000000000000000000000000000000000000000002",
       0},
  };
  std::vector<Step> steps;
  for (const DepthCase& c : cases) {
    auto beepsBefore = std::make_shared<int>();
    steps.push_back([c, beepsBefore](Input& in) {
      *beepsBefore = host::testing::BeepCount();
      replaceText(in, toolbar(), ID_Z_COORDINATE, c.entry);
    });
    steps.push_back([](Input& in) { in.click(screenOf(source(), Vector(2, 1, 0, 1))); });
    steps.push_back([c, beepsBefore](Input&) {
      SCOPED_TRACE(c.entry.text + (c.entry.typed ? " typed" : " set"));
      EXPECT_EQ(newestFigureOrigin().z(), c.depth);
      EXPECT_EQ(text(host::GetDlgItem(toolbar(), ID_Z_COORDINATE)), c.shownAfter);
      EXPECT_EQ(host::testing::BeepCount() - *beepsBefore, c.beeps);
    });
  }
  steps.push_back([count = static_cast<int>(std::size(cases))](Input& in) {
    EXPECT_EQ(figureCount(), count);
    in.key("l");
  });
  EXPECT_EQ(run(steps), 0);
}

// Both factors are finite, their product is not: no cell could show it
// and read it back, so the cells and the image keep what they had, and a
// beep tells that nothing was done.
TEST_F(AppSession, ComposingBeyondTheRangeOfADoubleChangesNothing) {
  std::vector<std::string> before;
  int beeps = 0;
  EXPECT_EQ(run({
                [](Input& in) {
                  setCellText(1, 1, "1E300");
                  in.key("k");
                },
                [](Input& in) { in.menu(CMD_SHEAR_DIALOG); },
                [&](Input& in) {
                  before = cellTexts();
                  beeps = host::testing::BeepCount();
                  in.clickControl(activeDialog(), ID_SHEAR_X);
                  in.type("1E300");
                  in.clickControl(activeDialog(), ID_SHEAR_OK);
                },
                [&](Input& in) {
                  EXPECT_EQ(host::GetActiveWindow(), mainDialog()) << "the dialog has closed";
                  EXPECT_EQ(cellTexts(), before);
                  EXPECT_EQ(imageMapping()(1, 1), 1e300);
                  EXPECT_EQ(imageMapping()(0, 1), 0.0);
                  EXPECT_EQ(host::testing::BeepCount(), beeps + 1);
                  in.key("l");
                },
            }),
            0);
}

}  // namespace

// The program started again in the same process, as tests and the fuzzer
// do: it starts as the first time, whether the run before ended with its
// own close or because its input ran out in the middle of a placement.
#include <string>

#include "app_session.h"
#include "core/app_state.h"
#include "core/command_ids.h"
#include "host/gdi.h"
#include "host/user.h"
#include "mdialog/mdialog.h"

using namespace session;

namespace {

std::string counts() {
  const host::GdiCounts c = host::GetGdiCounts();
  return "dcs " + std::to_string(c.dcs) + " pens " + std::to_string(c.pens) + " brushes " + std::to_string(c.brushes) +
         " bitmaps " + std::to_string(c.bitmaps) + " fonts " + std::to_string(c.fonts);
}

TEST_F(AppSession, ARunLeavesNothingBehindForTheNext) {
  const std::string before = counts();
  EXPECT_EQ(run({[](Input& in) {
                   in.clickControl(toolbar(), CMD_TWO_POINTS);
                   in.click(screenOf(source(), Vector(-4, -3, 0, 1)));
                 },
                 [](Input&) { ASSERT_NE(appState().previewFigure, nullptr); }}),
            0);
  EXPECT_EQ(counts(), before) << "input that ran out";
  EXPECT_EQ(run({[](Input&) {
                   EXPECT_TRUE(host::IsWindowVisible(coefficients()));
                   EXPECT_TRUE(host::IsWindowVisible(toolbar()));
                   EXPECT_EQ(appState().previewFigure, nullptr);
                   EXPECT_EQ(appState().pointsTaken, 0);
                   EXPECT_EQ(appState().placementMode, 1);
                 },
                 [](Input& in) { in.key("l"); }}),
            0);
  EXPECT_EQ(counts(), before) << "the quit key";
}

// Every run adds the program's key table to a list of thirty.
TEST_F(AppSession, KeysWorkInEveryRun) {
  for (int i = 0; i < MD_MAX_ACCELERATORS + 2; ++i) {
    bool quitMissed = false;
    run({[](Input& in) { in.key("l"); }, [&](Input&) { quitMissed = true; }});
    ASSERT_FALSE(quitMissed) << "run " << i;
  }
}

}  // namespace

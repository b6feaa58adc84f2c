// Long pastes from the clipboard with Ctrl+V into every kind of field the
// program has: each takes what fits (a cell its 39 characters, the depth
// field and a dialog's field what they show) in
// time that grows with the text, not its square. scripts/paste_run.sh
// times the same pastes in the real program.
#include <string>

#include "app_session.h"
#include "core/command_ids.h"
#include "host/user.h"

using namespace session;

namespace {

constexpr std::size_t kPasted = 300000;

std::string LongNumber() {
  std::string text = "1.";
  text.append(kPasted - text.size(), '5');
  return text;
}

std::string FieldText(host::HWND dialog, int id) { return text(host::GetDlgItem(dialog, id)); }

void PasteInto(Input& in, host::HWND dialog, int id) {
  in.clickControl(dialog, id);
  in.key("Home");
  in.key("Shift+End");
  in.key("Ctrl+V");
}

TEST_F(AppSession, APasteOfThreeHundredThousandCharactersFillsEachFieldAsFarAsItTakes) {
  EXPECT_EQ(run({
                [](Input& in) {
                  host::SetClipboardText(LongNumber());
                  PasteInto(in, coefficients(), cellId(0, 0));
                },
                [](Input& in) {
                  EXPECT_EQ(cellText(0, 0), LongNumber().substr(0, 39));
                  PasteInto(in, toolbar(), ID_Z_COORDINATE);
                },
                [](Input& in) {
                  // The field does not scroll: what it shows, a few digits.
                  const std::string depth = FieldText(toolbar(), ID_Z_COORDINATE);
                  EXPECT_GE(depth.size(), 3u);
                  EXPECT_LE(depth.size(), 12u);
                  EXPECT_EQ(depth, LongNumber().substr(0, depth.size()));
                  in.menu(CMD_ROTATION_DIALOG);
                },
                [](Input& in) { PasteInto(in, activeDialog(), ID_ROTATION_ANGLE); },
                [](Input& in) {
                  const std::string angle = FieldText(activeDialog(), ID_ROTATION_ANGLE);
                  EXPECT_FALSE(angle.empty());
                  EXPECT_TRUE(angle == LongNumber().substr(0, angle.size()));
                  in.key("Esc");
                  in.menu(CMD_SHEAR_DIALOG);
                },
                [](Input& in) { PasteInto(in, activeDialog(), ID_SHEAR_X); },
                [](Input& in) {
                  const std::string shear = FieldText(activeDialog(), ID_SHEAR_X);
                  EXPECT_FALSE(shear.empty());
                  EXPECT_LE(shear.size(), 30000u);
                  EXPECT_TRUE(shear == LongNumber().substr(0, shear.size()));
                  in.key("Esc");
                  in.key("l");
                },
            }),
            0);
}

}  // namespace

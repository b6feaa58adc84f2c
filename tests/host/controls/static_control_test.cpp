// Labels: aligned as their style says, the mnemonic underlined, wrapped at
// word breaks, and transparent to the mouse.
#include "host/dialog/screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

const DialogTemplate kLabels{WS_POPUP | WS_VISIBLE | WS_CAPTION,
                             10,
                             10,
                             120,
                             90,
                             "Tekstit",
                             nullptr,
                             nullptr,
                             8,
                             "MS Sans Serif",
                             {{CLASS_STATIC, "&Iii", 1, 10, 10, 100, 10, SS_LEFT},
                              {CLASS_STATIC, "Iii", 2, 10, 25, 100, 10, SS_CENTER},
                              {CLASS_STATIC, "Iii", 3, 10, 40, 100, 10, SS_RIGHT},
                              {CLASS_STATIC, "yksi kaksi kolme neljä viisi", 4, 10, 55, 40, 30, SS_LEFT}}};

class Labels : public DialogScreenTest {};

TEST_F(Labels, AlignmentUnderlineWrappingAndClicksGoingThrough) {
  HWND dialog = Open(kLabels);
  RECT r;
  GetClientRect(GetDlgItem(dialog, 1), &r);
  const int third = r.right / 3;
  auto inThird = [&](int id, int part) {
    return AnyDark(GetDlgItem(dialog, id), {part * third, 0, (part + 1) * third, r.bottom});
  };
  EXPECT_TRUE(inThird(1, 0));
  EXPECT_FALSE(inThird(1, 1) || inThird(1, 2));
  EXPECT_TRUE(inThird(2, 1));
  EXPECT_FALSE(inThird(2, 0) || inThird(2, 2));
  EXPECT_TRUE(inThird(3, 2));
  EXPECT_FALSE(inThird(3, 0) || inThird(3, 1));

  // The underline runs below the marked letter only: "Iii" unmarked has none there.
  auto underline = [&](int id, int left) { return AnyDark(GetDlgItem(dialog, id), {left, 11, left + 3, 15}); };
  EXPECT_TRUE(underline(1, 0));
  HWND right = GetDlgItem(dialog, 3);
  RECT text{};
  for (int x = 0; x < r.right; ++x) {
    if (AnyDark(right, {x, 0, x + 1, r.bottom})) {
      text.left = x;
      break;
    }
  }
  EXPECT_FALSE(underline(3, text.left));

  // Words wrap onto further lines inside the label.
  HWND wrapped = GetDlgItem(dialog, 4);
  GetClientRect(wrapped, &r);
  EXPECT_TRUE(AnyDark(wrapped, {0, 26, r.right, 39}));

  // A click on a label reaches its dialog.
  seen.clear();
  ClickOn(GetDlgItem(dialog, 1), 2, 2);
  Pump(dialog);
  EXPECT_FALSE(Got(WM_LBUTTONDOWN).empty());
}

}  // namespace
}  // namespace dialogtest

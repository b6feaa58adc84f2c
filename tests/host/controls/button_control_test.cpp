// Buttons on the screen, pressed with the mouse and the keyboard: the
// owner-drawn button's WM_DRAWITEM sequence, how push buttons look while
// pressed and as the default, check boxes and the radio buttons of a group.
#include "host/dialog/screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr int kDrawn = 7;
constexpr int kOther = 8;
constexpr int kBox = 20;
constexpr int kRadio1 = 21, kRadio2 = 22, kRadio3 = 23;

const DialogTemplate kButtons{
    WS_POPUP | WS_VISIBLE | WS_CAPTION,
    10,
    10,
    160,
    100,
    "Napit",
    nullptr,
    nullptr,
    8,
    "MS Sans Serif",
    {{CLASS_BUTTON, "", kDrawn, 10, 10, 24, 24, BS_OWNERDRAW},
     {CLASS_BUTTON, "OK", IDOK, 50, 10, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
     {CLASS_BUTTON, "Toinen", kOther, 100, 10, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
     {CLASS_BUTTON, "&Valinta", kBox, 10, 40, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
     {CLASS_BUTTON, "&Yksi", kRadio1, 80, 40, 50, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
     {CLASS_BUTTON, "&Kaksi", kRadio2, 80, 55, 50, 12, BS_AUTORADIOBUTTON},
     {CLASS_BUTTON, "K&olme", kRadio3, 80, 70, 50, 12, BS_AUTORADIOBUTTON},
     {CLASS_BUTTON, "Peruuta", IDCANCEL, 10, 80, 40, 14, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP}}};

struct Draw {
  UINT action;
  UINT state;
  friend bool operator==(const Draw&, const Draw&) = default;
};

class Buttons : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    handler = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
      if (message == WM_COMMAND) events.push_back("click");
      if (message != WM_DRAWITEM) return FALSE;
      const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      items.push_back(*dis);
      events.push_back("draw");
      return TRUE;
    };
    dialog = Open(kButtons);
  }

  std::vector<Draw> Draws() const {
    std::vector<Draw> out;
    for (const DRAWITEMSTRUCT& d : items) out.push_back({d.itemAction, d.itemState});
    return out;
  }
  int Clicks(int id) const {
    int n = 0;
    for (const LoggedMessage& s : Got(WM_COMMAND))
      n += static_cast<int>(s.wParam) == id && HIWORD(s.lParam) == BN_CLICKED;
    return n;
  }
  void Forget() {
    items.clear();
    events.clear();
    seen.clear();
  }

  HWND dialog = 0;
  std::vector<DRAWITEMSTRUCT> items;
  std::vector<std::string> events;
};

TEST_F(Buttons, OwnerDrawnButtonAsksItsParentToDrawEveryChange) {
  HWND drawn = GetDlgItem(dialog, kDrawn);
  ASSERT_FALSE(items.empty());  // the first paint
  const DRAWITEMSTRUCT first = items.back();
  EXPECT_EQ(first.CtlType, ODT_BUTTON);
  EXPECT_EQ(first.CtlID, static_cast<UINT>(kDrawn));
  EXPECT_EQ(first.hwndItem, drawn);
  EXPECT_NE(first.hDC, 0);
  EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
  RECT client;
  GetClientRect(drawn, &client);
  EXPECT_EQ(first.rcItem, client);

  Forget();
  const POINT inside = At(drawn, 5, 5);
  screen::MoveMouse(inside.x, inside.y);
  screen::PressMouse(inside.x, inside.y);
  Pump(dialog);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_FOCUS, ODS_FOCUS}, {ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
  EXPECT_EQ(Clicks(kDrawn), 0);
  screen::ReleaseMouse(inside.x, inside.y);
  Pump(dialog);
  EXPECT_EQ(Draws().back(), (Draw{ODA_SELECT, ODS_FOCUS}));
  EXPECT_EQ(Clicks(kDrawn), 1);
  // The release is drawn before the parent hears of the click.
  EXPECT_EQ(events, (std::vector<std::string>{"draw", "draw", "draw", "click"}));

  // Out and back in while held: lifted and pressed again; released outside: no click.
  Forget();
  const POINT outside = At(drawn, client.right + 20, 5);
  screen::PressMouse(inside.x, inside.y);
  screen::MoveMouse(outside.x, outside.y);
  screen::MoveMouse(inside.x, inside.y);
  screen::MoveMouse(outside.x, outside.y);
  screen::ReleaseMouse(outside.x, outside.y);
  Pump(dialog);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
                                        {ODA_SELECT, ODS_FOCUS},
                                        {ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
                                        {ODA_SELECT, ODS_FOCUS}}));
  EXPECT_EQ(Clicks(kDrawn), 0);

  // A repaint while held draws the whole button pressed.
  screen::PressMouse(inside.x, inside.y);
  Pump(dialog);
  Forget();
  InvalidateRect(drawn, nullptr, TRUE);
  Pump(dialog);
  EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS}}));
  screen::ReleaseMouse(inside.x, inside.y);
  Pump(dialog);
}

TEST_F(Buttons, PushButtonsLookRaisedPressedAndDefault) {
  HWND ok = GetDlgItem(dialog, IDOK), other = GetDlgItem(dialog, kOther);
  // The default button has a second black ring inside the first.
  EXPECT_EQ(Pixel(ok, 0, 5), kBlack);
  EXPECT_EQ(Pixel(ok, 1, 5), kBlack);
  EXPECT_EQ(Pixel(ok, 2, 5), kWhite);
  EXPECT_EQ(Pixel(other, 0, 5), kBlack);
  EXPECT_EQ(Pixel(other, 1, 5), kWhite);  // raised: a light edge at the top left
  RECT r;
  GetClientRect(other, &r);
  EXPECT_EQ(Pixel(other, r.right - 2, 5), kGrey);

  // Held down it is sunken; having the focus it takes the default's frame.
  const POINT p = At(other, 10, 10);
  screen::MoveMouse(p.x, p.y);
  screen::PressMouse(p.x, p.y);
  Pump(dialog);
  EXPECT_EQ(Pixel(other, 1, 5), kBlack);
  EXPECT_EQ(Pixel(other, 2, 5), kGrey);
  EXPECT_EQ(Pixel(ok, 1, 5), kWhite);
  EXPECT_EQ(SendMessage(other, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  screen::ReleaseMouse(p.x, p.y);
  Pump(dialog);
  EXPECT_EQ(Pixel(other, 2, 5), kWhite);
  EXPECT_EQ(Clicks(kOther), 1);

  // Space presses the focused button too, and clicks when it comes up.
  screen::PressKey(VK_SPACE, U' ');
  Pump(dialog);
  EXPECT_EQ(Clicks(kOther), 2);
  // The focus going to a control that is no push button gives the frame back.
  SetFocus(GetDlgItem(dialog, kBox));
  Pump(dialog);
  EXPECT_EQ(Pixel(ok, 1, 5), kBlack);
  EXPECT_EQ(Pixel(other, 1, 5), kWhite);
}

TEST_F(Buttons, CheckBoxTogglesWithTheMouseAndSpace) {
  HWND box = GetDlgItem(dialog, kBox);
  RECT r;
  GetClientRect(box, &r);
  const RECT square{2, r.bottom / 2 - 4, 11, r.bottom / 2 + 4};
  EXPECT_FALSE(AnyDark(box, square));
  ClickOn(box, 6, r.bottom / 2);
  Pump(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBox), BST_CHECKED);
  EXPECT_TRUE(AnyDark(box, square));  // the tick
  EXPECT_EQ(GetFocus(), box);
  screen::PressKey(VK_SPACE, U' ');
  Pump(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBox), BST_UNCHECKED);
  EXPECT_FALSE(AnyDark(box, square));
  EXPECT_EQ(Clicks(kBox), 2);
}

TEST_F(Buttons, OneRadioButtonOfAGroupIsChecked) {
  auto checked = [this] {
    return std::vector<UINT>{IsDlgButtonChecked(dialog, kRadio1), IsDlgButtonChecked(dialog, kRadio2),
                             IsDlgButtonChecked(dialog, kRadio3)};
  };
  CheckDlgButton(dialog, kRadio1, BST_CHECKED);
  ClickOn(GetDlgItem(dialog, kRadio2), 5, 5);
  Pump(dialog);
  EXPECT_EQ(checked(), (std::vector<UINT>{0, 1, 0}));
  EXPECT_EQ(Clicks(kRadio2), 1);
  // The arrows move inside the group, wrapping round, and check as they go.
  screen::PressKey(VK_DOWN);
  Pump(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kRadio3));
  EXPECT_EQ(checked(), (std::vector<UINT>{0, 0, 1}));
  screen::PressKey(VK_DOWN);
  Pump(dialog);
  EXPECT_EQ(checked(), (std::vector<UINT>{1, 0, 0}));
  // The dot shows on the checked one only.
  RECT r;
  GetClientRect(GetDlgItem(dialog, kRadio1), &r);
  const RECT disc{4, r.bottom / 2 - 2, 8, r.bottom / 2 + 2};
  EXPECT_TRUE(AnyDark(GetDlgItem(dialog, kRadio1), disc));
  EXPECT_FALSE(AnyDark(GetDlgItem(dialog, kRadio3), disc));
}

}  // namespace
}  // namespace dialogtest

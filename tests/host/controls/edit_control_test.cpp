// The edit field on the screen: the mouse and the keyboard edit it as a
// user would, the caret and the selection show, and it keeps to its
// alignment and its limits.
#include <cstdint>

#include "host/controls/edit_control.h"
#include "host/controls/edit_view.h"
#include "host/dialog/screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr int kEdit = 10;
constexpr int kRight = 11;
constexpr int kNarrow = 12;

// The fields lie at x = 15 and are 150 pixels wide and 20 high (dialog units 10, 100 and 12).
const DialogTemplate kFields{WS_POPUP | WS_VISIBLE | WS_CAPTION,
                             10,
                             10,
                             140,
                             80,
                             "Kentät",
                             nullptr,
                             nullptr,
                             8,
                             "MS Sans Serif",
                             {{CLASS_EDIT, "abcdef", kEdit, 10, 10, 100, 12, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                              {CLASS_EDIT, "1", kRight, 10, 30, 100, 12, WS_BORDER | WS_TABSTOP | ES_RIGHT},
                              {CLASS_EDIT, "", kNarrow, 10, 50, 20, 12, WS_BORDER | WS_TABSTOP},
                              {CLASS_BUTTON, "OK", IDOK, 115, 10, 20, 12, BS_DEFPUSHBUTTON | WS_TABSTOP}}};

class EditField : public DialogScreenTest {
 protected:
  void SetUp() override {
    DialogScreenTest::SetUp();
    dialog = Open(kFields);
    edit = GetDlgItem(dialog, kEdit);
  }

  // Where a caret position of the field's text lies, in the field's client
  // area (the border is its first column).
  int CaretX(HWND field, std::size_t position) {
    return 1 + dialog::kEditMargin + dialog::MeasureCaretPositions(TextOf(field)).at(position);
  }
  std::pair<DWORD, DWORD> Selection(HWND field) {
    DWORD start = 0, end = 0;
    SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  int Changes() {
    int n = 0;
    for (const LoggedMessage& s : Got(WM_COMMAND)) n += s.wParam == kEdit && HIWORD(s.lParam) == EN_CHANGE;
    return n;
  }

  HWND dialog = 0;
  HWND edit = 0;
};

TEST_F(EditField, TheFirstFieldHasTheFocusWithItsTextSelected) {
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 6}));
  EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditField, TheMouseSetsTheCaretAndSelectsByDraggingAndWithShift) {
  RECT client;
  GetClientRect(edit, &client);
  const int y = client.bottom / 2;
  ClickOn(edit, CaretX(edit, 3), y);
  Pump(dialog);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 3}));
  screen::TypeText("X");
  Pump(dialog);
  EXPECT_EQ(TextOf(edit), "abcXdef");
  EXPECT_EQ(Changes(), 1);

  const POINT from = At(edit, CaretX(edit, 1), y), to = At(edit, CaretX(edit, 5), y);
  screen::Drag(from.x, from.y, to.x, to.y);
  Pump(dialog);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 5}));
  screen::TypeText("Z");  // typing replaces the selection
  Pump(dialog);
  EXPECT_EQ(TextOf(edit), "aZef");

  // Shift and a click: the caret moves, the anchor stays.
  ClickOn(edit, CaretX(edit, 1), y);
  const POINT end = At(edit, CaretX(edit, 4), y);
  HoldKey(VK_SHIFT, true);
  screen::Click(end.x, end.y);
  HoldKey(VK_SHIFT, false);
  Pump(dialog);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 4}));
}

TEST_F(EditField, TheKeyboardMovesSelectsDeletesAndUsesTheClipboard) {
  screen::PressKey(VK_HOME);
  screen::PressKey(VK_RIGHT);
  screen::PressKey(VK_END, 0, MOD_SHIFT);
  Pump(dialog);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 6}));
  screen::PressKey('C', 3, MOD_CTRL);
  screen::PressKey(VK_LEFT);  // drops the selection at its left edge
  screen::PressKey(VK_DELETE);
  screen::PressKey(VK_BACK);
  Pump(dialog);
  EXPECT_EQ(GetClipboardText(), "bcdef");
  EXPECT_EQ(TextOf(edit), "cdef");
  screen::PressKey(VK_END);
  screen::PressKey('V', 22, MOD_CTRL);
  screen::PressKey(VK_LEFT, 0, MOD_SHIFT);
  screen::PressKey(VK_LEFT, 0, MOD_SHIFT);
  screen::PressKey('X', 24, MOD_CTRL);
  Pump(dialog);
  EXPECT_EQ(TextOf(edit), "cdefbcd");
  EXPECT_EQ(GetClipboardText(), "ef");
  // Typed characters in UTF-8; the caret counts code points.
  screen::TypeText("ää");
  Pump(dialog);
  EXPECT_EQ(TextOf(edit), "cdefbcdää");
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{9, 9}));
}

TEST_F(EditField, CaretAndSelectionShowOnlyWhileFocused) {
  SetWindowText(edit, "a  b");  // a blank between the letters shows the selection's colour
  SendMessage(edit, EM_SETSEL, 0, -1);
  Pump(dialog);
  RECT client;
  GetClientRect(edit, &client);
  const int y = client.bottom / 2;
  const int gap = (CaretX(edit, 2) + CaretX(edit, 3)) / 2;
  EXPECT_EQ(Pixel(edit, gap, y), kNavy);
  SendMessage(edit, EM_SETSEL, 4, 4);
  Pump(dialog);
  EXPECT_EQ(Pixel(edit, gap, y), kWhite);
  EXPECT_EQ(Pixel(edit, CaretX(edit, 4), y), kBlack);  // the caret after the text
  SetFocus(GetDlgItem(dialog, IDOK));
  Pump(dialog);
  EXPECT_EQ(Pixel(edit, CaretX(edit, 4), y), kWhite);
}

TEST_F(EditField, AlignmentBorderAndScrolling) {
  HWND right = GetDlgItem(dialog, kRight);
  RECT client;
  GetClientRect(right, &client);
  EXPECT_FALSE(AnyDark(right, {1, 1, client.right / 2, client.bottom - 1}));
  EXPECT_TRUE(AnyDark(right, {client.right - 12, 1, client.right - 1, client.bottom - 1}));
  // WS_BORDER is drawn by the field inside its client area, which is the
  // whole field (150 pixels wide), with no frame outside it.
  RECT outer;
  GetWindowRect(right, &outer);
  EXPECT_EQ(client.right, 150);
  EXPECT_EQ(outer.right - outer.left, client.right);
  EXPECT_EQ(outer.bottom - outer.top, client.bottom);
  EXPECT_EQ(GetWindowLong(right, GWL_STYLE) & static_cast<LONG>(WS_BORDER), 0);
  const int w = client.right, h = client.bottom;
  for (const POINT p : {POINT{0, h / 2}, POINT{w - 1, h / 2}, POINT{w / 2, 0}, POINT{w / 2, h - 1}}) {
    EXPECT_EQ(Pixel(right, p.x, p.y), kBlack) << p.x << "," << p.y;
  }
  EXPECT_NE(Pixel(right, -1, client.bottom / 2), kBlack);

  // A text longer than the field scrolls to keep the caret in view.
  const std::string word(40, 'w');
  SetWindowText(edit, word.c_str());
  SetFocus(edit);
  screen::PressKey(VK_END);
  Pump(dialog);
  GetClientRect(edit, &client);
  EXPECT_EQ(Pixel(edit, client.right - 1 - dialog::kEditMargin - 1, client.bottom / 2), kBlack);  // the caret
  EXPECT_TRUE(AnyDark(edit, {1, 1, client.right / 2, client.bottom - 1}));  // the end of the text fills the field
}

TEST_F(EditField, LimitsRefuseWhatDoesNotFitAndBeep) {
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  SetWindowText(edit, "");
  SetFocus(edit);
  const int beeps = screen::BeepCount();
  screen::TypeText("abcdef");
  Pump(dialog);
  EXPECT_EQ(TextOf(edit), "abc");
  EXPECT_GT(screen::BeepCount(), beeps);

  // Without ES_AUTOHSCROLL the field takes no more than it can show.
  HWND narrow = GetDlgItem(dialog, kNarrow);
  SetFocus(narrow);
  screen::TypeText(std::string(30, 'm'));
  Pump(dialog);
  const std::string kept = TextOf(narrow);
  RECT client;
  GetClientRect(narrow, &client);
  EXPECT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), 30u);
  EXPECT_LE(dialog::MeasureCaretPositions(kept).back() + 1, client.right - 2 * dialog::kEditMargin);

  // WM_SETTEXT takes the whole text whatever the limit; WM_GETTEXT cuts whole code points.
  SetWindowText(edit, "äbcdef");
  char small[3];
  EXPECT_EQ(GetWindowText(edit, small, sizeof small), 2);
  EXPECT_STREQ(small, "ä");
}

}  // namespace
}  // namespace dialogtest

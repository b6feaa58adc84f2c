// Dialogs made from templates: controls placed in dialog units, the
// messages of creation, a private class with its menu, the functions that
// reach the controls, and the dialog's keyboard.
#include <cstdint>

#include "host/detail/window_hooks.h"
#include "screen_fixture.h"

namespace dialogtest {
namespace {

using namespace host;

constexpr int kName = 10, kRemember = 11, kHidden = 12, kOff = 13, kSkip = 14, kLabel = 15;

// Client 240 x 130 pixels at (30, 33) of the screen.
const DialogTemplate kForm{WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU,
                           20,
                           20,
                           160,
                           80,
                           "Lomake",
                           nullptr,
                           nullptr,
                           8,
                           "MS Sans Serif",
                           {{CLASS_STATIC, "&Nimi:", -1, 5, 7, 30, 10, SS_LEFT},
                            {CLASS_EDIT, "Anna", kName, 40, 5, 60, 12, WS_BORDER | WS_TABSTOP},
                            {CLASS_BUTTON, "&Muista", kRemember, 40, 20, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
                            {CLASS_EDIT, "", kHidden, 40, 35, 60, 12, WS_BORDER | WS_TABSTOP},
                            {CLASS_EDIT, "", kOff, 40, 50, 60, 12, WS_BORDER | WS_TABSTOP | WS_DISABLED},
                            {CLASS_STATIC, "x", kSkip, 5, 50, 30, 10, SS_RIGHT},
                            {CLASS_BUTTON, "OK", IDOK, 110, 5, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                            {CLASS_BUTTON, "&Peruuta", IDCANCEL, 110, 22, 40, 14, BS_PUSHBUTTON | WS_TABSTOP},
                            {CLASS_STATIC, "&Tila", kLabel, 5, 65, 30, 10, SS_LEFT}}};

class Dialogs : public DialogScreenTest {};

TEST_F(Dialogs, TemplateBecomesWindowsInDialogUnitsWithTheMessagesOfCreation) {
  HWND focusAtInit = 0;
  handler = [&](HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) focusAtInit = static_cast<HWND>(wParam);
    return message == WM_INITDIALOG ? TRUE : FALSE;
  };
  HWND dialog = Open(kForm, 0, 1234);
  ASSERT_NE(dialog, 0);
  EXPECT_EQ(TextOf(dialog), "Lomake");
  char name[16];
  GetClassName(dialog, name, sizeof name);
  EXPECT_STREQ(name, "#32770");
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client, (RECT{0, 0, 240, 130}));
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  RECT frame;
  GetWindowRect(dialog, &frame);
  EXPECT_EQ((POINT{frame.left, frame.top}), (POINT{30, 33}));  // an ownerless dialog lies on the screen
  // 40, 5, 60 x 12 dialog units: x * 6 / 4 and y * 13 / 8, rounded.
  EXPECT_EQ(ControlRect(GetDlgItem(dialog, kName)), (RECT{60, 8, 150, 28}));

  // The font comes before WM_INITDIALOG, which carries the init parameter
  // and the first tab stop; its TRUE puts the focus there.
  const auto setFont = Got(WM_SETFONT), init = Got(WM_INITDIALOG);
  ASSERT_EQ(init.size(), 1u);
  ASSERT_FALSE(setFont.empty());
  EXPECT_EQ(setFont[0].wParam, GetDialogFont());
  EXPECT_EQ(init[0].lParam, 1234);
  EXPECT_EQ(focusAtInit, GetDlgItem(dialog, kName));
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName));
  EXPECT_EQ(GetActiveWindow(), dialog);
  // The dialog hears its size when it is first shown, once.
  const auto sizes = Got(WM_SIZE);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0].lParam, MAKELPARAM(240, 130));
  ShowWindow(dialog, SW_HIDE);
  ShowWindow(dialog, SW_SHOW);
  EXPECT_EQ(Got(WM_SIZE).size(), 1u);
  EXPECT_EQ(GetWindowLongPtr(dialog, DWL_DLGPROC), reinterpret_cast<std::intptr_t>(TestDialogProc));
}

TEST_F(Dialogs, PrivateClassAndTheTemplatesMenu) {
  static const MenuTemplate menu{{{MF_POPUP, 0, "&Tiedosto", {{MF_STRING, 40, "&Lopeta", {}}}}}};
  static const std::vector<ResourceEntry> resources{{RT_MENU, "LOMAKEMENU", &menu}};
  HINSTANCE instance = RegisterResources(&resources);
  WNDCLASS wc;
  wc.lpfnWndProc = DefDlgProc;
  wc.cbWndExtra = 30;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "LomakeLuokka";
  ASSERT_NE(RegisterClass(&wc), 0);
  DialogTemplate tmpl = kForm;
  tmpl.className = "LomakeLuokka";
  tmpl.menuName = "LOMAKEMENU";
  HWND dialog = CreateDialogIndirectParam(instance, &tmpl, 0, TestDialogProc, 0);
  ASSERT_NE(dialog, 0);
  Pump(dialog);
  char name[32];
  GetClassName(dialog, name, sizeof name);
  EXPECT_STREQ(name, "LomakeLuokka");
  HMENU bar = GetMenu(dialog);
  ASSERT_NE(bar, 0);
  EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), 40u);
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.bottom, 130);  // the client keeps the template's size below the bar
  EXPECT_EQ(Got(WM_INITDIALOG).size(), 1u);
  EXPECT_EQ(Pixel(dialog, 5, 120), kWhite);  // the class's background

  tmpl.className = "EiLuokkaa";
  EXPECT_EQ(CreateDialogIndirectParam(instance, &tmpl, 0, TestDialogProc, 0), 0);
  DialogTemplate broken = kForm;
  broken.controls.push_back({"EIOLE", "", 99, 0, 0, 10, 10, 0});
  const int windows = GetUserCounts().windows;
  EXPECT_EQ(CreateDialogIndirectParam(instance, &broken, 0, TestDialogProc, 0), 0);
  EXPECT_EQ(GetUserCounts().windows, windows);  // nothing of it stays behind
}

TEST_F(Dialogs, ControlsReachedByTheirIdentifiers) {
  HWND dialog = Open(kForm);
  HWND label = detail::ChildWindows(dialog).at(0);
  EXPECT_EQ(GetDlgCtrlID(label), -1);
  EXPECT_EQ(GetDlgItem(dialog, -1), label);
  EXPECT_EQ(GetDlgItem(dialog, 999), 0);
  SetDlgItemText(dialog, kName, "Ville");
  char text[16];
  EXPECT_EQ(GetDlgItemText(dialog, kName, text, sizeof text), 5);
  EXPECT_STREQ(text, "Ville");
  SetDlgItemInt(dialog, kName, -12, TRUE);
  EXPECT_EQ(TextOf(GetDlgItem(dialog, kName)), "-12");
  SetDlgItemInt(dialog, kName, -1, FALSE);
  EXPECT_EQ(TextOf(GetDlgItem(dialog, kName)), "4294967295");
  SendDlgItemMessage(dialog, kName, EM_SETSEL, 1, 3);
  EXPECT_EQ(SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0), MAKELONG(1, 3));
  CheckDlgButton(dialog, kRemember, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRemember), BST_CHECKED);
  RECT units{0, 0, 4, 48};
  EXPECT_TRUE(MapDialogRect(dialog, &units));
  EXPECT_EQ(units, (RECT{0, 0, 6, 78}));
  EXPECT_FALSE(MapDialogRect(0, &units));

  // Tab order: visible, enabled tab stops in template order, wrapping.
  ShowWindow(GetDlgItem(dialog, kHidden), SW_HIDE);
  HWND name = GetDlgItem(dialog, kName), ok = GetDlgItem(dialog, IDOK), cancel = GetDlgItem(dialog, IDCANCEL);
  EXPECT_EQ(GetNextDlgTabItem(dialog, name, FALSE), GetDlgItem(dialog, kRemember));
  EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, kRemember), FALSE), ok);
  EXPECT_EQ(GetNextDlgTabItem(dialog, cancel, FALSE), name);
  EXPECT_EQ(GetNextDlgTabItem(dialog, name, TRUE), cancel);
  EXPECT_EQ(GetNextDlgGroupItem(dialog, ok, FALSE), cancel);
  EXPECT_EQ(GetNextDlgGroupItem(dialog, cancel, FALSE), GetDlgItem(dialog, kLabel));
}

TEST_F(Dialogs, TabShiftTabEnterEscAndTheSystemMenuBox) {
  HWND dialog = Open(kForm);
  HWND name = GetDlgItem(dialog, kName);
  screen::PressKey(VK_TAB);
  screen::PressKey(VK_TAB);
  screen::PressKey(VK_TAB);
  Pump(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));  // the disabled and the plain ones are passed over
  screen::PressKey(VK_TAB, 0, MOD_SHIFT);
  screen::PressKey(VK_TAB, 0, MOD_SHIFT);
  screen::PressKey(VK_TAB, 0, MOD_SHIFT);
  Pump(dialog);
  EXPECT_EQ(GetFocus(), name);
  EXPECT_EQ(SendMessage(name, EM_GETSEL, 0, 0), MAKELONG(0, 4));  // tabbing in selects the text

  // Enter in the field presses the default button; on a push button, that one.
  screen::PressKey(VK_RETURN, U'\r');
  Pump(dialog);
  EXPECT_EQ(Commands(), (std::vector<int>{IDOK}));
  SetFocus(GetDlgItem(dialog, IDCANCEL));
  screen::PressKey(VK_RETURN, U'\r');
  screen::PressKey(VK_ESCAPE, 0x1B);
  Pump(dialog);
  EXPECT_EQ(Commands(), (std::vector<int>{IDOK, IDCANCEL, IDCANCEL}));
  EXPECT_EQ(TextOf(name), "Anna");  // Enter typed nothing into the field

  // A double-click on the system-menu box asks the dialog to cancel.
  seen.clear();
  RECT frame;
  GetWindowRect(dialog, &frame);
  screen::Click(frame.left + 12, frame.top + 12);
  screen::Click(frame.left + 12, frame.top + 12);
  Pump(dialog);
  EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL}));
  EXPECT_TRUE(IsWindow(dialog));  // the dialog procedure decides what cancelling does
}

TEST_F(Dialogs, MnemonicsChooseTheirControls) {
  HWND dialog = Open(kForm);
  SetFocus(GetDlgItem(dialog, IDOK));
  screen::PressKey('M', 0, MOD_ALT);
  Pump(dialog);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRemember), BST_CHECKED);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kRemember));
  // A label hands its letter on to the next tab stop: the field after it.
  screen::PressKey('N', 0, MOD_ALT);
  Pump(dialog);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName));
  EXPECT_EQ(SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0), MAKELONG(0, 4));
  // In a field the letter is typed; on a button it chooses without Alt.
  screen::PressKey('P', U'p');
  Pump(dialog);
  EXPECT_EQ(TextOf(GetDlgItem(dialog, kName)), "p");
  EXPECT_EQ(Commands(), (std::vector<int>{kRemember}));
  SetFocus(GetDlgItem(dialog, kRemember));
  screen::PressKey('P', U'p');
  Pump(dialog);
  EXPECT_EQ(Commands(), (std::vector<int>{kRemember, IDCANCEL}));
}

}  // namespace
}  // namespace dialogtest

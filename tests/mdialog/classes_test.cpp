// Class registration, plain windows and the start of the application,
// against the stub window system.
#include <gtest/gtest.h>

#include "fake_platform.h"
#include "host/gdi.h"
#include "host/messages.h"
#include "mdialog/mdialog.h"

namespace {

using mdtest::callsOf;
using mdtest::fake;
using namespace host;

// Nothing here calls it: the fake's createWindowEx sends no messages, so only its address matters,
// compared with lpfnWndProc.
LRESULT classProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
BOOL dialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class Classes : public ::testing::Test {
 protected:
  // Built before each test body and destroyed after it, so the log, the registered classes and the
  // created windows start empty in each test.
  mdtest::FakeScope scope;
};

TEST_F(Classes, DialogClassIsRegisteredOnceWithItsFields) {
  // The fake's list of known classes is empty here, so this call registers. It answers 0 just as
  // the repeat below does, so only the length of `registered` tells the two apart.
  EXPECT_EQ(MDialogRegisterClass(0x77, "cVecClass", "IKONI", classProc, nullptr), 0);
  ASSERT_EQ(fake().registered.size(), 1u);
  const WNDCLASS& wc = fake().registered[0];
  EXPECT_EQ(wc.style, 0u);
  EXPECT_EQ(wc.lpfnWndProc, classProc);
  EXPECT_EQ(wc.cbClsExtra, 0);
  EXPECT_EQ(wc.cbWndExtra, 30);
  EXPECT_EQ(wc.hInstance, 0x77);
  EXPECT_EQ(wc.hbrBackground, GetStockObject(GRAY_BRUSH));
  EXPECT_EQ(wc.lpszMenuName, nullptr);
  EXPECT_STREQ(wc.lpszClassName, "cVecClass");
  // Handles are logged in decimal, so instance 0x77 appears as 119.
  EXPECT_EQ(callsOf("LoadIcon"), std::vector<std::string>{"LoadIcon 119 IKONI"});
  EXPECT_EQ(callsOf("LoadCursor"), std::vector<std::string>{"LoadCursor 0 #32512"});
  EXPECT_EQ(callsOf("GetClassInfo"), std::vector<std::string>{"GetClassInfo 0 cVecClass"});

  EXPECT_EQ(MDialogRegisterClass(0x77, "cVecClass", "IKONI", classProc, nullptr), 0);
  EXPECT_EQ(fake().registered.size(), 1u);  // an existing class is left alone
}

TEST_F(Classes, ClassHookSeesTheClassBeforeItIsRegistered) {
  // Replaces the 30 extra bytes that the previous test expects when no hook is given.
  MDialogClassHook hook = [](WNDCLASS* wc) { wc->cbWndExtra = 64; };
  MDialogRegisterClass(0x77, "Oma", nullptr, classProc, hook);
  ASSERT_EQ(fake().registered.size(), 1u);
  EXPECT_EQ(fake().registered[0].cbWndExtra, 64);
  EXPECT_EQ(callsOf("LoadIcon"), std::vector<std::string>{"LoadIcon 0 #32512"});  // the system's icon
}

struct StyleCase {
  DWORD given;
  DWORD used;
};

TEST_F(Classes, WindowGetsACaptionUnlessItHasOne) {
  // The caption bits are WS_BORDER and WS_DLGFRAME. 0x44C40000 has both (0x00C00000) and either
  // one alone is enough, so those styles pass unchanged. 0 and WS_CHILD have neither and gain the
  // whole WS_OVERLAPPEDWINDOW, while WS_CHILD itself stays set.
  for (StyleCase c : {StyleCase{0, WS_OVERLAPPEDWINDOW}, StyleCase{WS_CHILD, WS_CHILD | WS_OVERLAPPEDWINDOW},
                      StyleCase{0x44C40000, 0x44C40000}, StyleCase{WS_BORDER, WS_BORDER},
                      StyleCase{WS_DLGFRAME | WS_VISIBLE, WS_DLGFRAME | WS_VISIBLE}}) {
    // Makes index 0 the record of this pass, and of the last pass once the loop is over.
    fake().created.clear();
    ASSERT_NE(MDialogCreateWindow(0x77, "Ikkuna", nullptr, 0x30, "Otsikko", classProc, c.given, SW_SHOW, nullptr), 0);
    ASSERT_EQ(fake().created.size(), 1u);
    EXPECT_EQ(fake().created[0].style, c.used) << std::hex << c.given;
  }
  const auto& call = fake().created[0];
  EXPECT_EQ(call.className, "Ikkuna");
  EXPECT_EQ(call.title, "Otsikko");
  EXPECT_EQ(call.parent, 0x30);
  EXPECT_EQ(call.instance, 0x77);
  for (int v : {call.x, call.y, call.width, call.height}) EXPECT_EQ(v, CW_USEDEFAULT);
}

TEST_F(Classes, WindowClassKeepsItsFirstRegistration) {
  // Changes two fields that can be told from the defaults, so the structure that went through the
  // hook is recognisable afterwards.
  MDialogClassHook black = [](WNDCLASS* wc) {
    wc->hbrBackground = GetStockObject(BLACK_BRUSH);
    wc->hCursor = 0;
  };
  HWND first =
      MDialogCreateWindow(0x77, "LinAlkuClass", nullptr, 0x30, " Alkukuva", classProc, 0x44C40000, SW_SHOW, black);
  HWND second =
      MDialogCreateWindow(0x77, "LinAlkuClass", nullptr, 0x30, "Toinen", classProc, 0x44C40000, SW_SHOW, nullptr);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);  // a refused registration does not stop the window
  const WNDCLASS& wc = fake().registered[0];
  EXPECT_EQ(wc.hbrBackground, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(wc.hCursor, 0);
  EXPECT_EQ(wc.cbWndExtra, 0);
  EXPECT_STREQ(wc.lpszMenuName, "menu");
  // The fake records a registration before it refuses a duplicate name. Index 1 is therefore the
  // refused second attempt, built without the hook, and index 0 is the class in force.
  EXPECT_EQ(fake().registered[1].hbrBackground, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(callsOf("ShowWindow"), (std::vector<std::string>{"ShowWindow " + std::to_string(first) + " 5",
                                                             "ShowWindow " + std::to_string(second) + " 5"}));
}

TEST_F(Classes, FailedWindowIsNotShown) {
  // The fake still records the attempt but hands out no window handle.
  fake().createFails = true;
  EXPECT_EQ(MDialogCreateWindow(0x77, "Ikkuna", nullptr, 0, "", classProc, 0, SW_SHOW, nullptr), 0);
  EXPECT_TRUE(callsOf("ShowWindow").empty());
}

TEST_F(Classes, StartAppRegistersCreatesAndShowsTheMainDialog) {
  DialogTemplate lindlg;
  // The fake keeps only the address, so the template has to outlive the calls that look it up.
  fake().templates["LINDLG"] = &lindlg;
  HWND main =
      MDialogStartApp(0x55, "cVecClass", "IKONI", 0, "LINDLG", DefDlgProc, dialogProc, 0, SW_SHOWNORMAL, nullptr);
  ASSERT_NE(main, 0);
  EXPECT_EQ(MDialogInstance(0), 0x55);  // remembered
  EXPECT_EQ(fake().registered[0].hInstance, 0x55);
  EXPECT_EQ(fake().registered[0].lpfnWndProc, DefDlgProc);
  ASSERT_NE(MDialogFind(main), nullptr);
  EXPECT_EQ(MDialogFind(main)->kind, MD_DESTROY_ON_CLOSE);
  EXPECT_EQ(callsOf("ShowWindow"), std::vector<std::string>{"ShowWindow " + std::to_string(main) + " 1"});

  // A later start without an instance keeps the remembered one.
  fake().log.clear();
  // PUUTTUU is not among the fake's templates, so findResource answers 0 and there is no dialog to
  // show.
  EXPECT_EQ(MDialogStartApp(0, "cVecClass", "IKONI", 0, "PUUTTUU", DefDlgProc, dialogProc, 0, SW_SHOW, nullptr), 0);
  EXPECT_EQ(MDialogInstance(0), 0x55);
  EXPECT_TRUE(callsOf("ShowWindow").empty());
  // For a nonzero window the fake answers GWW_HINSTANCE with its own `instance`, which differs
  // from the remembered 0x55 and so shows which source was used.
  EXPECT_EQ(MDialogInstance(0x30), 0x77);  // a window names its own instance
}

}  // namespace

// Classes, creating and destroying windows, and what a handle stands for.
#include <cstring>
#include <string>

#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

class LifecycleTest : public WindowTest {};

TEST_F(LifecycleTest, CreationSendsNcCreateCreateMoveAndSizeWithTheCreateStruct) {
  int param = 0;
  std::string textInCreate;
  // The handler reads the title while WM_CREATE is still running, which shows that the text is
  // stored before the window hears of its creation.
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_CREATE) {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      EXPECT_EQ(cs->lpCreateParams, &param);
      EXPECT_EQ(cs->cx, 120);
      char text[32];
      GetWindowText(h, text, sizeof text);
      textInCreate = text;
    }
    return DefWindowProc(h, m, wp, lp);
  };
  HWND w = CreateWindowEx(0, "TestWindow", "Otsikko", WS_POPUP | WS_CAPTION, 10, 20, 120, 80, 0, 0, 0, &param);
  ASSERT_NE(w, 0);
  // GetWindowText inside the handler is itself delivered as WM_GETTEXT and lands in the log. It is
  // dropped here, so that the fixed positions 0 to 3 below name only the creation messages.
  std::vector<LoggedMessage> sent;
  for (const LoggedMessage& l : log) {
    if (l.message != WM_GETTEXT) sent.push_back(l);
  }
  ASSERT_GE(sent.size(), 4u);
  EXPECT_EQ(sent[0].message, WM_NCCREATE);
  EXPECT_EQ(sent[1].message, WM_CREATE);
  EXPECT_EQ(sent[2].message, WM_MOVE);
  EXPECT_EQ(sent[3].message, WM_SIZE);
  EXPECT_EQ(textInCreate, "Otsikko");
  RECT client;
  GetClientRect(w, &client);
  // WM_SIZE carries the client size, not the window size: the width in the low word and the height
  // in the high word. For the 120 wide window the low word is 118, one border pixel being lost on
  // each side.
  EXPECT_EQ(sent[3].lParam, MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  EXPECT_EQ(client, (RECT{0, 0, 120 - 2, 80 - 2 - GetSystemMetrics(SM_CYCAPTION)})) << "border and caption";
  EXPECT_FALSE(IsWindowVisible(w)) << "no WS_VISIBLE";
}

TEST_F(LifecycleTest, CreationThatTheWindowRefusesLeavesNothing) {
  // The two messages refuse in different ways: WM_NCCREATE with FALSE, WM_CREATE with -1. A 0 from
  // WM_CREATE would mean success.
  for (UINT refuseAt : {WM_NCCREATE, WM_CREATE}) {
    handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
      if (m == refuseAt) return m == WM_CREATE ? -1 : FALSE;
      return DefWindowProc(h, m, wp, lp);
    };
    EXPECT_EQ(Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50}), 0);
    // The window count must be back at zero after each round, so a window refused halfway may not
    // keep its slot.
    EXPECT_EQ(GetUserCounts().windows, 0);
  }
  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(Make(WS_CHILD, {0, 0, 10, 10}, 0, 1), 0) << "a child needs a parent";
}

TEST_F(LifecycleTest, DefaultPlacesCascade) {
  HWND a = CreateWindowEx(0, "TestWindow", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, 0, nullptr);
  HWND b = CreateWindowEx(0, "TestWindow", "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, 0, 0, 0, nullptr);
  RECT ra, rb;
  GetWindowRect(a, &ra);
  GetWindowRect(b, &rb);
  // The second window is moved right and down by the same step, so neither covers the other's
  // corner. The step itself is not fixed here, only that it is positive and equal both ways.
  EXPECT_GT(rb.left, ra.left);
  EXPECT_EQ(rb.left - ra.left, rb.top - ra.top);
  EXPECT_EQ(ra.right - ra.left, kScreenWidth * 3 / 4);
  EXPECT_LE(rb.bottom, kScreenHeight);
}

// Children go first; each gets WM_DESTROY and then WM_NCDESTROY.
TEST_F(LifecycleTest, DestroyingAWindowDestroysItsChildrenFirst) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, parent, 1);
  HWND grandchild = Make(WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, child, 2);
  // For a popup the parent argument names an owner: the window is not inside the parent's client
  // area, yet it must go when the owner goes.
  HWND owned = Make(WS_POPUP | WS_VISIBLE, {150, 0, 200, 50}, parent);
  log.clear();
  ASSERT_TRUE(DestroyWindow(parent));
  std::vector<std::pair<HWND, UINT>> order;
  for (const LoggedMessage& l : log) {
    if (l.message == WM_DESTROY || l.message == WM_NCDESTROY) order.emplace_back(l.hwnd, l.message);
  }
  // The owned popup goes first, then the tree from the innermost window outwards. Each window gets
  // both of its messages before the next one gets its first, so the two kinds never interleave
  // between windows.
  std::vector<std::pair<HWND, UINT>> expected = {
      {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
      {child, WM_DESTROY}, {child, WM_NCDESTROY}, {parent, WM_DESTROY},     {parent, WM_NCDESTROY},
  };
  EXPECT_EQ(order, expected);
  for (HWND h : {parent, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(GetUserCounts().windows, 0);
}

// The program closes its main window from the window's own handler and
// goes on running in that handler.
TEST_F(LifecycleTest, AWindowDestroyedInsideItsOwnHandlerIsRefusedButSafe) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, w, 1);
  bool refusedInside = false;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // Only w reacts to WM_USER, and everything after DestroyWindow runs with a handle that is
    // already dead while its handler is still on the stack.
    if (m == WM_USER && h == w) {
      DestroyWindow(h);
      RECT r;
      // Each call must fail quietly on the dead handle. The nested SendMessage gives 0 without
      // reaching this handler, which the zero count of WM_USER + 1 confirms below. The child has
      // gone together with its parent.
      refusedInside = !IsWindow(h) && !GetClientRect(h, &r) && SendMessage(h, WM_USER + 1, 0, 0) == 0 &&
                      !SetWindowText(h, "x") && !IsWindow(child);
      // DefWindowProc gives 0 for a dead handle, so the sum is 0 + 42. That the sender receives 42
      // shows that the handler's answer survives the destruction of its window.
      return DefWindowProc(h, WM_GETTEXTLENGTH, 0, 0) + 42;
    }
    return DefWindowProc(h, m, wp, lp);
  };
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 42);
  EXPECT_TRUE(refusedInside);
  EXPECT_EQ(Count(WM_USER + 1), 0);
  EXPECT_FALSE(DestroyWindow(w)) << "twice";
}

TEST_F(LifecycleTest, InputForAWindowClosedByAnEarlierClickIsNotDeliveredToIt) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_LBUTTONDOWN) DestroyWindow(h);
    return DefWindowProc(h, m, wp, lp);
  };
  // Both clicks are queued before anything is pumped. The first button press destroys w, so the
  // release of that click and both messages of the second have no window left: one WM_LBUTTONDOWN
  // is logged and no WM_LBUTTONUP.
  screen::Click(10, 10);
  screen::Click(20, 20);
  screen::PumpUntilIdle();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(Count(WM_LBUTTONDOWN), 1);
  EXPECT_EQ(Count(WM_LBUTTONUP), 0);
}

TEST_F(LifecycleTest, StaleAndForeignHandlesAreRefused) {
  HWND live = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND dead = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  DestroyWindow(dead);
  // The focus is put on a live window first, so that a refused SetFocus below can be seen to leave
  // it there.
  SetFocus(live);
  // A brush handle is a valid handle of another kind. The window calls must tell it from a window
  // and not merely check that the number is in use.
  auto brush = static_cast<HWND>(CreateSolidBrush(RGB(1, 2, 3)));
  for (HWND h : {dead, brush, HWND{0}}) {
    SCOPED_TRACE(h == brush ? "a brush handle" : h == 0 ? "zero" : "destroyed");
    // The outputs start with recognisable values. The point must still be {5, 6} after the failed
    // conversion.
    RECT r{1, 2, 3, 4};
    POINT p{5, 6};
    char text[8] = "keep";
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 10, 10, TRUE));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(ClientToScreen(h, &p));
    EXPECT_EQ(p, (POINT{5, 6}));
    EXPECT_FALSE(SetWindowText(h, "x"));
    EXPECT_EQ(GetWindowText(h, text, sizeof text), 0);
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(GetWindowWord(h, GWW_ID), 0);
    EXPECT_EQ(GetParent(h), 0);
    // Zero is left out here because it has a meaning of its own in these calls: GetDC gives the
    // screen's DC, PostMessage posts to the thread, and SetFocus takes the focus away from every
    // window.
    if (h != 0) {
      EXPECT_EQ(GetDC(h), 0);
      EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
      EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
      EXPECT_EQ(SetFocus(h), 0);
      EXPECT_EQ(GetFocus(), live);
    }
  }
  DeleteObject(brush);
}

TEST_F(LifecycleTest, WindowWordsLongsAndExtraBytes) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, parent, 77);
  EXPECT_EQ(GetWindowWord(child, GWW_ID), 77);
  EXPECT_EQ(GetWindowWord(child, GWW_HWNDPARENT), parent);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(child, GWL_STYLE)), WS_CHILD | WS_VISIBLE);
  // SetWindowLong returns the value it replaces, and 0 here shows that the extra bytes start out
  // cleared. It also returns 0 on failure, which is why the value is read back next.
  EXPECT_EQ(SetWindowLong(child, 4, 0x12345678), 0);
  EXPECT_EQ(GetWindowLong(child, 4), 0x12345678);
  // The word at the same offset is the low half of the long: 0x5678 of 0x12345678.
  EXPECT_EQ(GetWindowWord(child, 4), 0x5678);
  // A long takes 4 bytes, so offset 4 fills bytes 4 to 7 and is the last that fits. Offset 5 would
  // need byte 8.
  EXPECT_EQ(SetWindowLong(child, 5, 1), 0) << "past the 8 extra bytes";
  EXPECT_EQ(GetWindowLong(child, 5), 0);
  int marker = 0;
  // The pointer takes all 8 extra bytes from offset 0 and so overwrites the long stored at offset
  // 4 above.
  SetWindowLongPtr(child, 0, reinterpret_cast<std::intptr_t>(&marker));
  EXPECT_EQ(GetWindowLongPtr(child, 0), reinterpret_cast<std::intptr_t>(&marker));
  EXPECT_EQ(GetWindowLongPtr(child, 1), 0) << "a pointer does not fit from offset 1";
  EXPECT_EQ(GetWindowLongPtr(child, GWL_WNDPROC), reinterpret_cast<std::intptr_t>(&LoggingProc));
}

TEST_F(LifecycleTest, TextIsUtf8AndNeverCutInsideACharacter) {
  HWND w = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, {0, 0, 100, 100});
  ASSERT_TRUE(SetWindowText(w, "a\xC3\xA4"));  // "aä"
  // The length is counted in bytes, not characters: 1 for "a" and 2 for "ä".
  EXPECT_EQ(GetWindowTextLength(w), 3);
  char buffer[8];
  // A buffer of 3 has room for 2 bytes and the terminator. That would hold "a" and half of "ä", so
  // the whole "ä" is left out and 1 is returned. With 4 the text just fits.
  EXPECT_EQ(GetWindowText(w, buffer, 3), 1);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(GetWindowText(w, buffer, 4), 3);
  EXPECT_STREQ(buffer, "a\xC3\xA4");
}

TEST_F(LifecycleTest, ClassNamesAreUniqueAndStayWhileTheirWindowsLive) {
  WNDCLASS wc;
  wc.lpfnWndProc = LoggingProc;
  wc.lpszClassName = "testwindow";
  // The class "TestWindow" is already registered, and a spelling that differs only in case counts
  // as the same name.
  EXPECT_EQ(RegisterClass(&wc), 0) << "names ignore case";
  WNDCLASS info;
  ASSERT_TRUE(GetClassInfo(0, "TESTWINDOW", &info));
  EXPECT_EQ(info.cbWndExtra, 8);
  // The lookup ignores case, but the class keeps the spelling it was registered with.
  EXPECT_STREQ(info.lpszClassName, "TestWindow");
  HWND w = Make(WS_POPUP, {0, 0, 10, 10});
  char name[16];
  // The result is the length of "TestWindow" without its terminator.
  EXPECT_EQ(GetClassName(w, name, sizeof name), 10);
  // The class is refused removal while w lives, even though w was never shown. After DestroyWindow
  // the same call succeeds.
  EXPECT_FALSE(UnregisterClass("TestWindow", 0));
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("TestWindow", 0));
  EXPECT_FALSE(GetClassInfo(0, "TestWindow", &info));
  // The count is compared with the one saved in userBefore, so exactly this one class may have
  // gone.
  EXPECT_EQ(GetUserCounts().classes, userBefore.classes - 1);
}

}  // namespace
}  // namespace windowtest

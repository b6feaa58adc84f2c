// The queue and the two ways of delivering a message.
#include <string>

#include "host/detail/window_hooks.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;

class MessagesTest : public WindowTest {};

TEST_F(MessagesTest, SendMessageRunsAtOnceAndNests) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {60, 0, 110, 50});
  std::vector<std::string> trace;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    std::string who = h == a ? "a" : "b";
    // Messages below WM_USER, such as those for painting or activation, go to the default handling
    // and stay out of the trace.
    if (m < WM_USER) return DefWindowProc(h, m, wp, lp);
    trace.push_back(who + " in " + std::to_string(m - WM_USER));
    LRESULT r = 1;
    // Each send returns only after the inner handler has finished, so the result grows on the way
    // out: WM_USER + 2 gives 1, b makes it 101 and a makes it 111.
    if (m == WM_USER) r = SendMessage(b, WM_USER + 1, 0, 0) + 10;
    if (m == WM_USER + 1) r = SendMessage(a, WM_USER + 2, 0, 0) + 100;
    trace.push_back(who + " out " + std::to_string(m - WM_USER));
    return r;
  };
  EXPECT_EQ(SendMessage(a, WM_USER, 0, 0), 111);
  EXPECT_EQ(trace, (std::vector<std::string>{"a in 0", "b in 1", "a in 2", "a out 2", "b out 1", "a out 0"}));
}

TEST_F(MessagesTest, PostedMessagesComeInOrderAndQuitOnlyAfterThem) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  // The painting due from creation is done first, so that the queue holds only what the test puts
  // there.
  screen::PumpUntilIdle();
  PostMessage(w, WM_USER, 1, 0);
  // The quit is asked for between two posted messages but waits until both are taken. The expected
  // order is therefore 1, 2, WM_QUIT, and then the painting, which ranks last of all.
  PostQuitMessage(7);
  PostMessage(w, WM_USER, 2, 0);
  InvalidateRect(w, nullptr, TRUE);
  MSG m;
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 1u);
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 2u);
  EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 7u);
  // WM_QUIT is handed out once. The next call goes on with the pending work and does not report
  // the quit again.
  ASSERT_TRUE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.message, WM_PAINT);
  EXPECT_FALSE(PostMessage(static_cast<HWND>(w + 1000), WM_USER, 0, 0)) << "no such window";
}

TEST_F(MessagesTest, PeekMessageFiltersAndCanLeaveTheMessage) {
  HWND a = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND b = Make(WS_POPUP | WS_VISIBLE, {60, 0, 110, 50});
  screen::PumpUntilIdle();
  PostMessage(a, WM_USER + 5, 0, 0);
  PostMessage(b, WM_USER + 1, 0, 0);
  MSG m;
  // The window filter passes over a's older message, and PM_NOREMOVE leaves b's in the queue for
  // the next call to find.
  ASSERT_TRUE(PeekMessage(&m, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
  // The range takes in both of its ends, WM_USER to WM_USER + 2, so WM_USER + 5 stays queued. It
  // is found by the unfiltered call further down.
  ASSERT_TRUE(PeekMessage(&m, 0, WM_USER, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b) << "the range skips the first message";
  EXPECT_FALSE(PeekMessage(&m, b, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 5);
  EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
}

TEST_F(MessagesTest, GetMessageEndsWithQuitWhenNoInputWillCome) {
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  // Nothing here posts a quit. GetMessage gives WM_QUIT with code 0 once the queue is empty and no
  // input can follow, so a plain message loop ends instead of waiting forever.
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) DispatchMessage(&m);
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 0u);
}

// A key that types a character brings its WM_CHAR only through
// TranslateMessage, right after itself; text input brings WM_CHAR alone.
TEST_F(MessagesTest, CharactersTravelWithTheirKeys) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  screen::PumpUntilIdle();
  ASSERT_EQ(GetFocus(), w);
  screen::PressKey('A', U'a');
  screen::PressKey('B', U'b');
  screen::TypeText("\xC3\xA4");  // ä
  // No character is given for this key, yet WM_SYSCHAR is expected with 'v': with Alt held it is
  // derived from the key itself, in lower case.
  screen::PressKey('V', 0, MOD_ALT);
  std::vector<std::pair<UINT, WPARAM>> seen;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    // Paint messages are handled at once and kept out of the list, which is to hold only keys and
    // characters.
    if (m.message == WM_PAINT) {
      DispatchMessage(&m);
      continue;
    }
    seen.emplace_back(m.message, m.wParam);
    // The first key is "consumed", as an accelerator would: no character.
    if (!(m.message == WM_KEYDOWN && m.wParam == 'A')) TranslateMessage(&m);
  }
  // B's WM_CHAR comes before B's WM_KEYUP, although the release was already queued when the key
  // was translated. The two bytes of "ä" arrive as one character, 0xE4. Alt goes down as a system
  // key, but its release after V is a plain WM_KEYUP.
  std::vector<std::pair<UINT, WPARAM>> expected = {
      {WM_KEYDOWN, 'A'}, {WM_KEYUP, 'A'},    {WM_KEYDOWN, 'B'},        {WM_CHAR, 'b'},
      {WM_KEYUP, 'B'},   {WM_CHAR, 0xE4},    {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'V'},
      {WM_SYSCHAR, 'v'}, {WM_SYSKEYUP, 'V'}, {WM_KEYUP, VK_MENU},
  };
  EXPECT_EQ(seen, expected);
}

// Typed text is decoded as strictly as every other text of the system: an
// overlong form must not smuggle in a "/" and a surrogate is no character.
TEST_F(MessagesTest, BrokenTypedTextGivesAReplacementForEveryBadByte) {
  Make(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  screen::PumpUntilIdle();
  // After "a" come two bytes of an overlong "/", three bytes of a surrogate and a correct
  // three-byte euro sign. The five bad bytes give one 0xFFFD each, and the euro sign gives the
  // single 0x20AC.
  screen::TypeText("a\xC0\xAF\xED\xA0\x80\xE2\x82\xAC");
  std::vector<WPARAM> chars;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    if (m.message == WM_CHAR) chars.push_back(m.wParam);
    DispatchMessage(&m);
  }
  const WPARAM bad = 0xFFFD;
  EXPECT_EQ(chars, (std::vector<WPARAM>{'a', bad, bad, bad, bad, bad, 0x20AC}));
}

TEST_F(MessagesTest, KeysGoToTheFocusAndShowInKeyState) {
  HWND top = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 50, 50}, top, 3);
  screen::PumpUntilIdle();
  SetFocus(child);
  bool shiftSeen = false;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // The state is read while the Tab is being handled. The high bit, 0x8000, means that the key
    // is down at that moment of the input, not when it was queued.
    if (m == WM_KEYDOWN && wp == VK_TAB) shiftSeen = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    return DefWindowProc(h, m, wp, lp);
  };
  screen::PressKey(VK_TAB, U'\t', MOD_SHIFT);
  screen::PumpUntilIdle();
  // The two presses are Shift and Tab: the modifier is sent as a key of its own, and both go to
  // the focused child alone.
  ASSERT_EQ(Count(WM_KEYDOWN, child), 2);
  EXPECT_EQ(Count(WM_KEYDOWN, top), 0);
  EXPECT_EQ(Got(WM_CHAR, child).at(0).wParam, U'\t');
  EXPECT_TRUE(shiftSeen);
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(MessagesTest, PeekMessageInsideAHandlerDispatchesWaitingInput) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  screen::PumpUntilIdle();
  // The value -1 tells a handler that never ran from one that ran and saw no click.
  int clicksInside = -1;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m != WM_USER) return DefWindowProc(h, m, wp, lp);
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    clicksInside = Count(WM_LBUTTONDOWN, w);
    return 0;
  };
  screen::Click(20, 30);
  PostMessage(w, WM_USER + 1, 0, 0);
  // SendMessage calls the handler directly, past the queue. The loop inside it then drains the
  // click and the posted message, so both are handled before this call returns.
  SendMessage(w, WM_USER, 0, 0);
  EXPECT_EQ(clicksInside, 1);
  ASSERT_EQ(Count(WM_USER + 1, w), 1);
  // The window sits at the screen's origin, so its client coordinates equal the screen coordinates
  // of the click.
  EXPECT_EQ(Got(WM_LBUTTONDOWN, w)[0].lParam, MAKEPOINTLPARAM(20, 30));
}

// A modal loop inside a handler takes the input that follows, in order;
// the outer loop goes on with what the inner one left.
TEST_F(MessagesTest, InputKeepsItsOrderAcrossNestedLoops) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  screen::PumpUntilIdle();
  int depth = 0;
  std::vector<std::pair<UINT, int>> seen;
  handler = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_KEYDOWN || m == WM_KEYUP) seen.emplace_back(m, depth);
    // The message is recorded before this test, so the size is 1 only for the very first press.
    // Without that condition the second click would open an inner loop too.
    if (m == WM_LBUTTONDOWN && seen.size() == 1) {
      ++depth;
      MSG msg;
      while (GetMessage(&msg, 0, 0, 0)) {
        DispatchMessage(&msg);
        // The inner loop stops at the key release and leaves the second click in the queue. The
        // outer loop takes it at depth 0.
        if (msg.message == WM_KEYUP) break;
      }
      --depth;
    }
    return DefWindowProc(h, m, wp, lp);
  };
  screen::Click(10, 10);
  screen::PressKey('K');
  screen::Click(20, 20);
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
  std::vector<std::pair<UINT, int>> expected = {{WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 1},   {WM_KEYDOWN, 1},
                                                {WM_KEYUP, 1},       {WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 0}};
  EXPECT_EQ(seen, expected);
  (void)w;
}

TEST_F(MessagesTest, DispatchOfAStaleMessageDoesNothing) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  // The message is filled in by hand, so that it still names w after w has been destroyed.
  MSG m;
  m.hwnd = w;
  m.message = WM_USER;
  DestroyWindow(w);
  // The log is emptied after the destruction, so anything found in it later would be a delivery to
  // the dead window.
  log.clear();
  EXPECT_EQ(DispatchMessage(&m), 0);
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace windowtest

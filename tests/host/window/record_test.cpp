// Recording: real input events written as replay lines, and those lines
// giving the same input again.
#include <deque>
#include <memory>
#include <sstream>

#include "host/messages.h"
#include "host/record.h"
#include "host/replay.h"
#include "host/window/screen_guard.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;
using Type = InputEvent::Type;

// Finish has to come after the last event, because the recorder holds back a pointer stop until it
// knows what follows. Without it a list that ends in moves would lose its last line.
std::vector<std::string> Record(const std::vector<InputEvent>& events) {
  std::vector<std::string> lines;
  replay::Recorder recorder([&](const std::string& line) { lines.push_back(line); });
  for (const InputEvent& e : events) recorder.Take(e);
  recorder.Finish();
  return lines;
}

// The rule behind most cases is that a pointer move counts only if something depends on it. With
// no button down, later moves replace earlier ones, and a press or wheel turn at a place carries
// that place itself. While a button is down each step is kept, since a drag may draw or select
// along its path.
TEST(Recorder, WritesInputAsReplayLines) {
  using Lines = std::vector<std::string>;
  // The text in what is printed on failure, as the event lists are hard to tell apart. In the
  // first case the moves to 5,5 and 10,20 leave one stop at 10,20. The press lands on that very
  // spot, so the stop is dropped and two lines remain.
  struct Case {
    const char* what;
    std::vector<InputEvent> events;
    Lines lines;
  } cases[] = {
      {"a wandering pointer is its last place, a press there needs no move of its own",
       {MouseEvent(Type::MouseMove, 5, 5), MouseEvent(Type::MouseMove, 10, 20), MouseEvent(Type::MouseDown, 10, 20),
        MouseEvent(Type::MouseUp, 10, 20)},
       {"down 10 20", "up 10 20"}},
      {"a press elsewhere keeps the pointer's stop, which a preview showed",
       {MouseEvent(Type::MouseMove, 7, 8), MouseEvent(Type::MouseDown, 10, 20, MouseButton::Right),
        MouseEvent(Type::MouseUp, 10, 20, MouseButton::Right)},
       {"move 7 8", "down 10 20 right", "up 10 20 right"}},
      {"a drag keeps every step",
       {MouseEvent(Type::MouseDown, 1, 1), MouseEvent(Type::MouseMove, 2, 2), MouseEvent(Type::MouseMove, 3, 3),
        MouseEvent(Type::MouseUp, 3, 3)},
       {"down 1 1", "move 2 2", "move 3 3", "up 3 3"}},
      {"the last stop is written at the end",
       {MouseEvent(Type::MouseMove, 1, 1), MouseEvent(Type::MouseMove, 40, 50)},
       {"move 40 50"}},
      {"a stop comes before the key that follows it",
       {MouseEvent(Type::MouseMove, 4, 4), KeyEvent(Type::KeyDown, 'K', U'k'), KeyEvent(Type::KeyUp, 'K')},
       {"move 4 4", "key K"}},
      {"modifiers name the key they were held for",
       {KeyEvent(Type::KeyDown, VK_SHIFT, 0, MOD_SHIFT), KeyEvent(Type::KeyDown, 'X', U'X', MOD_SHIFT),
        KeyEvent(Type::KeyUp, 'X'), KeyEvent(Type::KeyUp, VK_SHIFT), KeyEvent(Type::KeyDown, VK_MENU, 0, MOD_ALT),
        KeyEvent(Type::KeyDown, 'V', 0, MOD_ALT), KeyEvent(Type::KeyUp, 'V'), KeyEvent(Type::KeyUp, VK_MENU)},
       {"key Shift+X", "key Alt+V"}},
      {"Alt alone opens the menu bar as F10 does",
       {KeyEvent(Type::KeyDown, VK_MENU, 0, MOD_ALT), KeyEvent(Type::KeyUp, VK_MENU)},
       {"key F10"}},
      {"a press between makes Alt no menu key",
       {KeyEvent(Type::KeyDown, VK_MENU, 0, MOD_ALT), MouseEvent(Type::MouseDown, 3, 4),
        MouseEvent(Type::MouseUp, 3, 4), KeyEvent(Type::KeyUp, VK_MENU)},
       {"down 3 4", "up 3 4"}},
      {"a key's repeats are presses of their own",
       {KeyEvent(Type::KeyDown, VK_LEFT), KeyEvent(Type::KeyDown, VK_LEFT), KeyEvent(Type::KeyUp, VK_LEFT)},
       {"key Left", "key Left"}},
      {"text with no key, its control bytes left out, a leading blank as the space bar",
       {TextEvent("ä"), TextEvent(" ö\x01x")},
       {"type ä", "key Space", "type öx"}},
      {"the screen's new size", {ResizeEvent(800, 600)}, {"screen 800 600"}},
      {"the wheel at its place; a wandering pointer before it is not needed",
       {MouseEvent(Type::MouseMove, 1, 1), WheelEvent(30, 40, -2), WheelEvent(30, 40, 1)},
       {"wheel 30 40 -2", "wheel 30 40 1"}},
      {"the middle button and keys the language cannot name leave nothing",
       {MouseEvent(Type::MouseDown, 9, 9, MouseButton::Middle), MouseEvent(Type::MouseUp, 9, 9, MouseButton::Middle),
        KeyEvent(Type::KeyDown, 0xE2)},
       {}},
  };
  // Each case gets a recorder of its own through Record, so a held Alt or a waiting pointer stop
  // cannot leak into the next one.
  for (const Case& c : cases) EXPECT_EQ(Record(c.events), c.lines) << c.what;
}

// Header and Script write their lines at once, while a pointer move only waits. So a replay of the
// recording first repeats the lesson's commands and then the user's own input.
TEST(Recorder, HeaderAndALessonsCommandsComeFirst) {
  std::vector<std::string> lines;
  replay::Recorder recorder([&](const std::string& line) { lines.push_back(line); });
  recorder.Header("vektra 1.2.3", 800, 600, 2);
  // From this script the title and the empty line are dropped, and the click line loses its indent
  // and its carriage return. A comment behind a command stays, with both blanks before it.
  recorder.Script("# A title\r\n\n  click 1 2\r\nkey K  # map\n");
  recorder.Take(MouseEvent(Type::MouseMove, 5, 6));
  // The move is not among the lines yet. Pending shows what would be written if nothing made the
  // stop needless, and asking for it does not write it.
  EXPECT_EQ(recorder.Pending(), "move 5 6");
  EXPECT_EQ(lines, (std::vector<std::string>{"# vektra 1.2.3: screen 800x600, zoom 2", "click 1 2", "key K  # map"}));
}

// A key press as a desktop sends it, written and replayed: the program
// must get the same key and the same character.
TEST(Recorder, KeyLinesGiveThePressAgain) {
  // The first three fields are what the desktop reports, and the line is what must come out. A key
  // name is used only if replaying it gives the same character: E without Shift would replay as a
  // small e, so a capital made by Caps Lock becomes "type E".
  struct Case {
    WORD key;
    char32_t character;
    unsigned modifiers;
    const char* line;
  } cases[] = {
      {'E', U'e', 0, "key E"},
      {'E', U'E', MOD_SHIFT, "key Shift+E"},
      {'E', U'E', 0, "type E"},  // Caps Lock
      {'1', U'!', MOD_SHIFT, "type !"},
      {VK_OEM_MINUS, U'_', MOD_SHIFT, "key Shift+Minus"},
      {VK_OEM_MINUS, U'-', 0, "key Minus"},
      {'C', 0, MOD_CTRL, "key Ctrl+C"},
      {VK_TAB, U'\t', MOD_SHIFT, "key Shift+Tab"},
      {VK_RETURN, U'\r', 0, "key Enter"},
      {VK_SPACE, U' ', 0, "key Space"},
      {VK_F1 + 9, 0, 0, "key F10"},
      {VK_DELETE, 0, 0, "key Delete"},
  };
  for (const Case& c : cases) {
    const std::string line = replay::KeyLine(c.key, c.character, c.modifiers);
    EXPECT_EQ(line, c.line);
    // The receiving end of a replay, reduced to a list. Out has to be there because the interface
    // asks for it, but its text is not looked at here.
    struct Collect : replay::Context {
      void Input(const InputEvent& e) override { events.push_back(e); }
      std::ostream& Out() override { return out; }
      std::vector<InputEvent> events;
      std::ostringstream out;
    } collect;
    bool quit = false;
    std::string error;
    ASSERT_TRUE(replay::RunLine(line, collect, &quit, &error)) << line << ": " << error;
    // One matching event anywhere in the list is enough. "key Shift+E" also sends the press and
    // release of Shift, so the wanted press is not the first event.
    bool same = false;
    for (const InputEvent& e : collect.events) {
      if (e.type == Type::KeyDown && e.key == c.key && e.character == c.character) same = true;
      // Text reaches the program as the character alone.
      if (e.type == Type::Text && e.text.size() == 1 && static_cast<char32_t>(e.text[0]) == c.character) same = true;
    }
    EXPECT_TRUE(same) << line;
  }
}

// What the guard lets through to the screen and from it.
class FakeScreen : public Presenter {
 public:
  // Both queues belong to the test and not to this object, which the guard takes over. The test
  // can so look at them at any time, and they must outlive the guard.
  std::vector<std::vector<RECT>>* presented;
  std::deque<InputEvent>* input;
  FakeScreen(std::vector<std::vector<RECT>>* p, std::deque<InputEvent>* i) : presented(p), input(i) {}
  bool Open(const ScreenRequest&, ScreenShape*, std::string*) override { return true; }
  void Present(const detail::Framebuffer&, const std::vector<RECT>& changed) override { presented->push_back(changed); }
  // An empty queue gives false and leaves the caller's event untouched.
  bool Poll(InputEvent* out) override {
    if (input->empty()) return false;
    *out = input->front();
    input->pop_front();
    return true;
  }
  // Does not block: with nothing queued it returns false at once, so a mistake in a test fails
  // instead of hanging.
  bool Wait(InputEvent* out) override { return Poll(out); }
  bool EndRequested() override { return endRequested; }
  bool endRequested = false;
  void SetCursor(const CursorImage&) override {}
  void ForgetCursor(std::uint64_t) override {}
  void SetIcon(const CursorImage&) override {}
  void Beep() override {}
  std::string ClipboardText() override { return {}; }
  void SetClipboardText(const std::string&) override {}
};

// The guard stands between the window system and the real screen. While held it stops both
// directions, and events stay queued below it instead of being taken and thrown away.
TEST_F(WindowTest, AHeldScreenShowsNothingAndTakesNoInputThenShowsItAll) {
  std::vector<std::vector<RECT>> presented;
  std::deque<InputEvent> input{MouseEvent(Type::MouseMove, 3, 4), KeyEvent(Type::KeyDown, 'K', U'k')};
  std::vector<std::string> lines;
  replay::Recorder recorder([&](const std::string& line) { lines.push_back(line); });
  auto fake = std::make_unique<FakeScreen>(&presented, &input);
  // Taken before the move, since the guard owns the screen afterwards. The pointer is good for as
  // long as the guard lives.
  FakeScreen* inner = fake.get();
  window::ScreenGuard guard(std::move(fake), &recorder);
  detail::Framebuffer screen;
  screen.resize(kScreenWidth, kScreenHeight, 0);

  guard.Hold();
  guard.Present(screen, {RECT{1, 1, 5, 5}});
  InputEvent e;
  EXPECT_FALSE(guard.Poll(&e));
  EXPECT_TRUE(presented.empty());
  EXPECT_EQ(input.size(), 2u) << "input waits for the end of the lesson";

  guard.LetGo();
  // What was drawn during the hold never reached the screen, so the first picture after it must
  // cover all 320x240 pixels and not just the rectangle given. From the second on, the rectangles
  // pass through unchanged.
  guard.Present(screen, {RECT{1, 1, 5, 5}});
  guard.Present(screen, {RECT{1, 1, 5, 5}});
  ASSERT_EQ(presented.size(), 2u);
  EXPECT_EQ(presented[0], (std::vector<RECT>{RECT{0, 0, kScreenWidth, kScreenHeight}})) << "the whole scene at once";
  EXPECT_EQ(presented[1], (std::vector<RECT>{RECT{1, 1, 5, 5}}));
  // Poll takes the move and Wait the key, so both ways in are seen to record. The key pushes out
  // the waiting "move 3 4" ahead of itself, which is why no Finish is needed.
  EXPECT_TRUE(guard.Poll(&e));
  EXPECT_TRUE(guard.Wait(&e));
  EXPECT_EQ(lines, (std::vector<std::string>{"move 3 4", "key K"})) << "every event that entered was recorded";

  // A signal seen by the screen below ends a replay through the guard too.
  EXPECT_FALSE(guard.EndRequested());
  inner->endRequested = true;
  EXPECT_TRUE(guard.EndRequested());
}

}  // namespace
}  // namespace windowtest

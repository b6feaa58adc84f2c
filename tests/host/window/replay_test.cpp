// Replay scripts line by line, their key names, and the host's options.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/replay.h"
#include "window_fixture.h"

namespace windowtest {
namespace {

using namespace host;
using Type = InputEvent::Type;

// Stands in for the program at the receiving end of a script: input and printed text are kept
// apart, so a test can check that a line caused one and not the other.
class Recorder : public replay::Context {
 public:
  void Input(const InputEvent& e) override { events.push_back(e); }
  std::ostream& Out() override { return out; }
  std::vector<InputEvent> events;
  std::ostringstream out;
};

// The quit flag is dropped here, so a test that cares about it must call RunLine itself. A caller
// that passes no error string still gets a valid place for the reason to be written.
bool RunScriptLine(const std::string& line, Recorder* r, std::string* error = nullptr) {
  bool quit = false;
  std::string ignored;
  return replay::RunLine(line, *r, &quit, error != nullptr ? error : &ignored);
}

// The letter's case in a name does not matter: "E", "e" and "Ä" all give the small letter, and
// only Shift makes a capital. With Ctrl or Alt held the key carries no character at all.
TEST(ReplayKeys, NamesBecomeTheKeyEventsOfAKeyboard) {
  // A plain key makes two events, press and release, and each modifier adds two more.
  // "Ctrl+Shift+Home" therefore makes six.
  struct Case {
    const char* name;
    WORD key;
    char32_t character;
    size_t events;
  } cases[] = {
      {"E", 'E', U'e', 2},
      {"Shift+E", 'E', U'E', 4},
      {"e", 'E', U'e', 2},
      {"Enter", VK_RETURN, U'\r', 2},
      {"Tab", VK_TAB, U'\t', 2},
      {"Shift+Tab", VK_TAB, U'\t', 4},
      {"Ctrl+C", 'C', 0, 4},
      {"Alt+V", 'V', 0, 4},
      {"F10", VK_F10, 0, 2},
      {"F1", VK_F1, 0, 2},
      {"7", '7', U'7', 2},
      {"Space", VK_SPACE, U' ', 2},
      {"Plus", VK_OEM_PLUS, U'+', 2},
      {"Minus", VK_OEM_MINUS, U'-', 2},
      {"Comma", VK_OEM_COMMA, U',', 2},
      {"Period", VK_OEM_PERIOD, U'.', 2},
      {"Esc", VK_ESCAPE, 0x1B, 2},
      {"Backspace", VK_BACK, 0x08, 2},
      {"Delete", VK_DELETE, 0, 2},
      {"Left", VK_LEFT, 0, 2},
      {"Ctrl+Shift+Home", VK_HOME, 0, 6},
      {"Shift+Minus", VK_OEM_MINUS, U'_', 4},
      {"Shift+Plus", VK_OEM_PLUS, U'?', 4},
      {"ä", VK_OEM_7, U'ä', 2},
      {"Ä", VK_OEM_7, U'ä', 2},
      {"Shift+ä", VK_OEM_7, U'Ä', 4},
      {"Alt+Ä", VK_OEM_7, 0, 4},
      {"ö", VK_OEM_3, U'ö', 2},
      {"Shift+Ö", VK_OEM_3, U'Ö', 4},
      {"å", VK_OEM_6, U'å', 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<InputEvent> events;
    ASSERT_TRUE(replay::KeyEvents(c.name, &events));
    ASSERT_EQ(events.size(), c.events);
    // Presses fill the first half and releases the second, with the modifiers outermost. Of six
    // events the key itself goes down at index 2 and up at index 3, and of two events at 0 and 1.
    const InputEvent& down = events[c.events / 2 - 1];
    EXPECT_EQ(down.type, Type::KeyDown);
    EXPECT_EQ(down.key, c.key);
    EXPECT_EQ(down.character, c.character);
    EXPECT_EQ(events[c.events / 2].type, Type::KeyUp);
    EXPECT_EQ(events.back().type, Type::KeyUp);
  }
  std::vector<InputEvent> events;
  // These cover function keys out of range, one of them too large for a 32-bit integer, an unknown
  // modifier, a modifier with no key behind it, an unknown key after a good modifier, and an empty
  // name.
  for (const char* bad : {"F13", "F0", "F99999999999", "Hyper+X", "Shift+", "Shift+Nothing", ""}) {
    EXPECT_FALSE(replay::KeyEvents(bad, &events)) << bad;
  }
}

TEST(ReplayLines, WrongLinesAreRefusedWithAReason) {
  // The reason is only a fragment that the message must contain, so the rest of its wording may
  // change freely.
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"jump 1 2", "unknown command"},  {"click 1", "coordinates"}, {"click 1 2 middle", "left or right"},
      {"click 1 2 left x", "too many"}, {"move 1 2 3", "too many"}, {"move a b", "coordinates"},
      {"screen 0 10", "screen size"},   {"screen 10", "too few"},   {"key", "too few"},
      {"key Hyper+X", "unknown key"},   {"type", "text"},           {"shot", "shot FILE"},
      {"drag 1 2 3", "coordinates"},    {"idle now", "too many"},   {"quit now", "too many"},
      {"windows all", "too many"},      {"wheel 1 2", "too few"},   {"wheel 1 2 0", "notches"},
      {"wheel 1 2 101", "notches"},
  };
  for (const Case& c : cases) {
    Recorder r;
    std::string error;
    EXPECT_FALSE(RunScriptLine(c.line, &r, &error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << ": " << error;
    // A line is checked to its end before it sends anything. "click 1 2 left x" starts as a good
    // click, and sending that much before refusing it would leave the program with input from a
    // line reported as wrong.
    EXPECT_TRUE(r.events.empty()) << c.line;
  }
}

// A real mouse cannot press where it has not been, so each of these commands first sends a move to
// its place.
TEST(ReplayLines, MouseCommandsMoveThePointerFirst) {
  Recorder r;
  ASSERT_TRUE(RunScriptLine("click 5 6 right", &r));
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].type, Type::MouseMove);
  EXPECT_EQ(r.events[1].type, Type::MouseDown);
  EXPECT_EQ(r.events[1].button, MouseButton::Right);
  EXPECT_EQ(r.events[2].type, Type::MouseUp);
  EXPECT_EQ(r.events[2].x, 5);
  EXPECT_EQ(r.events[2].y, 6);
  r.events.clear();
  // The end lies above the screen on purpose: a drag may leave it, so negative coordinates are
  // accepted and passed on as they are.
  ASSERT_TRUE(RunScriptLine("drag 0 0 80 -40", &r));
  // Only a lower bound, because the number of steps in between is free. Move, press, at least one
  // step and release make four.
  ASSERT_GE(r.events.size(), 4u);
  EXPECT_EQ(r.events[1].type, Type::MouseDown);
  EXPECT_EQ(r.events.back().type, Type::MouseUp);
  EXPECT_EQ(r.events.back().y, -40);
  // The step before the release must already be at the end point, or the program would see the
  // button come up at a place the pointer had not reached.
  const InputEvent& last = r.events[r.events.size() - 2];
  EXPECT_EQ(last.type, Type::MouseMove);
  EXPECT_EQ(last.x, 80);
  r.events.clear();
  ASSERT_TRUE(RunScriptLine("wheel 7 8 -3", &r));
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].type, Type::MouseMove);
  EXPECT_EQ(r.events[1].type, Type::Wheel);
  EXPECT_EQ(r.events[1].notches, -3);
  EXPECT_EQ(r.events[1].x, 7);
}

// For other commands a # starts a comment, but for type it is part of the text. So a comment
// cannot follow a type command.
TEST(ReplayLines, CommentsAndBlanksDoNothingButTypeKeepsItsWholeText) {
  Recorder r;
  for (const char* line : {"", "   ", "# click 1 2", "  # note", "idle", "idle # waiting"}) {
    EXPECT_TRUE(RunScriptLine(line, &r)) << line;
  }
  EXPECT_TRUE(r.events.empty());
  // The comment and the carriage return of a file with Windows line ends are both cut off, leaving
  // the same three events as a bare click.
  ASSERT_TRUE(RunScriptLine("click 1 2 # the first cell\r", &r));
  EXPECT_EQ(r.events.size(), 3u);
  r.events.clear();
  // All blanks between the command and its text are skipped, here two, while those inside the text
  // stay. Text that begins with a blank can therefore not be written this way, which is why
  // recordings use "key Space" for it.
  ASSERT_TRUE(RunScriptLine("type  a # b\xC3\xA4", &r));
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].type, Type::Text);
  EXPECT_EQ(r.events[0].text, "a # b\xC3\xA4");
  bool quit = false;
  std::string error;
  EXPECT_TRUE(replay::RunLine("quit", r, &quit, &error));
  EXPECT_TRUE(quit);
}

TEST(ReplayLines, LaterCodeCanAddCommandsButNotReplaceTheBuiltIns) {
  std::vector<std::string> seen;
  // A handler gets the line twice: split into words, with the command's own name first, and as the
  // unsplit rest. Only the rest keeps the double blank in "all  of them".
  replay::RegisterCommand(
      "menus", [&](const std::vector<std::string>& words, const std::string& rest, replay::Context& c, std::string*) {
        seen = words;
        c.Out() << "menus:" << rest;
        return true;
      });
  // This handler always fails, so the click below can succeed only if the built-in command still
  // answers to the name.
  replay::RegisterCommand("click", [](const auto&, const auto&, replay::Context&, std::string*) { return false; });
  Recorder r;
  ASSERT_TRUE(RunScriptLine("menus all  of them", &r));
  EXPECT_EQ(seen, (std::vector<std::string>{"menus", "all", "of", "them"}));
  EXPECT_EQ(r.out.str(), "menus:all  of them");
  EXPECT_TRUE(RunScriptLine("click 1 2", &r));
}

class ReplayScreenTest : public WindowTest {};

TEST_F(ReplayScreenTest, WindowsListsTopLevelWindowsTopmostFirstWithTheirChildren) {
  HWND lower = Make(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND child = Make(WS_CHILD | WS_VISIBLE, {10, 10, 20, 20}, lower, 5);
  HWND upper = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, {50, 50, 150, 150});
  // The quotes in the title show that text is escaped in the output. Unescaped they would end the
  // JSON string early.
  SetWindowText(upper, "\"Kuva\"");
  Recorder r;
  ASSERT_TRUE(RunScriptLine("windows", &r));
  std::vector<std::string> lines;
  std::istringstream in(r.out.str());
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One line for the screen and one for each of the three windows. A child comes directly after
  // its parent, so the order is screen, upper, lower, child.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "{\"screen\":[" + std::to_string(kScreenWidth) + "," + std::to_string(kScreenHeight) + "],\"zoom\":1}");
  // Finding the text at position 0 ties the handle to the start of the line. A match further on
  // could be the parent field of another window.
  EXPECT_EQ(lines[1].find("{\"handle\":" + std::to_string(upper) + ","), 0u);
  EXPECT_NE(lines[1].find("\"text\":\"\\\"Kuva\\\"\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("\"rect\":[50,50,150,150]"), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("\"active\":true"), std::string::npos);
  EXPECT_EQ(lines[2].find("{\"handle\":" + std::to_string(lower) + ","), 0u);
  EXPECT_NE(lines[3].find("\"parent\":" + std::to_string(lower)), std::string::npos) << lines[3];
  EXPECT_NE(lines[3].find("\"id\":5"), std::string::npos);
  // The parent's corner is at 0,0, so the child has the same numbers whether they are counted from
  // the parent or from the screen.
  EXPECT_NE(lines[3].find("\"client\":[10,10,20,20]"), std::string::npos) << lines[3];
  (void)child;
}

TEST_F(ReplayScreenTest, ShotWritesAPictureOfTheScreenOrOfAnArea) {
  std::string path = ::testing::TempDir() + "replay_shot.png";
  // A picture left by an earlier run would pass the check below even if nothing were written now.
  std::remove(path.c_str());
  Recorder r;
  ASSERT_TRUE(RunScriptLine("shot " + path + " 10 10 20 20", &r));
  std::ifstream png(path, std::ios::binary);
  char signature[4] = {};
  png.read(signature, 4);
  // A PNG file starts with a byte that is not text, and the three letters come after it.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::string error;
  // The last two numbers are width and height: 310 + 20 is 330, beyond the screen's 320. Such an
  // area is refused and not cut to fit.
  EXPECT_FALSE(RunScriptLine("shot " + path + " 310 10 20 20", &r, &error)) << "past the screen's edge";
  EXPECT_FALSE(RunScriptLine("shot /no/such/folder/x.png", &r, &error));
  std::remove(path.c_str());
}

TEST(HostOptions, TheHostsOptionsAreReadAndBadOnesRefused) {
  // The arguments are given without the program's name, and expected is read only where ok is
  // true. A zero or an empty string there means that the option was not given. A zoom must be a
  // plain decimal from 1 to 8 with digits on both sides of any point, so "2.", ".5" and "1e1" all
  // fail.
  struct Case {
    std::vector<const char*> args;
    bool ok;
    HostOptions expected;
  } cases[] = {
      {{}, true, {}},
      {{"--headless"}, true, {true, 0, 0, 0, "", "", "", ""}},
      {{"--screen", "800x600", "--zoom", "2"}, true, {false, 800, 600, 2, "", "", "", ""}},
      {{"--screen=640x480", "--replay=-"}, true, {false, 640, 480, 0, "-", "", "", ""}},
      {{"--replay", "a.replay", "--headless"}, true, {true, 0, 0, 0, "a.replay", "", "", ""}},
      {{"--zoom=1.75"}, true, {false, 0, 0, 1.75, "", "", "", ""}},
      {{"--zoom", "8"}, true, {false, 0, 0, 8, "", "", "", ""}},
      {{"--lesson", "kierto", "--replay", "-"}, true, {false, 0, 0, 0, "-", "kierto", "", ""}},
      {{"--lesson=./my.lesson", "--record", "out.txt"}, true, {false, 0, 0, 0, "", "./my.lesson", "out.txt", ""}},
      {{"--record", "out.txt", "--replay", "-"}, false, {}},
      {{"--lesson"}, false, {}},
      {{"--record="}, false, {}},
      {{"--screen", "800"}, false, {}},
      {{"--screen", "10x10"}, false, {}},
      {{"--screen", "800x600x3"}, false, {}},
      {{"--zoom", "0"}, false, {}},
      {{"--zoom", "0.5"}, false, {}},
      {{"--zoom", "8.25"}, false, {}},
      {{"--zoom", "1,5"}, false, {}},
      {{"--zoom", "nan"}, false, {}},
      {{"--zoom", "1e1"}, false, {}},
      {{"--zoom", "2."}, false, {}},
      {{"--zoom", ".5"}, false, {}},
      {{"--replay"}, false, {}},
      {{"--headless=yes"}, false, {}},
      {{"--fast"}, false, {}},
      {{"extra"}, false, {}},
  };
  for (const Case& c : cases) {
    // The parser expects what main gets, so a program name goes first. Without it the first option
    // would be taken for the name and skipped.
    std::vector<const char*> argv{"program"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    HostOptions got;
    std::string error;
    bool ok = ParseHostOptions(static_cast<int>(argv.size()), argv.data(), &got, &error);
    std::string shown = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(ok, c.ok) << shown;
    // After a refusal only the message counts. What the options hold by then is not promised, so
    // it is not compared.
    if (!ok) {
      EXPECT_FALSE(error.empty()) << shown;
      continue;
    }
    EXPECT_EQ(got.headless, c.expected.headless) << shown;
    EXPECT_EQ(got.width, c.expected.width) << shown;
    EXPECT_EQ(got.height, c.expected.height) << shown;
    // Exact comparison works for these values: 1.75 and the whole numbers have exact binary forms.
    EXPECT_EQ(got.zoom, c.expected.zoom) << shown;
    EXPECT_EQ(got.replay, c.expected.replay) << shown;
    EXPECT_EQ(got.lesson, c.expected.lesson) << shown;
    EXPECT_EQ(got.record, c.expected.record) << shown;
  }
}

}  // namespace
}  // namespace windowtest

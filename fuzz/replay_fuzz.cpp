// Replay scripts as the program reads them: the input is a script, read a
// line at a time as the script reader does (up to the first wrong line or
// `quit`), every line through RunLine with a context that keeps the input
// it queues, writes no file for `shot` and reads back what `windows` and
// `menus` write. The first line of the input also names the window and its
// menu item those two list. Each line is also taken whole as a key name.
//
// What must hold: a wrong line says why and queues nothing; the input a
// line queues is what a user could give (pointer on the coordinate range,
// a screen of a possible size, text that is not empty, every key pressed
// released again in reverse order); a shot's area lies on the screen; the
// listings are one JSON object a line with no raw control character.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/messages.h"
#include "host/replay.h"
#include "host/testing_screen.h"
#include "host/user.h"

namespace {

using host::InputEvent;
using Type = InputEvent::Type;

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int COORDINATE_LIMIT = 32767;
constexpr int SCREEN_LIMIT = 8192;
// The screen's line, the top-level window and its child.
constexpr std::size_t WINDOW_COUNT = 3;

void check(bool ok, const char* what, const std::string& line) {
  if (ok) return;
  std::fprintf(stderr, "replay_fuzz: %s on the line \"%s\"\n", what, line.c_str());
  std::abort();
}

class Collector : public host::replay::Context {
 public:
  void Input(const InputEvent& event) override { events.push_back(event); }
  std::ostream& Out() override { return out; }
  bool Shot(const host::RECT& area, const std::string& path) override {
    shotArea = area;
    shotPath = path;
    return true;
  }

  void Clear() {
    events.clear();
    out.str("");
    shotPath.clear();
  }

  std::vector<InputEvent> events;
  std::ostringstream out;
  host::RECT shotArea{};
  std::string shotPath;
};

struct Windows {
  host::HWND top = 0;
  host::HMENU menu = 0;
};

Windows& windows() {
  static Windows w = [] {
    host::testing::StartHeadlessScreen(SCREEN_WIDTH, SCREEN_HEIGHT);
    host::WNDCLASS wc;
    wc.lpfnWndProc = host::DefWindowProc;
    wc.lpszClassName = "VektraFuzzWindow";
    host::RegisterClass(&wc);
    Windows made;
    made.top = host::CreateWindowEx(0, "VektraFuzzWindow", "", host::WS_POPUP | host::WS_VISIBLE, 10, 10, 200, 150, 0,
                                    0, 0, nullptr);
    host::CreateWindowEx(0, "VektraFuzzWindow", "child", host::WS_CHILD | host::WS_VISIBLE, 5, 30, 50, 20, made.top,
                         static_cast<host::HMENU>(1), 0, nullptr);
    return made;
  }();
  return w;
}

// The window's title and its one menu item are the first line.
void nameWindows(const std::string& name) {
  Windows& w = windows();
  host::SetWindowText(w.top, name.c_str());
  const host::HMENU menu = host::CreateMenu();
  host::AppendMenu(menu, host::MF_STRING, 1, name.c_str());
  host::SetMenu(w.top, menu);
  if (w.menu != 0) host::DestroyMenu(w.menu);
  w.menu = menu;
}

// The command a line names: its first word, where a `#` inside it starts
// a comment.
std::string commandOf(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  return word.substr(0, word.find('#', 1));
}

// Downs and ups nest: the modifiers go down first and up last.
void checkKeys(const std::vector<InputEvent>& events, const std::string& line) {
  std::vector<host::WORD> held;
  for (const InputEvent& e : events) {
    if (e.type == Type::KeyDown) held.push_back(e.key);
    if (e.type != Type::KeyUp) continue;
    check(!held.empty() && held.back() == e.key, "a key goes up that is not the last one down", line);
    held.pop_back();
  }
  check(held.empty(), "a key stays down", line);
}

void checkEvents(const std::vector<InputEvent>& events, const std::string& line) {
  for (const InputEvent& e : events) {
    switch (e.type) {
      case Type::MouseMove:
      case Type::MouseDown:
      case Type::MouseUp:
        check(
            -COORDINATE_LIMIT <= e.x && e.x <= COORDINATE_LIMIT && -COORDINATE_LIMIT <= e.y && e.y <= COORDINATE_LIMIT,
            "the pointer leaves the coordinate range", line);
        check(e.button != host::MouseButton::Middle, "a script pressed the middle button", line);
        break;
      case Type::KeyDown:
      case Type::KeyUp:
      case Type::Wheel: break;
      case Type::Text: check(!e.text.empty(), "empty text is typed", line); break;
      case Type::Resize:
        check(1 <= e.width && e.width <= SCREEN_LIMIT && 1 <= e.height && e.height <= SCREEN_LIMIT,
              "the screen takes an impossible size", line);
        break;
      case Type::CloseScreen: check(false, "a script closes the screen", line); break;
    }
  }
  checkKeys(events, line);
}

void checkListing(const std::string& listing, std::size_t lines, const std::string& line) {
  std::size_t count = 0;
  std::size_t start = 0;
  for (std::size_t end = listing.find('\n'); end != std::string::npos; end = listing.find('\n', start)) {
    check(end > start && listing[start] == '{' && listing[end - 1] == '}', "a listed line is no JSON object", line);
    for (std::size_t i = start; i < end; ++i) {
      check(static_cast<unsigned char>(listing[i]) >= 0x20, "a listing holds a raw control character", line);
    }
    ++count;
    start = end + 1;
  }
  check(start == listing.size(), "a listing does not end its last line", line);
  check(count == lines, "a listing has the wrong number of lines", line);
}

void checkLine(const std::string& line, bool ok, bool quit, const std::string& error, const Collector& c) {
  if (!ok) {
    check(!error.empty(), "a wrong line gives no reason", line);
    check(c.events.empty(), "a wrong line queues input", line);
    check(!quit, "a wrong line quits", line);
    return;
  }
  checkEvents(c.events, line);
  const std::string command = commandOf(line);
  check(!quit || command == "quit", "a line quits that is no quit", line);
  if (!c.shotPath.empty()) {
    const host::RECT& a = c.shotArea;
    check(0 <= a.left && a.left < a.right && a.right <= SCREEN_WIDTH && 0 <= a.top && a.top < a.bottom &&
              a.bottom <= SCREEN_HEIGHT,
          "a shot reaches past the screen", line);
  }
  // A shot that bypassed the context would have written a file.
  if (command == "shot") check(!c.shotPath.empty(), "a shot is taken past the context", line);
  if (command == "windows") checkListing(c.out.str(), WINDOW_COUNT, line);
  if (command == "menus") checkListing(c.out.str(), 1, line);
}

void checkKeyName(const std::string& name) {
  std::vector<InputEvent> events;
  if (!host::replay::KeyEvents(name, &events)) {
    check(events.empty(), "an unknown key name gives key events", name);
    return;
  }
  check(events.size() >= 2 && events.size() % 2 == 0, "a key name gives unpaired events", name);
  for (const InputEvent& e : events) {
    check(e.type == Type::KeyDown || e.type == Type::KeyUp, "a key name gives other events", name);
  }
  checkKeys(events, name);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  windows();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  Collector context;
  bool named = false;
  for (std::string line; std::getline(script, line);) {
    if (!named) nameWindows(line.c_str());
    named = true;
    checkKeyName(line);
    context.Clear();
    bool quit = false;
    std::string error;
    const bool ok = host::replay::RunLine(line, context, &quit, &error);
    checkLine(line, ok, quit, error, context);
    if (!ok || quit) break;
  }
  return 0;
}

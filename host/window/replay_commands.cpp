// The commands of replay scripts.
#include <charconv>
#include <map>
#include <ostream>
#include <sstream>

#include "host/gdi.h"
#include "host/replay.h"
#include "host/window/replay_internal.h"
#include "host/window/state.h"

namespace host::replay {
namespace {

// Bounds coordinates on both sides of zero. In DragCommand the largest product is then 65534 * 8 =
// 524272, which an int holds easily.
constexpr int kCoordinateLimit = 32767;
constexpr int kScreenLimit = 8192;
// How many moves a drag sends between its press and its release, the last one at the end point.
constexpr int kDragSteps = 8;

// Takes a word only when all of it is a decimal number from low to high. `12x` fails because
// parsing stops before its end, and a number too large for an int fails through ec. *out changes
// only on success.
bool Number(const std::string& word, int low, int high, int* out) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < low || value > high) return false;
  *out = value;
  return true;
}

// Reads X and Y from words[at] and words[at + 1]; the size test comes first so that neither index
// runs past the end. Words after them are left for the caller to check. *x may already be set when
// Y fails.
bool Point(const std::vector<std::string>& words, size_t at, int* x, int* y, std::string* error) {
  if (at + 1 >= words.size() || !Number(words[at], -kCoordinateLimit, kCoordinateLimit, x) ||
      !Number(words[at + 1], -kCoordinateLimit, kCoordinateLimit, y)) {
    *error = "expected the coordinates X Y";
    return false;
  }
  return true;
}

// The button word is optional and must be the last one. When it is missing or `left`, *out is not
// written, so the caller has to set it to Left beforehand.
bool Button(const std::vector<std::string>& words, size_t at, MouseButton* out, std::string* error) {
  if (words.size() <= at) return true;
  if (words.size() > at + 1) {
    *error = "too many words";
    return false;
  }
  if (words[at] == "left") return true;
  if (words[at] == "right") {
    *out = MouseButton::Right;
    return true;
  }
  *error = "the button is left or right, not \"" + words[at] + "\"";
  return false;
}

// count includes the command word itself: `move X Y` is 3.
bool Exactly(const std::vector<std::string>& words, size_t count, std::string* error) {
  if (words.size() == count) return true;
  *error = words.size() < count ? "too few words" : "too many words";
  return false;
}

bool ScreenCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  int width = 0, height = 0;
  if (!Exactly(w, 3, error)) return false;
  if (!Number(w[1], 1, kScreenLimit, &width) || !Number(w[2], 1, kScreenLimit, &height)) {
    *error = "expected the screen size W H";
    return false;
  }
  c.Input(ResizeEvent(width, height));
  return true;
}

bool MoveCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  int x = 0, y = 0;
  if (!Point(w, 1, &x, &y, error) || !Exactly(w, 3, error)) return false;
  c.Input(MouseEvent(InputEvent::Type::MouseMove, x, y, MouseButton::Left));
  return true;
}

// down, up and click: the pointer first moves to the place, as a hand does.
bool ButtonCommand(const std::vector<std::string>& w, Context& c, std::string* error, bool down, bool up) {
  int x = 0, y = 0;
  MouseButton button = MouseButton::Left;
  if (!Point(w, 1, &x, &y, error) || !Button(w, 3, &button, error)) return false;
  // Recorder::Take leaves out a pending move to the same point before a press or release, relying
  // on this one to replace it.
  c.Input(MouseEvent(InputEvent::Type::MouseMove, x, y, button));
  if (down) c.Input(MouseEvent(InputEvent::Type::MouseDown, x, y, button));
  if (up) c.Input(MouseEvent(InputEvent::Type::MouseUp, x, y, button));
  return true;
}

bool DragCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!Point(w, 1, &x1, &y1, error) || !Point(w, 3, &x2, &y2, error) || !Exactly(w, 5, error)) return false;
  c.Input(MouseEvent(InputEvent::Type::MouseMove, x1, y1, MouseButton::Left));
  c.Input(MouseEvent(InputEvent::Type::MouseDown, x1, y1, MouseButton::Left));
  for (int i = 1; i <= kDragSteps; ++i) {
    // Multiplying before dividing keeps the rounding from adding up, and step 8 lands exactly on
    // the end point. From x 10 to 30 the moves go to 12, 15, 17, 20, 22, 25, 27 and 30.
    c.Input(MouseEvent(InputEvent::Type::MouseMove, x1 + (x2 - x1) * i / kDragSteps, y1 + (y2 - y1) * i / kDragSteps,
                       MouseButton::Left));
  }
  c.Input(MouseEvent(InputEvent::Type::MouseUp, x2, y2, MouseButton::Left));
  return true;
}

// wheel X Y N: N notches, positive away from the user (the page goes up).
bool WheelCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  int x = 0, y = 0, notches = 0;
  if (!Point(w, 1, &x, &y, error) || !Exactly(w, 4, error)) return false;
  // Recorder::Take clamps to the same range and writes no line for 0, so the notches it records
  // pass this test.
  if (!Number(w[3], -100, 100, &notches) || notches == 0) {
    *error = "expected the wheel's notches, -100 to 100 and not 0";
    return false;
  }
  c.Input(MouseEvent(InputEvent::Type::MouseMove, x, y, MouseButton::Left));
  c.Input(WheelEvent(x, y, notches));
  return true;
}

bool KeyCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  std::vector<InputEvent> events;
  if (!Exactly(w, 2, error)) return false;
  // KeyEvents adds nothing to events when it refuses a name, and input is sent only after it
  // succeeds, so an unknown key never leaves a modifier held down.
  if (!KeyEvents(w[1], &events)) {
    *error = "unknown key \"" + w[1] + "\"";
    return false;
  }
  for (const InputEvent& e : events) c.Input(e);
  return true;
}

// Uses rest instead of the split words, so that blanks within the text survive. ScriptSource sends
// typed text by itself, piece by piece; a `type` line with nothing after it comes here to be
// refused.
bool TypeCommand(const std::vector<std::string>&, const std::string& rest, Context& c, std::string* error) {
  if (rest.empty()) {
    *error = "type needs the text to type";
    return false;
  }
  c.Input(TextEvent(rest));
  return true;
}

bool ShotCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  const detail::Framebuffer& screen = window::sys().screen;
  RECT area{0, 0, screen.width, screen.height};
  if (w.size() != 2 && w.size() != 6) {
    *error = "expected shot FILE.png [X Y W H]";
    return false;
  }
  if (w.size() == 6) {
    int x = 0, y = 0, width = 0, height = 0;
    // The order matters: x and y must be read before they limit the width and height. On a screen
    // 640 wide, X 600 allows a W of 1 to 40.
    if (!Number(w[2], 0, screen.width - 1, &x) || !Number(w[3], 0, screen.height - 1, &y) ||
        !Number(w[4], 1, screen.width - x, &width) || !Number(w[5], 1, screen.height - y, &height)) {
      *error = "the area of the shot must lie on the screen";
      return false;
    }
    // Right and bottom lie just outside the area: `10 20 30 40` becomes {10, 20, 40, 60}.
    area = {x, y, x + width, y + height};
  }
  if (!c.Shot(area, w[1])) {
    *error = "cannot write \"" + w[1] + "\"";
    return false;
  }
  return true;
}

bool WindowsCommand(const std::vector<std::string>& w, const std::string&, Context& c, std::string* error) {
  if (!Exactly(w, 1, error)) return false;
  WriteWindowList(c.Out());
  // Flushed at once, so that whoever reads the output has the list before later lines run.
  c.Out().flush();
  return true;
}

// Sends no input, so ScriptSource goes straight on to the next line.
bool IdleCommand(const std::vector<std::string>& w, const std::string&, Context&, std::string* error) {
  // Lines are taken only when the program is idle: nothing more to do.
  return Exactly(w, 1, error);
}

// `quit` is not in this table because RunLine handles it before looking here. `down`, `up` and
// `click` share ButtonCommand and differ only in its two flags.
const std::map<std::string, Command>& BuiltIns() {
  static const std::map<std::string, Command> commands = {
      {"screen", ScreenCommand},
      {"move", MoveCommand},
      {"down",
       [](const auto& w, const auto&, Context& c, std::string* e) { return ButtonCommand(w, c, e, true, false); }},
      {"up",
       [](const auto& w, const auto&, Context& c, std::string* e) { return ButtonCommand(w, c, e, false, true); }},
      {"click",
       [](const auto& w, const auto&, Context& c, std::string* e) { return ButtonCommand(w, c, e, true, true); }},
      {"drag", DragCommand},
      {"wheel", WheelCommand},
      {"key", KeyCommand},
      {"type", TypeCommand},
      {"idle", IdleCommand},
      {"shot", ShotCommand},
      {"windows", WindowsCommand},
  };
  return commands;
}

// Commands added by RegisterCommand. The map is made on first use, so registering from a static
// initializer works whatever the order of initialization.
std::map<std::string, Command>& Extra() {
  static std::map<std::string, Command> commands;
  return commands;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Keeps the blanks inside and at the end of the text: `type  a  b ` gives `a  b `. A line of one
// word gives an empty string.
std::string AfterFirstWord(const std::string& line) {
  size_t start = line.find_first_not_of(" \t");
  size_t end = line.find_first_of(" \t", start);
  if (end == std::string::npos) return "";
  size_t text = line.find_first_not_of(" \t", end);
  return text == std::string::npos ? "" : line.substr(text);
}

}  // namespace

bool Context::Shot(const RECT& area, const std::string& path) { return WriteScreenPng(area, path); }

// A built-in name or `quit` is ignored without notice, so the basic commands cannot be replaced.
// Registering another name twice keeps the later command.
void RegisterCommand(const std::string& name, Command command) {
  if (BuiltIns().count(name) != 0 || name == "quit") return;
  Extra()[name] = std::move(command);
}

// Blank lines and comments count as success. *quit is set to true by `quit` but never cleared, so
// the caller must start it as false.
bool RunLine(const std::string& raw, Context& context, bool* quit, std::string* error) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string> words = Words(line);
  if (words.empty() || words[0][0] == '#') return true;
  // `type` takes the rest of the line as it is; elsewhere `#` starts a comment.
  if (words[0] != "type") {
    // The first word does not begin with `#`, so words[0] still exists after the cut: `idle#x`
    // becomes `idle`. No argument outside `type` can contain a `#`.
    line = line.substr(0, line.find('#'));
    words = Words(line);
  }
  if (words[0] == "quit") {
    if (!Exactly(words, 1, error)) return false;
    *quit = true;
    return true;
  }
  std::string rest = AfterFirstWord(line);
  auto builtIn = BuiltIns().find(words[0]);
  if (builtIn != BuiltIns().end()) return builtIn->second(words, rest, context, error);
  auto extra = Extra().find(words[0]);
  if (extra != Extra().end()) return extra->second(words, rest, context, error);
  *error = "unknown command \"" + words[0] + "\"";
  return false;
}

}  // namespace host::replay

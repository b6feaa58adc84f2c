#include "tools/drive/decoder.h"

#include <algorithm>
#include <cstdint>

#include "host/messages.h"
#include "host/replay.h"
#include "host/user.h"
#include "tools/drive/targets.h"

namespace drive {
namespace {

using host::InputEvent;

enum class Kind : std::uint8_t {
  Move,
  Click,
  DoubleClick,
  RightClick,
  Drag,
  Press,
  Release,
  Key,
  Text,
  Resize,
  Hold,   // a key pressed and left down, or let go of alone
  Paste,  // the clipboard filled with a text of any length, then Ctrl+V
  Close,  // the desktop closes the program's screen
};

// Sixty-four slots: how often each kind comes.
struct Weight {
  Kind kind;
  int slots;
};
constexpr Weight WEIGHTS[] = {{Kind::Move, 6}, {Kind::Click, 14}, {Kind::DoubleClick, 3}, {Kind::RightClick, 4},
                              {Kind::Drag, 8}, {Kind::Press, 2},  {Kind::Release, 2},     {Kind::Key, 14},
                              {Kind::Text, 6}, {Kind::Resize, 1}, {Kind::Hold, 2},        {Kind::Paste, 1},
                              {Kind::Close, 1}};

Kind kindOf(std::uint8_t byte) {
  int slot = byte % 64;
  for (const Weight& w : WEIGHTS) {
    if (slot < w.slots) return w.kind;
    slot -= w.slots;
  }
  return Kind::Click;
}

// Typed text is made of these pieces: what number cells are given, and
// what they must refuse.
const char* const TEXT_PIECES[] = {"0", "1",   "2", "3", "4",  "5",     "6",  "7",   "8", "9", "-", ",", ".",
                                   "e", "nan", "ä", " ", "  ", "1e308", "-0", "inf", "+", "_", "ö", "x"};

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize SCREEN_SIZES[] = {{1024, 768}, {800, 600}, {640, 480}, {1280, 1024}, {320, 240}, {1600, 1200}};

// A side of a screen of any size the window system takes, 1 to 8192, as
// often between 1 and 2 as between 4096 and 8192: large screens are slow
// to paint and rarely both sides large.
int anySide(ByteSource& bytes, int largest) {
  const int power = bytes.next() % 14;
  const int side = std::min((1 << power) + bytes.next() * (1 << power) / 256, LARGEST_SCREEN);
  return std::max(1, side * largest / LARGEST_SCREEN);
}

// Keys left down or let go of alone: the modifiers above all, then keys
// whose release the program might wait for.
const char* const HELD_KEYS[] = {"Shift", "Ctrl", "Alt", "Shift", "Ctrl", "Alt", "Enter", "Space", "A", "F10"};

host::WORD heldKeyCode(const std::string& name) {
  if (name == "Shift") return host::VK_SHIFT;
  if (name == "Ctrl") return host::VK_CONTROL;
  if (name == "Alt") return host::VK_MENU;
  if (name == "Enter") return host::VK_RETURN;
  if (name == "Space") return host::VK_SPACE;
  if (name == "F10") return host::VK_F10;
  return static_cast<host::WORD>(name[0]);
}

// A pasted text: a piece repeated to a length of 1 to about 500,000
// characters, about as often short as long.
std::string pastedText(ByteSource& bytes) {
  const char* const pieces[] = {"1", "-2.5", "1e308", "ä", "abc", "0,5 ", "x\ty", "12\n34", "+_l"};
  const std::string piece = pieces[bytes.next() % std::size(pieces)];
  const int power = bytes.next() % 19;
  const std::size_t length = (std::size_t{1} << power) + bytes.next() * (std::size_t{1} << power) / 256;
  std::string out;
  out.reserve(length + piece.size());
  while (out.size() < length) out += piece;
  return out;
}
int scaled(std::uint8_t byte, int length) { return length > 0 ? byte * length / 256 : 0; }

host::POINT anywhere(ByteSource& bytes) {
  const int x = scaled(bytes.next(), host::GetSystemMetrics(host::SM_CXSCREEN));
  const int y = scaled(bytes.next(), host::GetSystemMetrics(host::SM_CYSCREEN));
  return {x, y};
}

// Mostly the whole window (where the picture windows and the menu bar take
// most of the area), else one of its parts (a cell, a button).
host::HWND chooseTarget(ByteSource& bytes) {
  const std::vector<host::HWND> windows = visibleTopLevelWindows();
  if (windows.empty()) return 0;
  const host::HWND window = windows[bytes.next() % windows.size()];
  const std::uint8_t part = bytes.next();
  if (part < 96) return window;
  const std::vector<host::HWND> parts = visibleParts(window);
  return parts[part % parts.size()];
}

host::POINT decodePoint(ByteSource& bytes) {
  if (bytes.next() < 24) return anywhere(bytes);
  const host::HWND target = chooseTarget(bytes);
  host::RECT r;
  if (target == 0 || !host::GetWindowRect(target, &r)) return anywhere(bytes);
  const int x = r.left + scaled(bytes.next(), r.right - r.left);
  const int y = r.top + scaled(bytes.next(), r.bottom - r.top);
  return {x, y};
}

class Builder {
 public:
  void mouse(InputEvent::Type type, host::POINT p, host::MouseButton button = host::MouseButton::Left) {
    action_.events.push_back(host::MouseEvent(type, p.x, p.y, button));
    const char* name = type == InputEvent::Type::MouseMove   ? "move"
                       : type == InputEvent::Type::MouseDown ? "down"
                                                             : "up";
    line(std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
         (type != InputEvent::Type::MouseMove && button == host::MouseButton::Right ? " right" : ""));
  }

  void click(host::POINT p, host::MouseButton button = host::MouseButton::Left) {
    mouse(InputEvent::Type::MouseMove, p);
    mouse(InputEvent::Type::MouseDown, p, button);
    mouse(InputEvent::Type::MouseUp, p, button);
  }

  void key(const std::string& name) {
    const bool known = host::replay::KeyEvents(name, &action_.events);
    (void)known;  // every name of the table is known; a test holds it to that
    line("key " + name);
    action_.key = name;
  }

  void text(const std::string& utf8) {
    action_.events.push_back(host::TextEvent(utf8));
    line("type " + utf8);
  }

  // A key down or up alone; the replay has no line for it.
  void hold(const std::string& name, bool down) {
    action_.events.push_back(
        host::KeyEvent(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, heldKeyCode(name)));
    line(std::string("# ") + (down ? "press " : "release ") + name);
    // Left down or let go of, the key acts on what has the focus as a
    // whole key would (a button takes Enter's release).
    action_.key = name;
  }

  void paste(std::string text) {
    line("# the clipboard holds " + std::to_string(text.size()) + " bytes");
    action_.clipboard = std::move(text);
    key("Ctrl+V");
  }

  void close() {
    action_.events.push_back(host::CloseScreenEvent());
    line("# the desktop closes the screen");
  }

  void resize(ScreenSize size) {
    action_.events.push_back(host::ResizeEvent(size.width, size.height));
    line("screen " + std::to_string(size.width) + " " + std::to_string(size.height));
  }

  Action take() { return std::move(action_); }

 private:
  void line(const std::string& text) {
    if (!action_.script.empty()) action_.script += "\n";
    action_.script += text;
  }

  Action action_;
};

// A drag's end: near its start as often as anywhere on a window.
host::POINT dragEnd(ByteSource& bytes, host::POINT start) {
  if (bytes.next() & 1) return decodePoint(bytes);
  const int dx = static_cast<std::int8_t>(bytes.next()) * 2;
  const int dy = static_cast<std::int8_t>(bytes.next()) * 2;
  return {start.x + dx, start.y + dy};
}

void drag(ByteSource& bytes, Builder& out) {
  const host::POINT start = decodePoint(bytes);
  const host::POINT end = dragEnd(bytes, start);
  const int steps = 1 + bytes.next() % 4;
  out.mouse(InputEvent::Type::MouseMove, start);
  out.mouse(InputEvent::Type::MouseDown, start);
  for (int i = 1; i <= steps; ++i) {
    out.mouse(InputEvent::Type::MouseMove,
              {start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps});
  }
  out.mouse(InputEvent::Type::MouseUp, end);
}

std::string text(ByteSource& bytes) {
  const int pieces = 1 + bytes.next() % 3;
  std::string out;
  for (int i = 0; i < pieces; ++i) out += TEXT_PIECES[bytes.next() % std::size(TEXT_PIECES)];
  return out;
}

}  // namespace

const std::vector<std::string>& keyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n = {"Enter",    "Esc",          "Tab",          "Shift+Tab",  "Left",   "Right",
                                  "Up",       "Down",         "Home",         "End",        "Delete", "Backspace",
                                  "Space",    "F1",           "F10",          "Alt+F4",     "Plus",   "Minus",
                                  "Comma",    "Period",       "Shift+End",    "Shift+Home", "Ctrl+C", "Ctrl+V",
                                  "Ctrl+X",   "Shift+X",      "Shift+Y",      "Shift+Z",    "Insert", "PageUp",
                                  "PageDown", "Shift+Insert", "Shift+Delete", "Ctrl+Insert"};
    // Every function key, the menus' letters and the toolbar's with Alt,
    // the accelerators' letters alone, and the capital letters.
    for (int f = 2; f <= 12; ++f) {
      if (f != 10) n.push_back("F" + std::to_string(f));
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
      n.push_back(std::string("Alt+") + c);
      n.push_back(std::string(1, c));
      n.push_back(std::string("Shift+") + c);
    }
    for (char c = '0'; c <= '9'; ++c) n.push_back(std::string(1, c));
    return n;
  }();
  return names;
}

Action decodeAction(ByteSource& bytes, int largestScreen) {
  Builder out;
  switch (kindOf(bytes.next())) {
    case Kind::Move: out.mouse(InputEvent::Type::MouseMove, decodePoint(bytes)); break;
    case Kind::Click: out.click(decodePoint(bytes)); break;
    case Kind::DoubleClick: {
      const host::POINT p = decodePoint(bytes);
      out.click(p);
      out.click(p);
      break;
    }
    case Kind::RightClick: out.click(decodePoint(bytes), host::MouseButton::Right); break;
    case Kind::Drag: drag(bytes, out); break;
    case Kind::Press: {
      const host::POINT p = decodePoint(bytes);
      out.mouse(InputEvent::Type::MouseMove, p);
      out.mouse(InputEvent::Type::MouseDown, p);
      break;
    }
    case Kind::Release: out.mouse(InputEvent::Type::MouseUp, decodePoint(bytes)); break;
    case Kind::Key: out.key(keyNames()[bytes.next() % keyNames().size()]); break;
    case Kind::Text: out.text(text(bytes)); break;
    case Kind::Resize: {
      const std::uint8_t which = bytes.next();
      if (which < 192) {
        out.resize(SCREEN_SIZES[which % std::size(SCREEN_SIZES)]);
        break;
      }
      const int width = anySide(bytes, largestScreen);
      out.resize({width, anySide(bytes, largestScreen)});
      break;
    }
    case Kind::Hold: {
      const std::uint8_t which = bytes.next();
      out.hold(HELD_KEYS[which % std::size(HELD_KEYS)], which < 160);
      break;
    }
    case Kind::Paste: out.paste(pastedText(bytes)); break;
    case Kind::Close: out.close(); break;
  }
  return out.take();
}

std::vector<InputEvent> clickEvents(host::POINT p) {
  std::vector<InputEvent> events;
  for (const auto type : {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
    events.push_back(host::MouseEvent(type, p.x, p.y));
  }
  return events;
}

}  // namespace drive

#include "host/record.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/detail/utf8.h"
#include "host/messages.h"
#include "host/replay.h"

namespace host::replay {
namespace {

// Every key name `key` knows but the letters, digits and F-keys, which are
// made from the key code.
constexpr const char* kNamedKeys[] = {"Enter", "Tab",  "Esc",    "Backspace", "Space", "Delete", "Insert",
                                      "Home",  "End",  "PageUp", "PageDown",  "Left",  "Right",  "Up",
                                      "Down",  "Plus", "Minus",  "Comma",     "Period"};

bool IsModifierKey(WORD key) { return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU; }

// The key's name as `key` spells it, "" when it has none.
std::string KeyName(WORD key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key < VK_F1 + 12) return "F" + std::to_string(key - VK_F1 + 1);
  for (const char* name : kNamedKeys) {
    std::vector<InputEvent> events;
    if (KeyEvents(name, &events) && events.size() == 2 && events[0].key == key) return name;
  }
  return {};
}

const char* ButtonWord(MouseButton b) {
  switch (b) {
    case MouseButton::Left: return "";
    case MouseButton::Right: return " right";
    case MouseButton::Middle: return nullptr;
  }
  return nullptr;
}

unsigned ButtonBit(MouseButton b) { return 1u << static_cast<unsigned>(b); }

std::string Point(const char* command, int x, int y) {
  return std::string(command) + " " + std::to_string(x) + " " + std::to_string(y);
}

bool Printable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0); }

}  // namespace

std::string KeyLine(WORD key, char32_t character, unsigned modifiers) {
  std::string name = KeyName(key);
  if (!name.empty()) {
    std::string prefix;
    if (modifiers & MOD_CTRL) prefix += "Ctrl+";
    if (modifiers & MOD_ALT) prefix += "Alt+";
    if (modifiers & MOD_SHIFT) prefix += "Shift+";
    const std::string named = prefix.append(name);
    std::vector<InputEvent> events;
    if (KeyEvents(named, &events)) {
      for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::KeyDown && e.key == key && e.character == character) return "key " + named;
      }
    }
  }
  // `type` cannot start with a blank: a space is the space bar's.
  if (character == U' ') return "key Space";
  if (Printable(character)) return "type " + detail::EncodeUtf8(character);
  return {};
}

Recorder::Recorder(std::function<void(const std::string& line)> write) : write_(std::move(write)) {}

void Recorder::Header(const std::string& program, int width, int height, double zoom) {
  // Zooms are quarters at the finest: two decimals say it exactly, and a
  // whole zoom is written as a whole number.
  char zoomText[32];
  std::snprintf(zoomText, sizeof zoomText, "%.2f", zoom);
  std::string z = zoomText;
  while (z.back() == '0') z.pop_back();
  if (z.back() == '.') z.pop_back();
  Write("# " + program + ": screen " + std::to_string(width) + "x" + std::to_string(height) + ", zoom " + z);
}

void Recorder::Script(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    Write(line.substr(start));
  }
}

void Recorder::Write(const std::string& line) { write_(line); }

void Recorder::FlushMove() {
  if (!movePending_) return;
  movePending_ = false;
  Write(Point("move", moveX_, moveY_));
}

void Recorder::Finish() { FlushMove(); }

std::string Recorder::Pending() const { return movePending_ ? Point("move", moveX_, moveY_) : std::string(); }

void Recorder::KeyDown(const InputEvent& e) {
  if (IsModifierKey(e.key)) {
    if (e.key == VK_MENU) altAlone_ = true;
    return;
  }
  altAlone_ = false;
  const std::string line = KeyLine(e.key, e.character, e.modifiers);
  if (line.empty()) return;
  FlushMove();
  Write(line);
}

void Recorder::Take(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::MouseMove:
      // A drag moves a window or stretches a figure as it goes.
      if (buttons_ != 0) {
        Write(Point("move", e.x, e.y));
        return;
      }
      movePending_ = true;
      moveX_ = e.x;
      moveY_ = e.y;
      return;
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp: {
      const bool down = e.type == InputEvent::Type::MouseDown;
      const char* button = ButtonWord(e.button);
      if (button == nullptr) return;
      // A press makes Alt a modifier: Alt coming up then opens no menu.
      altAlone_ = false;
      if (down) {
        buttons_ |= ButtonBit(e.button);
      } else {
        buttons_ &= ~ButtonBit(e.button);
      }
      // down and up move the pointer to their place first.
      if (movePending_ && (moveX_ != e.x || moveY_ != e.y)) FlushMove();
      movePending_ = false;
      Write(Point(down ? "down" : "up", e.x, e.y) + button);
      return;
    }
    case InputEvent::Type::Wheel:
      if (e.notches == 0) return;
      movePending_ = false;
      Write(Point("wheel", e.x, e.y) + " " + std::to_string(std::clamp(e.notches, -100, 100)));
      return;
    case InputEvent::Type::KeyDown: KeyDown(e); return;
    case InputEvent::Type::KeyUp:
      // Alt pressed and let go alone opens the menu bar, as F10 does.
      if (e.key == VK_MENU && altAlone_) {
        altAlone_ = false;
        FlushMove();
        Write("key F10");
      }
      return;
    case InputEvent::Type::Text: {
      std::string text;
      for (size_t at = 0; at < e.text.size();) {
        const detail::Utf8Char c = detail::DecodeUtf8(e.text, at);
        at += c.length;
        if (Printable(c.codePoint)) detail::AppendUtf8(text, c.codePoint);
      }
      if (text.empty()) return;
      altAlone_ = false;
      FlushMove();
      size_t blanks = text.find_first_not_of(' ');
      for (size_t i = 0; i < (blanks == std::string::npos ? text.size() : blanks); ++i) Write("key Space");
      if (blanks != std::string::npos) Write("type " + text.substr(blanks));
      return;
    }
    case InputEvent::Type::Resize:
      FlushMove();
      Write("screen " + std::to_string(e.width) + " " + std::to_string(e.height));
      return;
    case InputEvent::Type::CloseScreen:
      // Closing the window ends the run: a replay ends by itself.
      FlushMove();
      return;
  }
}

}  // namespace host::replay

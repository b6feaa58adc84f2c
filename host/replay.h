// Replay scripts: input for a program, one command a line, played through
// the same path as a user's input. A line is taken only when the program
// waits for input in GetMessage with nothing queued and nothing to paint,
// so a replay runs the same way every time and `shot` sees a finished
// screen.
//
//   screen W H            move X Y             down X Y [left|right]
//   up X Y [left|right]   click X Y [left|right]
//   drag X1 Y1 X2 Y2      key [Shift+|Ctrl+|Alt+]NAME
//   type TEXT             idle                 shot FILE.png [X Y W H]
//   windows               quit
//
// `#` starts a comment. Code above the window system can add commands.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/presenter.h"

namespace host::replay {

// What a command may do: queue input, write to the replay's output, save
// a picture of the screen.
class Context {
 public:
  virtual ~Context() = default;
  virtual void Input(const InputEvent& event) = 0;
  virtual std::ostream& Out() = 0;
  // `shot`: the area lies on the screen. Writes it as a PNG at path; a
  // context that must create no files refuses or only looks. False fails
  // the line.
  virtual bool Shot(const RECT& area, const std::string& path);
};

// words: the line split at blanks, the command name first. rest: the line
// after the command name with its leading blanks removed. Returns false with
// a reason in error when the line is wrong.
using Command = std::function<bool(const std::vector<std::string>& words, const std::string& rest, Context& context,
                                   std::string* error)>;
// Adds (or replaces) a command. The built-in ones cannot be replaced.
void RegisterCommand(const std::string& name, Command command);
// A command that tells of the screen writes JSON lines, as `windows` does:
// a string quoted and escaped, a rectangle as [left,top,right,bottom].
void WriteJsonString(std::ostream& out, const std::string& text);
void WriteJsonRect(std::ostream& out, const RECT& r);

// Turns `key` names into key events: "Enter", "Shift+Tab", "Ctrl+C",
// "F10", "A".."Z", "Ä", "Ö", "Å" (either case), "0".."9", "Space", "Plus",
// "Minus", "Comma", "Period", "Esc", "Backspace", "Delete", "Home", "End",
// "Left", "Right", "Up", "Down". Shift types what it does on a Finnish
// keyboard ("Shift+Minus" is "_").
// Presses the modifiers, presses and releases the key, releases the
// modifiers. False for an unknown name.
bool KeyEvents(const std::string& name, std::vector<InputEvent>* out);

// Runs one line (comments and blank lines do nothing). Returns false with
// error set when the line is wrong. *quit is set by `quit`.
bool RunLine(const std::string& line, Context& context, bool* quit, std::string* error);

}  // namespace host::replay

// Bytes to user input. Each action takes a few bytes: its kind (a move, a
// click, a double or right click, a drag, a lone press or release, a key,
// typed text, a new screen size of any size the window system takes, a
// key left down or let go of alone, a paste of any length from the
// clipboard, the desktop closing the screen) and, for the mouse, a point that mostly
// lies in one of the windows on the screen now (chosen by index, then one
// of its visible parts, then a place inside it) and sometimes anywhere.
// What an action means depends on the screen at the time it is decoded,
// so decoding happens while the program waits for input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/presenter.h"
#include "tools/drive/bytes.h"

namespace drive {

struct Action {
  std::vector<host::InputEvent> events;
  // The same input as replay script lines, for logs and for turning a
  // finding into a script.
  std::string script;
  // The name of the key given, for a key action.
  std::string key;
  // What the clipboard is to hold when the action is given (a paste).
  std::optional<std::string> clipboard;
};

// The largest side of a screen of any size: the window system's 8192.
inline constexpr int LARGEST_SCREEN = 8192;

// largestScreen bounds the sides of the screens of any size (the same
// bytes give the same sizes, scaled).
Action decodeAction(ByteSource& bytes, int largestScreen = LARGEST_SCREEN);

// A left click at p as the mouse gives it: a move there, a press, a release.
std::vector<host::InputEvent> clickEvents(host::POINT p);

// The key names the decoder picks from, as the replay's `key` takes them.
const std::vector<std::string>& keyNames();

}  // namespace drive

// What the replay commands need from the window system, and the script
// reader the host runs them from.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "host/types.h"

namespace host::replay {

// A PNG of one area of the screen.
bool WriteScreenPng(const RECT& area, const std::string& path);
// One JSON object a line for every window: top-level windows topmost
// first, each followed by its children.
void WriteWindowList(std::ostream& out);

// Reads a script and feeds its lines to the program whenever it waits.
class Script {
 public:
  virtual ~Script() = default;
  virtual bool Failed() const = 0;
  // After the program ended: warns on stderr when lines were left.
  virtual void WarnIfUnfinished() = 0;
};
// path "-" reads standard input. Null with error set when it cannot be read.
std::unique_ptr<Script> OpenScript(const std::string& path, std::string* error);

}  // namespace host::replay

namespace host::window {
class InputSource;
}

namespace host::replay {

// The script as the window system's source of input while the program waits.
window::InputSource* AsInputSource(Script* script);

}  // namespace host::replay
